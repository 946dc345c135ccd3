#include "encoding/BarcodeEncoder.h"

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
    std::size_t count = digits.size();
    digits.resize(std::max(count + 1, kGtinRoom));  // room for the check digit or a GTIN's ITF-14
    fontString.reserve(count / 2 + 6);
    result.error = EncodeDigitsWith(digits.data(), count, options, [&](char16_t c) { fontString.push_back(c); });
    digits.resize(result.ok() ? count : 0);
    if (!result.ok())
        fontString.clear();
    return result;
}

}  // namespace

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
