// strivo-encode --verify on large and hostile files: a page scanned at 1200
// dpi grades, a file that claims more pixels than it can hold, or is no image
// at all, is refused from its first bytes, and none costs more than 400 MB.

#include "SpawnedCommand.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The most any input may cost, as the peak resident set of the command.
constexpr long kMaxKilobytes = 400 * 1024;

// A page of A4 at 1200 dpi: 210 x 297 mm.
constexpr int kPageWidth = 9921;
constexpr int kPageHeight = 14031;
// Where the symbol lies on the page.
constexpr int kSymbolAt = 1000;

struct Measured : Result {
    long maxKilobytes = 0;  // the peak resident set, as /usr/bin/time -v gives it
};

// /usr/bin/time -v measures the command: a process this test spawns
// directly would start its count from this one's, which holds a page.
constexpr const char* kTime = "/usr/bin/time";

// The figure /usr/bin/time -v gives as "Maximum resident set size (kbytes)".
long maxKilobytesIn(const std::string& report)
{
    const std::string label = "Maximum resident set size (kbytes): ";
    const std::size_t at = report.find(label);
    return at == std::string::npos ? 0 : std::atol(report.c_str() + at + label.size());
}

Measured encode(const std::vector<std::string>& args, const QTemporaryDir& folder)
{
    const std::string report = folder.filePath("time").toStdString();
    std::vector<std::string> command = {kTime, "-v", "-o", report, STRIVO_ENCODE};
    command.insert(command.end(), args.begin(), args.end());
    return {runCommand(std::move(command), folder), maxKilobytesIn(readFile(report))};
}

// An ITF-14 as strivo-encode exports it at 1200 dpi, in grey.
QImage exportedSymbol(const QTemporaryDir& folder)
{
    const std::string path = folder.filePath("symbol.png").toStdString();
    if (encode({"--type", "itf14", "--dpi", "1200", "--export", path, "1400638133393"}, folder).status != 0)
        return {};
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_Grayscale8);
}

// Row y of the page, grey: white with the symbol at kSymbolAt.
void pageRow(const QImage& symbol, int y, std::vector<std::uint8_t>& row)
{
    row.assign(kPageWidth, 255);
    if (y >= kSymbolAt && y < kSymbolAt + symbol.height())
        std::memcpy(&row[kSymbolAt], symbol.constScanLine(y - kSymbolAt), std::size_t(symbol.width()));
}

void putBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

void putChunk(std::ofstream& file, const char* type, const std::string& body)
{
    std::string chunk;
    putBigEndian(chunk, std::uint32_t(body.size()));
    chunk += std::string(type, 4) + body;
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(chunk.data() + 4), uInt(chunk.size() - 4));
    putBigEndian(chunk, std::uint32_t(crc));
    file.write(chunk.data(), std::streamsize(chunk.size()));
}

std::string pngHeader(std::uint32_t width, std::uint32_t height, int depth, int colour)
{
    std::string body;
    putBigEndian(body, width);
    putBigEndian(body, height);
    body += {char(depth), char(colour), 0, 0, 0};
    return body;
}

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// The page as a PNG of grey (colour 0) or RGB (2), 8 or 16 bits a sample,
// written a row at a time as a scanner's driver would.
bool writePagePng(const QImage& symbol, const std::string& path, int colour, int depth)
{
    std::ofstream file(path, std::ios::binary);
    file.write(kPngSignature, 8);
    putChunk(file, "IHDR", pngHeader(kPageWidth, kPageHeight, depth, colour));
    std::string dpi;
    putBigEndian(dpi, 47244);  // 1200 dpi in dots a metre
    putBigEndian(dpi, 47244);
    dpi += char(1);
    putChunk(file, "pHYs", dpi);
    const std::size_t samples = colour == 2 ? 3 : 1;
    const std::size_t bytes = std::size_t(depth / 8);
    z_stream zlib {};
    deflateInit(&zlib, 1);
    std::vector<std::uint8_t> grey;
    std::vector<std::uint8_t> raw(1 + kPageWidth * samples * bytes);
    std::vector<std::uint8_t> packed(1 << 20);
    for (int y = 0; y < kPageHeight; ++y) {
        pageRow(symbol, y, grey);
        std::size_t at = 1;
        for (const std::uint8_t level : grey) {
            for (std::size_t i = 0; i < samples * bytes; ++i)
                raw[at++] = level;
        }
        zlib.next_in = raw.data();
        zlib.avail_in = uInt(raw.size());
        const int flush = y + 1 == kPageHeight ? Z_FINISH : Z_NO_FLUSH;
        int status = Z_OK;
        do {
            zlib.next_out = packed.data();
            zlib.avail_out = uInt(packed.size());
            status = deflate(&zlib, flush);
            const std::size_t made = packed.size() - zlib.avail_out;
            if (made)
                putChunk(file, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), made));
        } while (zlib.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    }
    deflateEnd(&zlib);
    putChunk(file, "IEND", {});
    return bool(file);
}

// The page as Qt writes it (JPEG, TIFF, BMP), in grey or RGB, a JPEG
// progressive if asked.
bool writePageWithQt(const QImage& symbol, const std::string& path, bool rgb, bool progressive = false)
{
    QImage page(kPageWidth, kPageHeight, rgb ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    std::vector<std::uint8_t> row;
    for (int y = 0; y < kPageHeight; ++y) {
        pageRow(symbol, y, row);
        std::uint8_t* out = page.scanLine(y);
        for (const std::uint8_t level : row) {
            for (int sample = 0; sample < (rgb ? 3 : 1); ++sample)
                *out++ = level;
        }
    }
    page.setDotsPerMeterX(47244);
    page.setDotsPerMeterY(47244);
    QImageWriter writer(QString::fromStdString(path));
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(page);
}

// A PNG whose header claims 16384 x 16384 pixels of RGBA, 16 bits a sample
// (2 GB), followed by 2 MB of image data: rows of zeros, deflated. After a
// full flush the same rows deflate to the same bytes, so that they are
// deflated twice and then repeated.
bool writeHugeHeaderPng(const std::string& path)
{
    std::ofstream file(path, std::ios::binary);
    file.write(kPngSignature, 8);
    putChunk(file, "IHDR", pngHeader(16384, 16384, 16, 6));
    const std::vector<std::uint8_t> zeros(1 + 16384 * 8 * 64, 0);
    z_stream zlib {};
    deflateInit(&zlib, 9);
    std::string blocks[2];
    for (std::string& block : blocks) {
        std::vector<std::uint8_t> packed(1 << 20);
        zlib.next_in = const_cast<Bytef*>(zeros.data());
        zlib.avail_in = uInt(zeros.size());
        zlib.next_out = packed.data();
        zlib.avail_out = uInt(packed.size());
        deflate(&zlib, Z_FULL_FLUSH);
        block.assign(reinterpret_cast<const char*>(packed.data()), packed.size() - zlib.avail_out);
    }
    deflateEnd(&zlib);
    std::string data = blocks[0];
    while (data.size() < (2u << 20))
        data += blocks[1];
    putChunk(file, "IDAT", data);
    putChunk(file, "IEND", {});
    return bool(file);
}

void putLittleEndian(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// A BMP header of width x height pixels of 24 bits, its pixels never
// written: the file is sparse, as long as the header says.
bool writeBmpHeader(const std::string& path, std::uint32_t width, std::uint32_t height)
{
    const std::uint64_t rowBytes = (std::uint64_t(width) * 3 + 3) / 4 * 4;
    const std::uint64_t size = 54 + rowBytes * height;
    std::string header = "BM";
    putLittleEndian(header, std::uint32_t(size), 4);
    putLittleEndian(header, 0, 4);
    putLittleEndian(header, 54, 4);
    putLittleEndian(header, 40, 4);
    putLittleEndian(header, width, 4);
    putLittleEndian(header, height, 4);
    putLittleEndian(header, 1, 2);
    putLittleEndian(header, 24, 2);
    putLittleEndian(header, 0, 4);
    putLittleEndian(header, std::uint32_t(rowBytes * height), 4);
    putLittleEndian(header, 47244, 4);
    putLittleEndian(header, 47244, 4);
    putLittleEndian(header, 0, 8);
    std::ofstream(path, std::ios::binary).write(header.data(), std::streamsize(header.size()));
    return truncate(path.c_str(), off_t(size)) == 0;
}

// A GIF of width x height pixels in two colours whose image data is empty.
bool writeGifHeader(const std::string& path, std::uint16_t width, std::uint16_t height)
{
    std::string gif = "GIF89a";
    putLittleEndian(gif, width, 2);
    putLittleEndian(gif, height, 2);
    gif += {char(0x80), 0, 0};  // a global palette of two colours: black, white
    gif += {0, 0, 0, char(0xFF), char(0xFF), char(0xFF)};
    gif += ',';
    putLittleEndian(gif, 0, 4);
    putLittleEndian(gif, width, 2);
    putLittleEndian(gif, height, 2);
    gif += {0, 8, 0, ';'};
    std::ofstream(path, std::ios::binary).write(gif.data(), std::streamsize(gif.size()));
    return true;
}

struct BigFile {
    const char* name;
    const char* file;  // in the test's folder; empty for path
    std::function<bool(const QImage& symbol, const std::string& path)> make;
    int status;
    std::string expected;  // on standard output (status 0), or standard error after "strivo-encode: ", %s the file
    const char* path = "";  // a file of the system's
};

const std::string kA = "Grade      4.0/10/660 (A)\n";
const auto grey = [](const QImage& symbol, const std::string& path) { return writePageWithQt(symbol, path, false); };
const auto rgb = [](const QImage& symbol, const std::string& path) { return writePageWithQt(symbol, path, true); };
const std::string kNoImage = "cannot read %s: not a PNG, BMP, JPEG, TIFF or GIF image";

const BigFile kBigFiles[] = {
    {"a4_1200_dpi_grey_png", "page.png", [](const QImage& s, const std::string& p) { return writePagePng(s, p, 0, 8); },
        0, kA},
    {"a4_1200_dpi_rgb_png", "page.png", [](const QImage& s, const std::string& p) { return writePagePng(s, p, 2, 8); },
        0, kA},
    {"a4_1200_dpi_rgb16_png", "page.png",
        [](const QImage& s, const std::string& p) { return writePagePng(s, p, 2, 16); }, 0, kA},
    {"a4_1200_dpi_grey_jpeg", "page.jpg", grey, 0, kA},
    {"a4_1200_dpi_rgb_jpeg", "page.jpg", rgb, 0, kA},
    // A progressive JPEG is decoded whole into its coefficients, two bytes a
    // pixel (278 MB) besides the image.
    {"a4_1200_dpi_progressive_jpeg", "page.jpg",
        [](const QImage& s, const std::string& p) { return writePageWithQt(s, p, false, true); }, 1,
        "cannot read %s: a progressive JPEG of 9921 x 14031 pixels, too large to read in bounded memory (as PNG it "
        "can be graded)"},
    {"a4_1200_dpi_grey_tiff", "page.tif", grey, 0, kA},
    {"a4_1200_dpi_rgb_tiff", "page.tif", rgb, 0, kA},
    {"a4_1200_dpi_rgb_bmp", "page.bmp", rgb, 0, kA},
    {"huge_header_png", "huge.png", [](const QImage&, const std::string& p) { return writeHugeHeaderPng(p); }, 1,
        "cannot read %s: 16384 x 16384 pixels, larger than the grader reads (200 million pixels)"},
    // 30000 x 30000 is 900 million pixels, 2.7 GB as the file says.
    {"huge_header_bmp", "huge.bmp", [](const QImage&, const std::string& p) { return writeBmpHeader(p, 30000, 30000); },
        1, "cannot read %s: 30000 x 30000 pixels, larger than the grader reads (200 million pixels)"},
    // 12000 x 12000 is 144 million pixels, which Qt would decode in 32 bits
    // (576 MB): read a row at a time, all black.
    {"large_bmp", "large.bmp", [](const QImage&, const std::string& p) { return writeBmpHeader(p, 12000, 12000); }, 1,
        "no ITF-14 found in %s"},
    {"huge_header_gif", "huge.gif", [](const QImage&, const std::string& p) { return writeGifHeader(p, 30000, 30000); },
        1, "cannot read %s: 30000 x 30000 pixels, larger than the grader reads (200 million pixels)"},
    // Qt's GIF reader decodes the whole image in 32 bits: 576 MB.
    {"large_gif", "large.gif", [](const QImage&, const std::string& p) { return writeGifHeader(p, 12000, 12000); }, 1,
        "cannot read %s: 12000 x 12000 pixels of 32 bits, too large to read as this type in bounded memory (as PNG "
        "it can be graded)"},
    {"a_gigabyte_of_nothing", "nothing.png",
        [](const QImage&, const std::string& p) {
            std::ofstream(p).close();
            return truncate(p.c_str(), off_t(1) << 30) == 0;
        },
        1, kNoImage},
    {"dev_zero", "", {}, 1, kNoImage, "/dev/zero"},
};

class BigFiles : public testing::TestWithParam<BigFile> { };

TEST_P(BigFiles, GradeOrAreRefusedInBoundedMemory)
{
    const BigFile& big = GetParam();
    ASSERT_EQ(access(kTime, X_OK), 0) << kTime << " (Debian's time) is not installed";
    QTemporaryDir folder;
    std::string path = big.path;
    if (big.make) {
        const QImage symbol = exportedSymbol(folder);
        ASSERT_FALSE(symbol.isNull());
        path = folder.filePath(big.file).toStdString();
        ASSERT_TRUE(big.make(symbol, path));
    }
    const Measured graded = encode({"--verify", path}, folder);
    ASSERT_GT(graded.maxKilobytes, 0) << "no figure from " << kTime;
    EXPECT_EQ(graded.status, big.status) << graded.err;
    if (big.status == 0) {
        EXPECT_NE(graded.out.find(big.expected), std::string::npos) << graded.out;
        EXPECT_NE(graded.out.find("X          0.508 mm (24.0 pixels at 1200 dpi)"), std::string::npos) << graded.out;
    } else {
        EXPECT_EQ(graded.out, "");
        std::string error = big.expected;
        error.replace(error.find("%s"), 2, path);
        EXPECT_EQ(graded.err, "strivo-encode: " + error + "\n");
    }
    std::printf("%s: peak %ld KB\n", big.name, graded.maxKilobytes);
#ifdef STRIVO_SANITIZED
    GTEST_SKIP() << "the sanitizers' shadow memory counts in the peak: the bound holds for a plain build";
#endif
    EXPECT_LT(graded.maxKilobytes, kMaxKilobytes);
}

INSTANTIATE_TEST_SUITE_P(Files, BigFiles, testing::ValuesIn(kBigFiles),
    [](const testing::TestParamInfo<BigFile>& info) { return std::string(info.param.name); });

}  // namespace
