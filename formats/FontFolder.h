#pragma once

#include "formats/FontOutlines.h"

#include <optional>
#include <string>
#include <string_view>

// Where the barcode font files of a program in programFolder are: the build
// tree keeps them beside the data; a package puts them where fontconfig
// finds them for every program.
std::string BarcodeFontFolderOf(const std::string& programFolder);

// The family's file in that folder, as the font generator names it
// ("Strivo 25i d HR" is "Strivo25idHR-Regular.ttf"); empty for a family that
// is none of the program's.
std::string BarcodeFontFileOf(const std::string& folder, std::string_view family);

// The family's outlines, read from its file in that folder; nothing when the
// file cannot be read or taken (FontOutlines), or holds another family.
std::optional<FontOutlines> ReadBarcodeOutlines(const std::string& folder, std::string_view family);
