#pragma once

#include "encoding/BarcodeEncoder.h"

#include <array>
#include <string>
#include <string_view>

// The 25 Strivo barcode font families, one per kind, height letter and (for
// the plain I 2/5 kinds) bearer bars.
std::string SelectFontFamily(BarcodeKind kind, HeightLetter height, bool bearer);
inline std::string SelectFontFamily(const BarcodeOptions& options)
{
    return SelectFontFamily(options.kind, options.height, options.bearer);
}

// The sizes offered in the main window's point-size box, in this order.
inline constexpr std::array<std::string_view, 10> kPointSizes = {
    "18", "20", "22", "24", "26", "28", "30", "36", "40", "48"};

// The fonts' design: 17 narrow bars (modules) to the em, and a wide element
// 2.5 narrow ones wide.
inline constexpr double kModulesPerEm = 17;
inline constexpr double kFontWideToNarrow = 2.5;

// Every family name, for font generation and checks.
std::array<std::string, 25> AllFontFamilies();
