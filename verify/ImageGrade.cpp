#include "verify/ImageGrade.h"

#include "verify/BmpFile.h"
#include "verify/GradeReport.h"
#include "verify/PngFile.h"
#include "verify/TiffFile.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Rows are turned to grey this many at a time: a copy of a few rows in
// 32 bits, never of the whole image.
constexpr int kBandRows = 64;
// The most a decoded image may take in Qt's own format before it is turned
// to grey, where Qt's reader cannot clip strips out of it: an 8-bit grey
// page of A4 at 1200 dpi fits.
constexpr qsizetype kQtImageBytes = qsizetype(160) << 20;
// A strip of a large image read with a clip, at most. Each strip is decoded
// from the top of the file on, so that fewer, larger strips are faster.
constexpr qsizetype kStripBytes = qsizetype(48) << 20;

// The rows of image into grey from row top on.
void putRows(const QImage& image, GreyImage& grey, int top)
{
    const int width = image.width();
    for (int y0 = 0; y0 < image.height(); y0 += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - y0);
        const QImage band = image.format() == QImage::Format_Grayscale8
            ? image
            : image.copy(0, y0, width, rows).convertToFormat(QImage::Format_ARGB32);
        const int from = image.format() == QImage::Format_Grayscale8 ? y0 : 0;
        for (int y = 0; y < rows; ++y) {
            std::uint8_t* out = &grey.pixels[std::size_t(top + y0 + y) * std::size_t(grey.width)];
            if (band.format() == QImage::Format_Grayscale8) {
                std::copy_n(band.constScanLine(from + y), width, out);
                continue;
            }
            const QRgb* row = reinterpret_cast<const QRgb*>(band.constScanLine(y));
            for (int x = 0; x < width; ++x) {
                const int alpha = qAlpha(row[x]);
                out[x] = std::uint8_t((qRed(row[x]) * alpha + 255 * (255 - alpha) + 127) / 255);
            }
        }
    }
}

GreyImage blankGrey(int width, int height, double dpi)
{
    GreyImage grey;
    grey.width = width;
    grey.height = height;
    grey.dpi = dpi;
    grey.pixels.resize(std::size_t(width) * std::size_t(height));
    return grey;
}

// Turns grey upright as the file's orientation says, as Qt's reader would:
// mirrored or flipped first, then turned a quarter clockwise.
void transform(GreyImage& grey, QImageIOHandler::Transformations how)
{
    const std::size_t width = std::size_t(grey.width);
    if (how & QImageIOHandler::TransformationMirror) {
        for (std::size_t y = 0; y < std::size_t(grey.height); ++y)
            std::reverse(
                grey.pixels.begin() + std::ptrdiff_t(y * width), grey.pixels.begin() + std::ptrdiff_t((y + 1) * width));
    }
    if (how & QImageIOHandler::TransformationFlip) {
        for (std::size_t y = 0, other = std::size_t(grey.height) - 1; y < other; ++y, --other)
            std::swap_ranges(grey.pixels.begin() + std::ptrdiff_t(y * width),
                grey.pixels.begin() + std::ptrdiff_t((y + 1) * width),
                grey.pixels.begin() + std::ptrdiff_t(other * width));
    }
    if (how & QImageIOHandler::TransformationRotate90) {
        GreyImage turned = blankGrey(grey.height, grey.width, grey.dpi);
        for (std::size_t y = 0; y < std::size_t(grey.height); ++y) {
            for (std::size_t x = 0; x < width; ++x)
                turned.pixels[x * std::size_t(turned.width) + std::size_t(grey.height) - 1 - y] =
                    grey.pixels[y * width + x];
        }
        grey = std::move(turned);
    }
}

// The memory a JPEG decoder holds for the whole image's coefficients, two
// bytes each, where the file is progressive or its first scan holds only
// some of the colours: it can then decode no row before it has read the
// whole file. 0 for a file decoded as it is read (and for one it cannot
// make out, which Qt's reader then judges).
qsizetype jpegBufferBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const auto byte = [&file] { return file.get(); };
    const auto word = [&byte] { return byte() << 8 | byte(); };
    if (byte() != 0xFF || byte() != 0xD8)
        return 0;
    bool progressive = false;
    int components = 0;
    qsizetype blocks = 0;  // of 8 x 8 coefficients, over every colour
    for (int segment = 0; segment < 1000 && file; ++segment) {
        if (byte() != 0xFF)
            return 0;
        int marker = byte();
        while (marker == 0xFF)
            marker = byte();
        const int length = word();
        if (length < 2)
            return 0;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
            byte();  // precision
            const qsizetype height = word();
            const qsizetype width = word();
            components = byte();
            std::vector<std::pair<int, int>> sampling;
            int most[2] = {1, 1};
            for (int c = 0; c < components; ++c) {
                byte();
                const int factors = byte();
                byte();
                sampling.push_back({std::max(1, factors >> 4), std::max(1, factors & 15)});
                most[0] = std::max(most[0], sampling.back().first);
                most[1] = std::max(most[1], sampling.back().second);
            }
            for (const auto& [h, v] : sampling)
                blocks += (width * h / most[0] + 7) / 8 * ((height * v / most[1] + 7) / 8);
            file.seekg(length - 8 - 3 * components, std::ios::cur);
        } else if (marker == 0xDA) {
            const int inScan = byte();
            return progressive || inScan < components ? blocks * 64 * 2 : 0;
        } else {
            file.seekg(length - 2, std::ios::cur);
        }
    }
    return 0;
}

// The file opened by its bytes, for Qt's reader: a name that is not UTF-8
// would become another one as a QString. Null when it cannot be opened.
std::unique_ptr<QFile> openByBytes(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}

std::string sizeText(const QSize& size)
{
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

// A large image, read a strip of rows at a time where Qt's reader can clip
// one out (JPEG); nothing when it cannot or a strip does not read.
std::optional<GreyImage> readInStrips(const std::string& path, const QByteArray& format, QSize size)
{
    const std::unique_ptr<QFile> probed = openByBytes(path);
    if (!probed)
        return std::nullopt;
    QImageReader probe(probed.get(), format);
    if (!probe.supportsOption(QImageIOHandler::ClipRect))
        return std::nullopt;
    const QImageIOHandler::Transformations how = probe.transformation();
    const int rows = int(std::max<qsizetype>(1, kStripBytes / (qsizetype(size.width()) * 4)));
    std::optional<GreyImage> grey;
    for (int top = 0; top < size.height(); top += rows) {
        const std::unique_ptr<QFile> file = openByBytes(path);
        if (!file)
            return std::nullopt;
        QImageReader reader(file.get(), format);
        reader.setAutoTransform(false);
        reader.setClipRect(QRect(0, top, size.width(), std::min(rows, size.height() - top)));
        const QImage strip = reader.read();
        if (strip.isNull() || strip.width() != size.width())
            return std::nullopt;
        if (!grey)
            grey = blankGrey(size.width(), size.height(), strip.dotsPerMeterX() * 0.0254);
        putRows(strip, *grey, top);
    }
    if (grey)
        transform(*grey, how);
    return grey;
}

}  // namespace

GreyImage GreyImageOf(const QImage& image)
{
    GreyImage grey = blankGrey(image.width(), image.height(), image.dotsPerMeterX() * 0.0254);
    putRows(image, grey, 0);
    return grey;
}

LoadedImage LoadGreyImage(const std::string& path)
{
    GreyImageRead read = ReadPngFile(path);
    const ImageType type = read.type;
    LoadedImage loaded = LoadedImageOf(std::move(read), path);
    if (loaded.image || !loaded.error.empty())
        return loaded;
    const std::string cannot = "cannot read " + path + ": ";
    const std::unique_ptr<QFile> file = openByBytes(path);
    if (!file) {
        loaded.error = cannot + std::strerror(errno);
        return loaded;
    }
    // Only the header is read before the size is known.
    QImageReader reader(file.get());
    const QSize size = reader.size();
    const std::string damaged = cannot + "a damaged " + ImageTypeName(type) + " image, or one Qt does not read";
    if (!size.isValid()) {
        loaded.error = damaged;
        return loaded;
    }
    const qsizetype pixels = qsizetype(size.width()) * size.height();
    if (pixels > kMaxGreyPixels) {
        loaded.error = cannot + TooLargeText(size.width(), size.height());
        return loaded;
    }
    // What Qt's decoder makes of it; 32 bits where the reader does not say.
    const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
    const qsizetype bytes = pixels * std::max(bits > 0 ? bits : 32, 8) / 8;
    // A progressive JPEG is decoded whole, whatever the strip, into a
    // buffer of all its coefficients besides the image.
    const qsizetype buffer = type == ImageType::Jpeg ? jpegBufferBytes(path) : 0;
    if (buffer > 0 && buffer + bytes > kQtImageBytes) {
        loaded.error = cannot + "a progressive JPEG of " + sizeText(size)
            + ", too large to read in bounded memory (as PNG it can be graded)";
        return loaded;
    }
    if (bytes > kStripBytes && buffer == 0) {
        std::optional<GreyImage> grey = type == ImageType::Tiff ? ReadLargeTiff(path, std::size_t(kStripBytes))
            : type == ImageType::Bmp                            ? ReadLargeBmp(path)
                                                                : readInStrips(path, reader.format(), size);
        if (grey) {
            loaded.image = std::move(grey);
            return loaded;
        }
    }
    if (bytes > kQtImageBytes) {
        loaded.error = cannot + sizeText(size) + " of " + std::to_string(bits > 0 ? bits : 32)
            + " bits, too large to read as this type in bounded memory (as PNG it can be graded)";
        return loaded;
    }
    // Against a decoder that needs more than its header said. Qt counts at
    // least 32 bits a pixel against the limit whatever it decodes to; the
    // limit is the process's, raised only when the image needs it (exports
    // are graded on two threads, and theirs need no change).
    const int megabytes = int((pixels * std::max(bits, 32) / 8) >> 20) + 1;
    if (megabytes > QImageReader::allocationLimit())
        QImageReader::setAllocationLimit(megabytes);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        loaded.error = damaged;
        return loaded;
    }
    loaded.image = GreyImageOf(image);
    return loaded;
}

ImageGrade GradeImage(const QImage& image, const std::string& digits, int apertureMils)
{
    ImageGrade result;
    VerifyOptions options;
    options.aperture = apertureMils;
    options.rule.digits = digits;
    const std::optional<SymbolGrade> grade = GradeItfSymbol(GreyImageOf(image), options);
    if (!grade) {
        result.text = QStringLiteral("No Interleaved 2 of 5 symbol found in the image");
        return result;
    }
    result.found = true;
    result.grade = grade->grade;
    result.letter = grade->letter;
    result.text = QString::fromStdString(GradeLine(*grade) + "; " + kNotCertified);
    return result;
}
