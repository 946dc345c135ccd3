#include "verify/ImageGrade.h"

#include "verify/GradeReport.h"
#include "verify/PngFile.h"

#include <QImageReader>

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
    QImageReader reader(QString::fromStdString(path));
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        loaded.error = "cannot read " + path + ": not a PNG, BMP, JPEG, TIFF or GIF image";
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
