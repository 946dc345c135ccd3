#pragma once

#include "verify/GreyImage.h"

#include <cstddef>
#include <optional>
#include <string>

// A large TIFF file (a page from a scanner) read a strip or tile at a time
// into grey, its red channel on white paper: Qt's reader decodes a colour
// page whole in 32 or 64 bits a pixel, gigabytes at 1200 dpi. With libtiff.
//
// The image, or nothing when the file is laid out in strips larger than
// maxStripBytes in a form read only whole (compressed samples other than
// 8 or 16 bits of grey or RGB in one plane).
std::optional<GreyImage> ReadLargeTiff(const std::string& path, std::size_t maxStripBytes);
