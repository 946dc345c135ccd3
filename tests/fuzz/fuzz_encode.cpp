// EncodeBarcode on any bytes: a result obeys the font string's rules and
// decodes back to its digits, or the error is one of the five texts.
#include "FuzzCheck.h"
#include "encoding/BarcodeEncoder.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    BarcodeOptions options;
    options.kind = static_cast<BarcodeKind>(data[0] % 3);
    options.bearer = data[0] & 4;
    options.checksum = data[0] & 8;
    const std::string_view raw(reinterpret_cast<const char*>(data + 1), size - 1);
    const EncodeResult result = EncodeBarcode(raw, options);
    if (!result.ok()) {
        bool known = false;
        for (std::string_view text :
            {kErrorNoData, kErrorItf14Length, kErrorEvenCount, kErrorOddWithChecksum, kErrorWrongChecksum})
            known |= result.error == text;
        FUZZ_CHECK(known);
        FUZZ_CHECK(result.barcode.digits.empty() && result.barcode.fontString.empty());
        return 0;
    }
    const std::string& digits = result.barcode.digits;
    const std::u16string& font = result.barcode.fontString;
    const bool itf14 = options.kind == BarcodeKind::Itf14;
    const size_t guards = itf14 ? (options.bearer ? 6 : 4) : 2;
    FUZZ_CHECK(!digits.empty() && digits.size() % 2 == 0);
    FUZZ_CHECK(font.size() == digits.size() / 2 + guards);
    FUZZ_CHECK(!itf14 || digits.size() == 14);
    const size_t first = guards / 2;
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const char16_t c = font[first + i];
        const int value = c <= 122 ? c - 33 : c - 71;
        FUZZ_CHECK(value >= 0 && value <= 99 && (c <= 122 || c >= 161));
        FUZZ_CHECK(value / 10 == digits[2 * i] - '0' && value % 10 == digits[2 * i + 1] - '0');
    }
    // The UTF-16 path agrees with the byte path on what it keeps.
    std::u16string wide;
    for (char byte : raw)
        wide.push_back(static_cast<unsigned char>(byte));
    FUZZ_CHECK(EncodeBarcode(wide, options).barcode.fontString == font);
    return 0;
}
