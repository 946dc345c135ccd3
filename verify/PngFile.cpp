#include "verify/PngFile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

std::uint32_t bigEndian(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    int colour = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    bool colourKey = false;  // tRNS on a grey or RGB image
    std::vector<std::uint8_t> palette;  // RGB
    std::vector<std::uint8_t> alpha;  // of the palette's entries
    double dpi = 0;
    std::vector<std::uint8_t> data;  // the IDAT chunks, deflated

    int channels() const { return colour == 0 || colour == 3 ? 1 : colour == 2 ? 3 : colour == 4 ? 2 : 4; }
    std::size_t rowBytes() const { return (std::size_t(width) * std::size_t(channels() * depth) + 7) / 8; }
    std::size_t pixelBytes() const { return std::max<std::size_t>(1, std::size_t(channels() * depth) / 8); }
};

// The chunks this reader needs; false for a file that is no PNG it reads.
bool readChunks(const std::vector<std::uint8_t>& file, Header& h)
{
    static const std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (file.size() < 8 || std::memcmp(file.data(), kSignature, 8) != 0)
        return false;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = bigEndian(&file[at]);
        if (length > file.size() - at - 12)
            return false;
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* body = &file[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
            h.width = bigEndian(body);
            h.height = bigEndian(body + 4);
            h.depth = body[8];
            h.colour = body[9];
            h.interlaced = body[12] != 0;
        } else if (std::memcmp(type, "PLTE", 4) == 0) {
            h.palette.assign(body, body + length);
        } else if (std::memcmp(type, "tRNS", 4) == 0) {
            h.alpha.assign(body, body + length);
            h.colourKey = h.colour != 3;
        } else if (std::memcmp(type, "pHYs", 4) == 0 && length >= 9 && body[8] == 1) {
            h.dpi = bigEndian(body) * 0.0254;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            h.data.insert(h.data.end(), body, body + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return true;
        }
        at += 12 + length;
    }
    return false;
}

bool readable(const Header& h)
{
    const bool depthFits = h.colour == 0
        ? (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8 || h.depth == 16)
        : h.colour == 3 ? (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8)
        : h.colour == 2 || h.colour == 4 || h.colour == 6 ? (h.depth == 8 || h.depth == 16)
                                                          : false;
    return depthFits && !h.interlaced && !h.colourKey && h.width > 0 && h.height > 0
        && (long long)h.width * h.height <= kMaxGreyPixels && (h.colour != 3 || !h.palette.empty());
}

std::uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the rows' filters in place; false for an unknown filter.
bool unfilter(std::vector<std::uint8_t>& raw, const Header& h)
{
    const std::size_t stride = h.rowBytes() + 1;
    const std::size_t bpp = h.pixelBytes();
    for (std::size_t y = 0; y < h.height; ++y) {
        std::uint8_t* row = &raw[y * stride + 1];
        const std::uint8_t* up = y ? &raw[(y - 1) * stride + 1] : nullptr;
        const int filter = row[-1];
        for (std::size_t i = 0; i < h.rowBytes(); ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = up ? up[i] : 0;
            const int c = up && i >= bpp ? up[i - bpp] : 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                row[i] = std::uint8_t(row[i] + a);
                break;
            case 2:
                row[i] = std::uint8_t(row[i] + b);
                break;
            case 3:
                row[i] = std::uint8_t(row[i] + (a + b) / 2);
                break;
            case 4:
                row[i] = std::uint8_t(row[i] + paeth(a, b, c));
                break;
            default:
                return false;
            }
        }
    }
    return true;
}

}  // namespace

namespace {

// A colour's red over white paper as far as it is transparent.
std::uint8_t onWhite(int red, int alpha) { return std::uint8_t((red * alpha + 255 * (255 - alpha) + 127) / 255); }

// The grey level of each value a grey or palette pixel of up to 8 bits holds.
std::array<std::uint8_t, 256> levelsOf(const Header& h)
{
    std::array<std::uint8_t, 256> levels {};
    const int top = (1 << std::min(h.depth, 8)) - 1;
    for (int v = 0; v <= top; ++v) {
        const std::size_t i = std::size_t(v);
        if (h.colour == 3) {
            const int red = 3 * i < h.palette.size() ? h.palette[3 * i] : 0;
            levels[i] = onWhite(red, i < h.alpha.size() ? h.alpha[i] : 255);
        } else {
            levels[i] = std::uint8_t(v * 255 / top);
        }
    }
    return levels;
}

void convertRow(
    const std::uint8_t* row, std::uint8_t* out, const Header& h, const std::array<std::uint8_t, 256>& levels)
{
    const std::size_t width = h.width;
    if ((h.colour == 0 || h.colour == 3) && h.depth <= 8) {
        const int mask = (1 << h.depth) - 1;
        for (std::size_t x = 0; x < width; ++row) {
            for (int shift = 8 - h.depth; shift >= 0 && x < width; shift -= h.depth)
                out[x++] = levels[std::size_t((*row >> shift) & mask)];
        }
        return;
    }
    // 8 or 16 bits a sample, most significant byte first: red, and alpha
    // where there is one; 16 bits rounded to 8 as Qt rounds them.
    const std::size_t bytes = std::size_t(h.depth / 8);
    const std::size_t step = std::size_t(h.channels()) * bytes;
    const std::size_t alphaAt = h.colour == 4 ? bytes : 3 * bytes;
    const bool alpha = h.colour == 4 || h.colour == 6;
    const auto sample = [bytes](const std::uint8_t* p) { return bytes == 1 ? p[0] : ((p[0] << 8 | p[1]) + 128) / 257; };
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* pixel = row + x * step;
        out[x] = alpha ? onWhite(sample(pixel), sample(pixel + alphaAt)) : std::uint8_t(sample(pixel));
    }
}

bool readWhole(const std::string& path, std::vector<std::uint8_t>& bytes, int& errnum)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        errnum = errno;
        return false;
    }
    std::uint8_t block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    const bool failed = std::ferror(file);
    errnum = failed ? (errno ? errno : EIO) : 0;
    std::fclose(file);
    return !failed;
}

}  // namespace

GreyImageRead ReadPngFile(const std::string& path)
{
    GreyImageRead result;
    std::vector<std::uint8_t> file;
    if (!readWhole(path, file, result.errnum))
        return result;
    Header h;
    if (!readChunks(file, h) || !readable(h))
        return result;
    const std::size_t stride = h.rowBytes() + 1;
    std::vector<std::uint8_t> raw(stride * h.height);
    uLongf size = uLongf(raw.size());
    if (uncompress(raw.data(), &size, h.data.data(), uLong(h.data.size())) != Z_OK || size != raw.size()
        || !unfilter(raw, h))
        return result;
    GreyImage image;
    image.width = int(h.width);
    image.height = int(h.height);
    image.dpi = h.dpi;
    image.pixels.resize(std::size_t(h.width) * h.height);
    const std::array<std::uint8_t, 256> levels = levelsOf(h);
    for (std::size_t y = 0; y < h.height; ++y)
        convertRow(&raw[y * stride + 1], &image.pixels[y * h.width], h, levels);
    result.image = std::move(image);
    return result;
}

LoadedImage LoadPngFile(const std::string& path)
{
    GreyImageRead read = ReadPngFile(path);
    LoadedImage loaded;
    loaded.image = std::move(read.image);
    if (read.errnum)
        loaded.error = "cannot read " + path + ": " + std::strerror(read.errnum);
    return loaded;
}
