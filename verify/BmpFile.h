#pragma once

#include "verify/GreyImage.h"

#include <optional>
#include <string>

// A large BMP file read a row at a time into grey, its red channel: Qt's
// reader decodes a colour page whole in 32 bits a pixel, 557 MB for A4 at
// 1200 dpi. Uncompressed files of 1, 4, 8, 24 or 32 bits a pixel (the last
// with or without bit fields); nothing for any other kind. Plain C++.
std::optional<GreyImage> ReadLargeBmp(const std::string& path);
