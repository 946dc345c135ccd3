#pragma once

#include "verify/GreyImage.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Reads a PNG file into a grey image without Qt, so that strivo-encode can
// grade the commonest images without starting its Qt helper: every colour
// type, bit depth and interlacing; transparent pixels lie on white paper.
// Plain C++ (zlib).

// The type a file's first bytes give it.
enum class ImageType { None, Png, Jpeg, Gif, Bmp, Tiff };
ImageType ImageTypeOf(const std::uint8_t* start, std::size_t size);

struct GreyImageRead {
    std::optional<GreyImage> image;
    int errnum = 0;  // the system's reason when the file cannot be opened or read
    ImageType type = ImageType::None;  // by its first bytes
    bool regular = false;  // a file, not a pipe or device, which can be read again
    // The size a PNG's or BMP's header gives (Qt's reader gives none for a
    // BMP it finds too large); past kMaxGreyPixels the file is not read on.
    long long width = 0;
    long long height = 0;
    // None of these: a file of another type, or a PNG this reader leaves to
    // Qt's (damaged).
};
// Reads the file from its first bytes on, and the image data row by row:
// a file that is no PNG costs its first bytes, one too large only its header.
GreyImageRead ReadPngFile(const std::string& path);

// Images up to this many pixels, a byte each as grey: a page of A4 or US
// Legal scanned at 1200 dpi (140 and 171 million) and the grading fit in
// 400 MB.
inline constexpr long long kMaxGreyPixels = 200'000'000;

// The same as a loaded image: the image, the error of a file that cannot be
// opened, read or graded (too large, no image by its first bytes, or an
// image other than PNG in a pipe, which cannot be read twice), or neither
// for a file to be read with Qt.
LoadedImage LoadPngFile(const std::string& path);
// The same from a file already read.
LoadedImage LoadedImageOf(GreyImageRead read, const std::string& path);

// "9921 x 14031 pixels, larger than the grader reads (200 million pixels)"
std::string TooLargeText(long long width, long long height);

// The type's name for messages: "BMP".
const char* ImageTypeName(ImageType type);
