/*
 * Turns a file name into its lower-case extension, then into the ImageFormat whose place in
 * kImageFormatExtensions matches it.
 */
#include "formats/ImageFormat.h"

#include <cctype>
#include <iterator>

std::string FileSuffixOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "a.b/file" has no suffix.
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
    if (suffix == "jpeg")
        return ImageFormat::Jpeg;
    // The index is the enum's value, so "png" at 3 gives Png.
    for (int i = 0; i < int(std::size(kImageFormatExtensions)); ++i) {
        if (suffix == kImageFormatExtensions[i])
            return ImageFormat(i);
    }
    return std::nullopt;
}
