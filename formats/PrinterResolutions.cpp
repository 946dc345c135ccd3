/*
 * Looks up a resolution by its dpi, falling back to kFallbackPrinterDpi's entry for any other, and
 * joins every dpi into one text for the user.
 */
#include "formats/PrinterResolutions.h"

#include <algorithm>
#include <iterator>

// Lowest first, as the lists for the user give them.
static_assert(std::is_sorted(std::begin(kPrinterResolutions), std::end(kPrinterResolutions),
    [](const PrinterResolution& a, const PrinterResolution& b) { return a.dpi < b.dpi; }));

const PrinterResolution& PrinterResolutionFor(int dpi)
{
    const auto byDpi = [](int wanted) {
        return std::find_if(std::begin(kPrinterResolutions), std::end(kPrinterResolutions),
            [wanted](const PrinterResolution& resolution) { return resolution.dpi == wanted; });
    };
    const PrinterResolution* found = byDpi(dpi);
    // The fallback's lookup always finds an entry, as the header's static_assert requires
    // kFallbackPrinterDpi to be one of them.
    return found != std::end(kPrinterResolutions) ? *found : *byDpi(kFallbackPrinterDpi);
}

std::string PrinterDpiList(std::string_view separator, std::string_view lastSeparator)
{
    std::string list;
    const std::size_t count = std::size(kPrinterResolutions);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            list += i + 1 == count ? lastSeparator : separator;
        list += std::to_string(kPrinterResolutions[i].dpi);
    }
    return list;
}
