// EncodeBarcode on any bytes: a result obeys the font string's rules and
// decodes back to its digits, or the error is one of the five texts.
#include "encoding/BarcodeEncoder.h"

#include <cstdint>
#include <cstdlib>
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
        for (std::string_view known : {kErrorNoData, kErrorItf14Length, kErrorEvenCount, kErrorOddWithChecksum,
                                       kErrorWrongChecksum}) {
            if (result.error == known)
                return 0;
        }
        std::abort();
    }
    const std::string& digits = result.barcode.digits;
    const std::u16string& font = result.barcode.fontString;
    const bool itf14 = options.kind == BarcodeKind::Itf14;
    const size_t guards = itf14 ? (options.bearer ? 6 : 4) : 2;
    if (digits.empty() || digits.size() % 2 || font.size() != digits.size() / 2 + guards)
        std::abort();
    if (itf14 && digits.size() != 14)
        std::abort();
    const size_t first = guards / 2;
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const char16_t c = font[first + i];
        const int value = c <= 122 ? c - 33 : c - 71;
        if (value < 0 || value > 99 || (c > 122 && c < 161) || value / 10 != digits[2 * i] - '0' ||
            value % 10 != digits[2 * i + 1] - '0')
            std::abort();
    }
    // The UTF-16 path agrees with the byte path on what it keeps.
    std::u16string wide;
    for (char byte : raw)
        wide.push_back(static_cast<unsigned char>(byte));
    if (EncodeBarcode(wide, options).barcode.fontString != font)
        std::abort();
    return 0;
}
