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
    digits.push_back('0');  // room for the check digit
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
