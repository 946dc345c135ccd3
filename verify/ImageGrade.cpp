#include "verify/ImageGrade.h"

#include "verify/GradeReport.h"
#include "verify/PngFile.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <unistd.h>

GreyImage GreyImageOf(const QImage& image)
{
    GreyImage grey;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    grey.width = argb.width();
    grey.height = argb.height();
    grey.dpi = argb.dotsPerMeterX() * 0.0254;
    grey.pixels.resize(std::size_t(grey.width) * std::size_t(grey.height));
    for (int y = 0; y < grey.height; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < grey.width; ++x) {
            const int alpha = qAlpha(row[x]);
            grey.pixels[std::size_t(y) * std::size_t(grey.width) + std::size_t(x)] =
                std::uint8_t((qRed(row[x]) * alpha + 255 * (255 - alpha) + 127) / 255);
        }
    }
    return grey;
}

LoadedImage LoadGreyImage(const std::string& path)
{
    LoadedImage loaded = LoadPngFile(path);
    if (loaded.image || !loaded.error.empty())
        return loaded;
    // Opened by its bytes: Qt would make a name that is not UTF-8 another one.
    QFile file;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    QImage image;
    if (fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        QImageReader reader(&file);
        reader.setAutoTransform(true);
        image = reader.read();
    } else if (fd >= 0) {
        ::close(fd);
    }
    if (image.isNull()) {
        loaded.error = "cannot read " + path + ": not a PNG, BMP, JPEG, TIFF or GIF image";
        return loaded;
    }
    loaded.image = GreyImageOf(image);
    return loaded;
}

ImageGrade GradeImage(const QImage& image, int apertureMils)
{
    ImageGrade result;
    VerifyOptions options;
    options.aperture = apertureMils;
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
