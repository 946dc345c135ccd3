#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file types a barcode is exported as, told apart by the file name's
// extension. Plain C++: strivo-encode checks a name before it starts Qt.

enum class ImageFormat { Bmp, Gif, Jpeg, Png };

// The file name's extension (after the last '/') in lower case, without its
// dot; empty when it has none.
std::string FileSuffixOf(std::string_view path);

// By the extension of the file name itself (.bmp .gif .jpg .jpeg .png, any
// case); nothing for any other.
std::optional<ImageFormat> ImageFormatOfName(std::string_view path);
