#include "encoding/BarcodeEncoder.h"

#include "encoding/Utf8Sequence.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

namespace {

template <typename Char>
char* filterInto(std::basic_string_view<Char> raw, char* out)
{
    for (Char c : raw) {
        // Branch-free: write every character, advance only past digits.
        *out = static_cast<char>(c);
        out += static_cast<std::make_unsigned_t<Char>>(c - Char('0')) < 10;
    }
    return out;
}

template <typename Char>
void filterDigits(std::basic_string_view<Char> raw, std::string& digits)
{
    digits.resize(raw.size());
    digits.resize(static_cast<std::size_t>(filterInto(raw, digits.data()) - digits.data()));
}

template <typename Char>
EncodeResult encodeBarcode(std::basic_string_view<Char> raw, const BarcodeOptions& options)
{
    EncodeResult result;
    std::string& digits = result.barcode.digits;
    std::u16string& fontString = result.barcode.fontString;
    filterDigits(raw, digits);
    if (options.kind == BarcodeKind::Itf14 && options.indicator != 0) {
        result.typo = FindGtinTypo(raw);
        if (result.typo.place != 0) {
            digits.clear();
            result.error = kErrorGtinNotDigit;
            return result;
        }
    }
    std::size_t count = digits.size();
    digits.resize(std::max(count + 1, kGtinRoom));  // room for the check digit or a GTIN's ITF-14
    fontString.reserve(count / 2 + 6);
    result.error = EncodeDigitsWith(digits.data(), count, options, [&](char16_t c) { fontString.push_back(c); });
    digits.resize(result.ok() ? count : 0);
    if (!result.ok())
        fontString.clear();
    return result;
}

bool allowedInGtin(char32_t c)
{
    // Digits, and what people group them with: spaces (a no-break one from
    // a word processor or a figure space) and hyphens.
    switch (c) {
    case ' ':
    case '\t':
    case '\r':
    case '\n':
    case '-':
    case 0xA0:
    case 0x2007:
    case 0x202F:
        return true;
    default:
        return c >= '0' && c <= '9';
    }
}

// Characters that show as nothing or move the text: named by their number.
bool unseen(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E)
        || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF);
}

std::string hexOf(unsigned value, const char* prefix, int digits)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string text(prefix);
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text += kHex[(value >> shift) & 0xF];
    return text;
}

// A code point as it goes into a message: UTF-8, or its number where it
// would not show.
std::string shown(char32_t c)
{
    if (unseen(c))
        return hexOf(unsigned(c), "U+", c > 0xFFFF ? 6 : 4);
    std::string text;
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
    return text;
}

// The character that starts at raw[i] and its length in bytes; 0 for a
// byte that starts no well-formed UTF-8 character.
std::size_t decodeUtf8(std::string_view raw, std::size_t i, char32_t& c)
{
    const std::size_t length = Utf8SequenceLength(raw.substr(i));
    if (length == 0)
        return 0;
    // The lead byte's own bits, then six from each byte after it.
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    c = static_cast<unsigned char>(raw[i]) & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (static_cast<unsigned char>(raw[i + k]) & 0x3F);
    return length;
}

}  // namespace

GtinTypo FindGtinTypo(std::string_view raw)
{
    std::size_t place = 1;
    for (std::size_t i = 0; i < raw.size(); ++place) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(raw, i, c);
        if (length == 0)
            return {hexOf(static_cast<unsigned char>(raw[i]), "\\x", 2), place};
        if (!allowedInGtin(c))
            return {shown(c), place};
        i += length;
    }
    return {};
}

GtinTypo FindGtinTypo(std::u16string_view raw)
{
    std::size_t place = 1;
    for (std::size_t i = 0; i < raw.size(); ++place) {
        char32_t c = raw[i++];
        if (c >= 0xD800 && c <= 0xDBFF && i < raw.size() && raw[i] >= 0xDC00 && raw[i] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (raw[i++] - 0xDC00);
        if (!allowedInGtin(c))
            return {shown(c), place};  // a lone surrogate shows as its number
    }
    return {};
}

std::string DescribeGtinTypo(const GtinTypo& typo, std::string_view text)
{
    std::string described;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            described += text[++i] == '1' ? typo.character : std::to_string(typo.place);
            continue;
        }
        described += text[i];
    }
    return described;
}

std::string ErrorText(const EncodeResult& result)
{
    if (result.error == kErrorGtinNotDigit && result.typo.place != 0)
        return DescribeGtinTypo(result.typo);
    return std::string(result.error);
}

std::string FilterDigits(std::u16string_view raw)
{
    std::string digits;
    filterDigits(raw, digits);
    return digits;
}

std::string FilterDigits(std::string_view raw)
{
    std::string digits;
    filterDigits(raw, digits);
    return digits;
}

char* FilterDigitsInto(std::string_view raw, char* out) { return filterInto(raw, out); }

EncodeResult EncodeBarcode(std::u16string_view raw, const BarcodeOptions& options)
{
    return encodeBarcode(raw, options);
}

EncodeResult EncodeBarcode(std::string_view raw, const BarcodeOptions& options) { return encodeBarcode(raw, options); }

char* WriteUtf8(std::u16string_view text, char* out)
{
    for (char16_t c : text)
        out = WriteUtf8Char(c, out);
    return out;
}

void AppendUtf8(std::u16string_view text, std::string& out)
{
    const std::size_t start = out.size();
    out.resize(start + 2 * text.size());
    out.resize(static_cast<std::size_t>(WriteUtf8(text, out.data() + start) - out.data()));
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    AppendUtf8(text, out);
    return out;
}

std::string_view CheckGtin(std::string_view digits)
{
    const std::size_t n = digits.size();
    if (n != 8 && n != 12 && n != 13 && n != 14)
        return kErrorGtinLength;
    // GS1 weighs from the right, the check digit's neighbour by 3;
    // ComputeCheckDigit weighs the first digit by 3, which is the same only
    // for an odd count. For an even one the first digit weighs 1: the rest's
    // check digit less that digit, modulo 10.
    const std::string_view body = digits.substr(0, n - 1);
    char check = ComputeCheckDigit(body.substr(body.size() % 2 == 0 ? 1 : 0));
    if (body.size() % 2 == 0)
        check = char('0' + (check - body[0] + 10) % 10);
    return check == digits.back() ? std::string_view() : kErrorWrongChecksum;
}

std::string_view Itf14DigitsFromGtin(char* digits, std::size_t& count, int indicator)
{
    if (count != 8 && count != 12 && count != 13)
        return kErrorIndicatorGtin;
    if (const std::string_view error = CheckGtin(std::string_view(digits, count)); !error.empty())
        return error;
    const std::size_t kept = count - 1;  // without the check digit
    const std::size_t pad = 12 - kept;
    std::copy_backward(digits, digits + kept, digits + 13);
    std::fill(digits + 1, digits + 1 + pad, '0');
    digits[0] = char('0' + indicator);
    count = 13;
    return {};
}
