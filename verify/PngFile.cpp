#include "verify/PngFile.h"

#include <zlib.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

std::uint32_t bigEndian(const std::uint8_t* p) { return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

constexpr std::uint8_t kPngSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
// How many bytes of a file tell its type, and how many a BMP's size.
constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kBmpSizeBytes = 26;
// PNG's own bound on a chunk's length.
constexpr std::uint32_t kMaxChunk = 0x7FFFFFFF;

struct Header {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int depth = 0;
    int colour = 0;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    std::vector<std::uint8_t> palette;  // RGB
    std::vector<std::uint8_t> alpha;  // of the palette's entries
    std::optional<std::array<int, 3>> key;  // the transparent grey or RGB (tRNS on a grey or RGB image)
    double dpi = 0;

    int channels() const { return colour == 0 || colour == 3 ? 1 : colour == 2 ? 3 : colour == 4 ? 2 : 4; }
    std::size_t rowBytes(std::size_t pixels) const { return (pixels * std::size_t(channels() * depth) + 7) / 8; }
    std::size_t pixelBytes() const { return std::max<std::size_t>(1, std::size_t(channels() * depth) / 8); }
};

bool depthFits(const Header& h)
{
    return h.colour == 0 ? (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8 || h.depth == 16)
        : h.colour == 3  ? (h.depth == 1 || h.depth == 2 || h.depth == 4 || h.depth == 8)
        : h.colour == 2 || h.colour == 4 || h.colour == 6 ? (h.depth == 8 || h.depth == 16)
                                                          : false;
}

std::uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes a row's filter in place against the row above (up: nothing on a
// pass's first row); false for an unknown filter.
bool unfilter(int filter, std::uint8_t* row, const std::uint8_t* up, std::size_t bytes, std::size_t bpp)
{
    for (std::size_t i = 0; i < bytes; ++i) {
        const int a = i >= bpp ? row[i - bpp] : 0;
        const int b = up ? up[i] : 0;
        const int c = up && i >= bpp ? up[i - bpp] : 0;
        switch (filter) {
        case 0:
            return true;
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
    return true;
}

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
            levels[i] = h.key && (*h.key)[0] == v ? 255 : std::uint8_t(v * 255 / top);
        }
    }
    return levels;
}

// One row of width pixels into grey, each put every step bytes apart.
void convertRow(const std::uint8_t* row, std::uint8_t* out, std::size_t width, std::size_t step, const Header& h,
    const std::array<std::uint8_t, 256>& levels)
{
    if ((h.colour == 0 || h.colour == 3) && h.depth <= 8) {
        const int mask = (1 << h.depth) - 1;
        for (std::size_t x = 0; x < width; ++row) {
            for (int shift = 8 - h.depth; shift >= 0 && x < width; shift -= h.depth)
                out[step * x++] = levels[std::size_t((*row >> shift) & mask)];
        }
        return;
    }
    // 8 or 16 bits a sample, most significant byte first: red, and alpha
    // where there is one; 16 bits rounded to 8 as Qt rounds them.
    const std::size_t bytes = std::size_t(h.depth / 8);
    const std::size_t pixelBytes = std::size_t(h.channels()) * bytes;
    const std::size_t alphaAt = h.colour == 4 ? bytes : 3 * bytes;
    const bool alpha = h.colour == 4 || h.colour == 6;
    const auto raw = [bytes](const std::uint8_t* p) { return bytes == 1 ? int(p[0]) : p[0] << 8 | p[1]; };
    const auto sample = [bytes, raw](const std::uint8_t* p) { return bytes == 1 ? raw(p) : (raw(p) + 128) / 257; };
    for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t* pixel = row + x * pixelBytes;
        std::uint8_t& grey = out[step * x];
        if (alpha) {
            grey = onWhite(sample(pixel), sample(pixel + alphaAt));
        } else if (h.key && raw(pixel) == (*h.key)[0]
            && (h.colour == 0 || (raw(pixel + bytes) == (*h.key)[1] && raw(pixel + 2 * bytes) == (*h.key)[2]))) {
            grey = 255;
        } else {
            grey = std::uint8_t(sample(pixel));
        }
    }
}

// Adam7's passes: where each starts and how far apart its pixels lie.
struct Pass {
    std::size_t x0, y0, dx, dy;
};
constexpr Pass kAdam7[] = {
    {0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
constexpr Pass kWhole[] = {{0, 0, 1, 1}};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Reads a PNG file from its signature on, a chunk at a time: the header
// first, so that a size past the limit is refused before any pixel is
// read; then the image data inflated row by row into grey, never a whole
// copy of the file or of its colour pixels.
class PngReader {
public:
    PngReader(std::FILE* file, GreyImageRead& result)
        : m_file(file)
        , m_result(result)
    {
    }
    ~PngReader()
    {
        if (m_zlibOpen)
            inflateEnd(&m_zlib);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    void read()
    {
        if (!readHeader())
            return;
        if (!depthFits(m_h) || m_h.width == 0 || m_h.height == 0)
            return;  // damaged: Qt says what it makes of it
        m_result.width = m_h.width;
        m_result.height = m_h.height;
        if (m_result.width * m_result.height > kMaxGreyPixels)
            return;
        if (!readImage() || (m_h.colour == 3 && m_h.palette.empty()) || !m_done)
            return;
        m_image.dpi = m_h.dpi;
        m_result.image = std::move(m_image);
    }

private:
    bool readBytes(void* into, std::size_t count)
    {
        if (std::fread(into, 1, count, m_file) == count)
            return true;
        if (std::ferror(m_file))
            m_result.errnum = errno ? errno : EIO;
        return false;
    }

    // Skips count bytes: a seek where the file allows it, else reading them.
    bool skip(std::size_t count)
    {
        if (std::fseek(m_file, long(count), SEEK_CUR) == 0)
            return true;
        std::uint8_t block[4096];
        while (count > 0) {
            const std::size_t part = std::min(count, sizeof block);
            if (!readBytes(block, part))
                return false;
            count -= part;
        }
        return true;
    }

    // A chunk's length and type, and its body where it is small.
    bool nextChunk(std::uint32_t& length, char type[4])
    {
        std::uint8_t head[8];
        if (!readBytes(head, 8))
            return false;
        length = bigEndian(head);
        std::memcpy(type, head + 4, 4);
        // A chunk's type is four letters: anything else is damage, where a
        // file of garbage would otherwise be read through to its end.
        const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
        return length <= kMaxChunk && std::all_of(type, type + 4, letter);
    }

    bool readSmall(std::uint32_t length, std::vector<std::uint8_t>& body)
    {
        body.resize(length);
        return readBytes(body.data(), length) && skip(4);
    }

    // IHDR, which must come first.
    bool readHeader()
    {
        std::uint32_t length = 0;
        char type[4];
        std::vector<std::uint8_t> body;
        if (!nextChunk(length, type) || std::memcmp(type, "IHDR", 4) != 0 || length != 13 || !readSmall(length, body))
            return false;
        m_h.width = bigEndian(&body[0]);
        m_h.height = bigEndian(&body[4]);
        m_h.depth = body[8];
        m_h.colour = body[9];
        m_h.interlaced = body[12] != 0;
        return body[12] <= 1;
    }

    // The chunks up to IEND, the image data inflated as it comes.
    bool readImage()
    {
        for (;;) {
            std::uint32_t length = 0;
            char type[4];
            if (!nextChunk(length, type))
                return false;
            std::vector<std::uint8_t> body;
            if (std::memcmp(type, "IDAT", 4) == 0) {
                if (!inflateData(length) || !skip(4))
                    return false;
            } else if (std::memcmp(type, "IEND", 4) == 0) {
                return true;
            } else if (std::memcmp(type, "PLTE", 4) == 0 && length <= 3 * 256) {
                if (!readSmall(length, m_h.palette))
                    return false;
            } else if (std::memcmp(type, "tRNS", 4) == 0 && length <= 256) {
                if (!readSmall(length, body))
                    return false;
                if (m_h.colour == 3)
                    m_h.alpha = body;
                else if (m_h.colour == 0 && body.size() >= 2)
                    m_h.key = std::array<int, 3> {body[0] << 8 | body[1], 0, 0};
                else if (m_h.colour == 2 && body.size() >= 6)
                    m_h.key =
                        std::array<int, 3> {body[0] << 8 | body[1], body[2] << 8 | body[3], body[4] << 8 | body[5]};
            } else if (std::memcmp(type, "pHYs", 4) == 0 && length == 9) {
                if (!readSmall(length, body))
                    return false;
                if (body[8] == 1)
                    m_h.dpi = bigEndian(&body[0]) * 0.0254;
            } else if (!skip(std::size_t(length) + 4)) {
                return false;
            }
        }
    }

    bool startImage()
    {
        m_started = true;
        m_image.width = int(m_h.width);
        m_image.height = int(m_h.height);
        m_image.pixels.resize(std::size_t(m_h.width) * m_h.height);
        m_levels = levelsOf(m_h);
        if (inflateInit(&m_zlib) != Z_OK)
            return false;
        m_zlibOpen = true;
        m_passes = m_h.interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kWhole);
        m_pass = 0;
        return startPass();
    }

    // The next pass with pixels in it; the whole image where there is one pass.
    bool startPass()
    {
        for (; m_pass < m_passes.size(); ++m_pass) {
            const Pass& p = m_passes[m_pass];
            m_passWidth = m_h.width > p.x0 ? (m_h.width - p.x0 + p.dx - 1) / p.dx : 0;
            m_passHeight = m_h.height > p.y0 ? (m_h.height - p.y0 + p.dy - 1) / p.dy : 0;
            if (m_passWidth && m_passHeight)
                break;
        }
        if (m_pass == m_passes.size()) {
            m_done = true;
            return true;
        }
        const std::size_t stride = m_h.rowBytes(m_passWidth) + 1;
        m_row.assign(stride, 0);
        m_previous.assign(stride, 0);
        m_rowY = 0;
        m_filled = 0;
        return true;
    }

    // A row of the pass is whole: unfiltered and put in its place in grey.
    bool finishRow()
    {
        const Pass& p = m_passes[m_pass];
        const std::size_t bytes = m_row.size() - 1;
        if (!unfilter(m_row[0], &m_row[1], m_rowY ? &m_previous[1] : nullptr, bytes, m_h.pixelBytes()))
            return false;
        std::uint8_t* out = &m_image.pixels[(p.y0 + m_rowY * p.dy) * m_h.width + p.x0];
        convertRow(&m_row[1], out, m_passWidth, p.dx, m_h, m_levels);
        std::swap(m_row, m_previous);
        m_filled = 0;
        if (++m_rowY == m_passHeight) {
            ++m_pass;
            return startPass();
        }
        return true;
    }

    bool inflateData(std::uint32_t length)
    {
        if (!m_started && !startImage())
            return false;
        std::uint8_t block[1 << 16];
        while (length > 0) {
            const std::uint32_t part = std::min<std::uint32_t>(length, sizeof block);
            if (!readBytes(block, part))
                return false;
            length -= part;
            m_zlib.next_in = block;
            m_zlib.avail_in = part;
            // Data past the last row (the stream's checksum, or more) is
            // read over, as other readers do.
            while (m_zlib.avail_in > 0 && !m_done) {
                m_zlib.next_out = &m_row[m_filled];
                m_zlib.avail_out = uInt(m_row.size() - m_filled);
                const int status = inflate(&m_zlib, Z_NO_FLUSH);
                if (status != Z_OK && status != Z_STREAM_END)
                    return false;
                m_filled = m_row.size() - m_zlib.avail_out;
                if (m_filled == m_row.size() && !finishRow())
                    return false;
                if (status == Z_STREAM_END && !m_done)
                    return false;  // the rows end early
            }
        }
        return true;
    }

    std::FILE* m_file;
    GreyImageRead& m_result;
    Header m_h;
    GreyImage m_image;
    std::array<std::uint8_t, 256> m_levels {};
    z_stream m_zlib {};
    bool m_zlibOpen = false;
    bool m_started = false;
    bool m_done = false;
    std::span<const Pass> m_passes;
    std::size_t m_pass = 0;
    std::size_t m_passWidth = 0;
    std::size_t m_passHeight = 0;
    std::size_t m_rowY = 0;
    std::vector<std::uint8_t> m_row;  // the filter byte, then the row
    std::vector<std::uint8_t> m_previous;
    std::size_t m_filled = 0;
};

}  // namespace

ImageType ImageTypeOf(const std::uint8_t* start, std::size_t size)
{
    const auto startsWith = [&](const char* bytes, std::size_t count) {
        return size >= count && std::memcmp(start, bytes, count) == 0;
    };
    if (size >= 8 && std::memcmp(start, kPngSignature, 8) == 0)
        return ImageType::Png;
    if (startsWith("\xFF\xD8\xFF", 3))
        return ImageType::Jpeg;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6))
        return ImageType::Gif;
    if (startsWith("BM", 2))
        return ImageType::Bmp;
    if (startsWith("II*\0", 4) || startsWith("MM\0*", 4))
        return ImageType::Tiff;
    return ImageType::None;
}

GreyImageRead ReadPngFile(const std::string& path)
{
    GreyImageRead result;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.errnum = errno;
        return result;
    }
    std::uint8_t start[kBmpSizeBytes] = {};
    std::size_t got = std::fread(start, 1, kSignatureBytes, file.get());
    if (got < sizeof start && std::ferror(file.get())) {
        result.errnum = errno ? errno : EIO;
        return result;
    }
    result.type = ImageTypeOf(start, got);
    // A BMP's size, which Qt's reader does not give for one it finds too
    // large: the width and height after a header of 40 bytes or more (of 12,
    // the oldest, 16 bits each); a negative height runs from the top.
    const auto little = [&](std::size_t at, int bytes) {
        std::int64_t value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | start[at + std::size_t(i)];
        return value;
    };
    if (result.type == ImageType::Bmp)
        got += std::fread(start + got, 1, kBmpSizeBytes - got, file.get());
    if (result.type == ImageType::Bmp && got == kBmpSizeBytes) {
        const bool core = little(14, 4) == 12;
        result.width = core ? little(18, 2) : little(18, 4);
        result.height = core ? little(20, 2) : std::abs(std::int64_t(std::int32_t(little(22, 4))));
    }
    struct stat status { };
    result.regular = fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode);
    if (result.type == ImageType::Png)
        PngReader(file.get(), result).read();
    return result;
}

const char* ImageTypeName(ImageType type)
{
    switch (type) {
    case ImageType::Png:
        return "PNG";
    case ImageType::Jpeg:
        return "JPEG";
    case ImageType::Gif:
        return "GIF";
    case ImageType::Bmp:
        return "BMP";
    case ImageType::Tiff:
        return "TIFF";
    case ImageType::None:
        break;
    }
    return "";
}

std::string TooLargeText(long long width, long long height)
{
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, larger than the grader reads ("
        + std::to_string(kMaxGreyPixels / 1000000) + " million pixels)";
}

LoadedImage LoadPngFile(const std::string& path) { return LoadedImageOf(ReadPngFile(path), path); }

LoadedImage LoadedImageOf(GreyImageRead read, const std::string& path)
{
    LoadedImage loaded;
    loaded.image = std::move(read.image);
    if (read.errnum)
        loaded.error = "cannot read " + path + ": " + std::strerror(read.errnum);
    else if (read.width * read.height > kMaxGreyPixels)
        loaded.error = "cannot read " + path + ": " + TooLargeText(read.width, read.height);
    else if (!loaded.image && read.type == ImageType::None)
        loaded.error = "cannot read " + path + ": not a PNG, BMP, JPEG, TIFF or GIF image";
    else if (!loaded.image && !read.regular && read.type == ImageType::Png)
        loaded.error = "cannot read " + path + ": a damaged PNG image";
    else if (!loaded.image && !read.regular)
        loaded.error = "cannot read " + path + ": a pipe or device is read as a PNG image only";
    return loaded;
}
