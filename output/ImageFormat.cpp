/*
 * Maps a path's extension to an image format. FileSuffixOf takes the text after the last dot,
 * unless that dot comes before the last slash, and lowercases it. ImageFormatOfName compares that
 * suffix with fixed names.
 */
#include "output/ImageFormat.h"

#include <cctype>

std::string FileSuffixOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // "a.b/c" gives no suffix because its only dot is in a folder name; "c." gives an empty one.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return {};
    std::string suffix(path.substr(dot + 1));
    for (char& c : suffix)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return suffix;
}

std::optional<ImageFormat> ImageFormatOfName(std::string_view path)
{
    const std::string suffix = FileSuffixOf(path);
    if (suffix == "bmp")
        return ImageFormat::Bmp;
    if (suffix == "gif")
        return ImageFormat::Gif;
    // Both spellings give Jpeg, and "JPG" matches too because the suffix is already lower case.
    if (suffix == "jpg" || suffix == "jpeg")
        return ImageFormat::Jpeg;
    if (suffix == "png")
        return ImageFormat::Png;
    if (suffix == "svg")
        return ImageFormat::Svg;
    if (suffix == "pdf")
        return ImageFormat::Pdf;
    if (suffix == "eps")
        return ImageFormat::Eps;
    return std::nullopt;
}
