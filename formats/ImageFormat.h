#pragma once

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

// The file types a barcode is exported as, told apart by the file name's
// extension. Plain C++: strivo-encode checks a name before it starts Qt.

// Images first, then the vector formats, in the order of the export dialog's
// filters.
enum class ImageFormat { Bmp, Gif, Jpeg, Png, Svg, Pdf, Eps };

// Each type's extension as written, in the order of ImageFormat; ".jpeg" is
// read as JPEG too.
inline constexpr std::string_view kImageFormatExtensions[] = {"bmp", "gif", "jpg", "png", "svg", "pdf", "eps"};
inline constexpr std::string_view ExtensionOfFormat(ImageFormat format)
{
    return kImageFormatExtensions[static_cast<int>(format)];
}

// The export dialog's filters, from 1: every format the command line writes,
// in their order. The settings keep the filter by its type's extension.
inline constexpr int kExportFilterCount = int(std::size(kImageFormatExtensions));
// The filter's format; any index out of range means PNG.
constexpr ImageFormat ImageFormatForFilter(int filterIndex)
{
    return filterIndex >= 1 && filterIndex <= kExportFilterCount ? ImageFormat(filterIndex - 1) : ImageFormat::Png;
}
constexpr int FilterForImageFormat(ImageFormat format) { return int(format) + 1; }

// The file name's extension (after the last '/') in lower case, without its
// dot; empty when it has none.
std::string FileSuffixOf(std::string_view path);

// By the extension of the file name itself (.bmp .gif .jpg .jpeg .png .svg
// .pdf .eps, any case); nothing for any other.
std::optional<ImageFormat> ImageFormatOfName(std::string_view path);

// Whether the format is one of the vector formats (SVG, PDF, EPS).
inline bool IsVectorFormat(ImageFormat format)
{
    return format == ImageFormat::Svg || format == ImageFormat::Pdf || format == ImageFormat::Eps;
}
