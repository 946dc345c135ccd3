/*
 * Reads an uncompressed BMP file into a GreyImage of one byte per pixel, keeping only each pixel's
 * red level. It reads the 14-byte file header and the first 40 bytes of the info header and checks
 * the kind. It then reads the bit-field masks or the palette where the kind has them, seeks to the
 * pixel data and converts one padded row at a time, writing bottom-up files' rows in reverse
 * order. Any failed open, short read, failed seek or unsupported kind returns nullopt.
 */
#include "verify/BmpFile.h"

#include "verify/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The deleter for the file's unique_ptr, so every early return below closes the file.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads bytes as little-endian, starting from the highest byte: the two bytes 0x36, 0x04 give
// 0x0436.
std::uint32_t little(const std::uint8_t* p, int bytes)
{
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | p[i];
    return value;
}

// The field of a pixel under mask, scaled to 0..255.
int field(std::uint32_t pixel, std::uint32_t mask)
{
    // A zero mask has no field; returning here also keeps the shift loop below from running past
    // bit 31.
    if (mask == 0)
        return 0;
    // The shift moves the field down to bit 0 and top is its largest value: mask 0x00FF0000 gives
    // shift 16 and top 255, so a red of 200 stays 200; a five-bit mask 0x7C00 gives shift 10 and
    // top 31, so a field of 16 becomes 16 x 255 / 31 = 131.
    int shift = 0;
    while (!(mask >> shift & 1))
        ++shift;
    const std::uint32_t top = mask >> shift;
    return int(((pixel & mask) >> shift) * 255 / top);
}

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;

}  // namespace

std::optional<GreyImage> ReadLargeBmp(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return std::nullopt;
    // Room for the 40-byte info header plus up to 16 bytes of masks after it; only 54 bytes are
    // read at first.
    std::array<std::uint8_t, 14 + 56> header {};
    if (std::fread(header.data(), 1, 14 + 40, file.get()) != 14 + 40 || header[0] != 'B' || header[1] != 'M')
        return std::nullopt;
    const std::uint32_t offset = little(&header[10], 4);
    const std::uint32_t headerSize = little(&header[14], 4);
    const std::int32_t width = std::int32_t(little(&header[18], 4));
    const std::int32_t signedHeight = std::int32_t(little(&header[22], 4));
    const int bits = int(little(&header[28], 2));
    const std::uint32_t compression = little(&header[30], 4);
    const std::uint32_t coloursUsed = little(&header[46], 4);
    // INT32_MIN is refused because its negation does not fit in int32.
    if (headerSize < 40 || width <= 0 || signedHeight == 0 || signedHeight == INT32_MIN)
        return std::nullopt;
    const bool bitFields = compression == kBitFields || compression == kAlphaBitFields;
    if (!(compression == kRgb && (bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32))
        && !(bitFields && bits == 32))
        return std::nullopt;
    // The masks follow a header of 40 bytes, or lie inside a longer one.
    std::uint32_t redMask = 0x00FF0000;
    if (bitFields) {
        // Three masks (12 bytes) must be there; only the first, red, is used.
        if (std::fread(&header[14 + 40], 1, 16, file.get()) < 12)
            return std::nullopt;
        redMask = little(&header[14 + 40], 4);
    }
    // The palette (blue, green, red, unused) after the header, for 8 bits and fewer.
    std::vector<std::uint8_t> levels(256, 0);
    if (bits <= 8) {
        // Without a count in the header, a palette has 2^bits entries; a count is capped at 256.
        // Indices past the palette read level 0.
        const std::uint32_t entries = coloursUsed ? std::min<std::uint32_t>(coloursUsed, 256) : 1u << bits;
        std::vector<std::uint8_t> palette(std::size_t(entries) * 4);
        // The palette starts right after the info header, whatever that header's size.
        if (std::fseek(file.get(), long(14 + headerSize), SEEK_SET) != 0
            || std::fread(palette.data(), 1, palette.size(), file.get()) != palette.size())
            return std::nullopt;
        // Byte 2 of each blue, green, red, unused entry is red.
        for (std::size_t i = 0; i < entries; ++i)
            levels[i] = palette[4 * i + 2];
    }
    const bool topDown = signedHeight < 0;
    const std::size_t height = std::size_t(topDown ? -std::int64_t(signedHeight) : signedHeight);
    // Rows are padded to whole 4-byte words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 x 4 =
    // 12 bytes, of which 9 hold pixels.
    const std::size_t stride = (std::size_t(width) * std::size_t(bits) + 31) / 32 * 4;
    // The caller checked the size from Qt's reading of the header; this
    // reader holds to it by itself too.
    if (std::size_t(width) * height > std::size_t(kMaxGreyPixels))
        return std::nullopt;
    GreyImage grey;
    grey.width = width;
    grey.height = int(height);
    // The header gives pixels per metre; times 0.0254 gives dots per inch: 19685 gives 500.
    grey.dpi = little(&header[38], 4) * 0.0254;
    grey.pixels.resize(std::size_t(width) * height);
    std::vector<std::uint8_t> row(stride);
    if (std::fseek(file.get(), long(offset), SEEK_SET) != 0)
        return std::nullopt;
    for (std::size_t r = 0; r < height; ++r) {
        if (std::fread(row.data(), 1, stride, file.get()) != stride)
            return std::nullopt;
        // In a bottom-up file the first row read is the image's last.
        std::uint8_t* out = &grey.pixels[(topDown ? r : height - 1 - r) * std::size_t(width)];
        for (std::size_t x = 0; x < std::size_t(width); ++x) {
            if (bits <= 8) {
                const std::size_t bit = x * std::size_t(bits);
                // Packed pixels keep the leftmost in the high bits: at 4 bits, pixel 1 starts at
                // bit 4 and shifts by 8 - 4 - 4 = 0, so it is the byte's low nibble.
                const int index = row[bit / 8] >> (8 - bits - int(bit % 8)) & ((1 << bits) - 1);
                out[x] = levels[std::size_t(index)];
            } else if (bits == 24) {
                // 24-bit pixels are blue, green, red; byte 2 is red.
                out[x] = row[3 * x + 2];
            } else {
                // At 32 bits without bit fields redMask keeps its default, the third byte.
                out[x] = std::uint8_t(field(little(&row[4 * x], 4), redMask));
            }
        }
    }
    return grey;
}
