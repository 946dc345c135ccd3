#pragma once

#include "verify/GreyImage.h"

#include <optional>
#include <string>

// Reads a PNG file into a grey image without Qt, so that strivo-encode can
// grade the commonest images without starting its Qt helper: every colour
// type and bit depth, not interlaced; transparent pixels lie on white paper.
// Plain C++ (zlib).

struct GreyImageRead {
    std::optional<GreyImage> image;
    int errnum = 0;  // the system's reason when the file cannot be opened or read
    // Neither: a file of another type, or a PNG this reader leaves to Qt's
    // (interlaced, a transparent colour key, damaged, or too large).
};
GreyImageRead ReadPngFile(const std::string& path);

// Images up to this many pixels: Qt's own reader refuses larger ones too.
inline constexpr long long kMaxGreyPixels = 1LL << 28;

// The same as a loaded image: the image, the error of a file that cannot be
// opened or read, or neither for a file to be read with Qt.
LoadedImage LoadPngFile(const std::string& path);
