#include "encoding/BarcodeEncoder.h"

namespace {

template <typename Char>
std::string filterDigits(std::basic_string_view<Char> raw)
{
    std::string digits;
    digits.reserve(raw.size());
    for (Char c : raw) {
        if (c >= Char('0') && c <= Char('9'))
            digits.push_back(static_cast<char>(c));
    }
    return digits;
}

template <typename Char>
EncodeResult encodeBarcode(std::basic_string_view<Char> raw, const BarcodeOptions& options)
{
    EncodeResult result;
    result.barcode.digits = filterDigits(raw);
    result.error = EncodeDigits(result.barcode.digits, options, result.barcode.fontString);
    if (!result.ok()) {
        result.barcode.digits.clear();
        result.barcode.fontString.clear();
    }
    return result;
}

}  // namespace

std::string FilterDigits(std::u16string_view raw) { return filterDigits(raw); }
std::string FilterDigits(std::string_view raw) { return filterDigits(raw); }

char ComputeCheckDigit(std::string_view digits)
{
    unsigned sum = 0;
    bool tripled = true;
    for (char c : digits) {
        unsigned value = static_cast<unsigned>(c - '0');
        sum += tripled ? 3 * value : value;
        if (sum >= 1'000'000'000u)
            sum %= 10;  // only the last decimal place matters; keeps long inputs from overflowing
        tripled = !tripled;
    }
    return static_cast<char>('0' + (10 - sum % 10) % 10);
}

char16_t EncodePair(int value)
{
    return static_cast<char16_t>(value < 90 ? value + 33 : value + 71);
}

std::string_view EncodeDigits(std::string& digits, const BarcodeOptions& options,
                              std::u16string& fontString)
{
    fontString.clear();
    if (digits.empty())
        return kErrorNoData;

    const bool itf14 = options.kind == BarcodeKind::Itf14;
    char enteredCheck = 0;
    if (itf14) {
        if (digits.size() < 13 || digits.size() > 14)
            return kErrorItf14Length;
        if (digits.size() == 14) {
            enteredCheck = digits.back();
            digits.pop_back();
        }
    } else {
        const bool odd = digits.size() % 2 == 1;
        if (odd && !options.checksum)
            return kErrorEvenCount;
        if (!odd && options.checksum)
            return kErrorOddWithChecksum;
    }

    if (options.checksum || itf14)
        digits.push_back(ComputeCheckDigit(digits));
    if (enteredCheck != 0 && enteredCheck != digits.back())
        return kErrorWrongChecksum;

    std::u16string_view before = u"{";
    std::u16string_view after = u"}";
    if (itf14) {
        before = options.bearer ? u"|~{" : u"~{";
        after = options.bearer ? u"}~|" : u"}~";
    }
    fontString.reserve(digits.size() / 2 + before.size() + after.size());
    fontString.append(before);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2)
        fontString.push_back(EncodePair((digits[i] - '0') * 10 + (digits[i + 1] - '0')));
    fontString.append(after);
    return {};
}

EncodeResult EncodeBarcode(std::u16string_view raw, const BarcodeOptions& options)
{
    return encodeBarcode(raw, options);
}

EncodeResult EncodeBarcode(std::string_view raw, const BarcodeOptions& options)
{
    return encodeBarcode(raw, options);
}

void AppendUtf8(std::u16string_view text, std::string& out)
{
    for (char16_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() + 16);
    AppendUtf8(text, out);
    return out;
}
