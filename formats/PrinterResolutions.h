#pragma once

#include <string>
#include <string_view>

// The resolutions barcodes are made for: images are drawn at them, and
// vector files, label sheets and sample pages can be fitted to their dot
// grids. Thermal label printers print at 203 dpi, office printers at 300 to
// 1200. The export dialog, the settings and the command line all offer these.
struct PrinterResolution {
    int dpi;
    bool thermal;  // a thermal label printer's, not an office printer's
    // An exported image's margins in pixels; the right one is twice the left.
    int left;
    int top;
    int bottom;
};

inline constexpr PrinterResolution kPrinterResolutions[] = {
    {203, true, 27, 7, 7},
    {300, false, 40, 10, 10},
    {600, false, 80, 20, 20},
    {900, false, 120, 30, 40},
    {1200, false, 160, 40, 60},
};

// What an image is made at until another resolution is chosen.
inline constexpr int kDefaultPrinterDpi = 600;
// What a resolution that is none of them stands for (a settings file's
// unknown value, no choice at all).
inline constexpr int kFallbackPrinterDpi = 300;

constexpr bool IsPrinterDpi(int dpi)
{
    for (const PrinterResolution& resolution : kPrinterResolutions) {
        if (resolution.dpi == dpi)
            return true;
    }
    return false;
}
static_assert(IsPrinterDpi(kDefaultPrinterDpi) && IsPrinterDpi(kFallbackPrinterDpi));

// The resolution of that dpi; kFallbackPrinterDpi's for any other.
const PrinterResolution& PrinterResolutionFor(int dpi);

// Every dpi, lowest first, for a text: with ", " and " or " that is
// "203, 300, 600, 900 or 1200".
std::string PrinterDpiList(std::string_view separator, std::string_view lastSeparator);
