#include "SyntheticSymbol.h"

#include "verify/BmpFile.h"
#include "verify/ImageGrade.h"
#include "verify/PngFile.h"
#include "verify/TiffFile.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QImage qImageOf(const GreyImage& grey)
{
    QImage image(grey.width, grey.height, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height; ++y)
        std::copy_n(&grey.pixels[std::size_t(y) * std::size_t(grey.width)], grey.width, image.scanLine(y));
    image.setDotsPerMeterX(int(std::lround(grey.dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(grey.dpi / 0.0254)));
    return image;
}

// A grey symbol with a void and a spot, some grey levels in between.
QImage sample()
{
    Synthetic symbol;
    symbol.bar = 40;
    symbol.space = 215;
    symbol.patches = {{48, 0, 8, 100, 90}, {94, 50, 8, 100, 150}};
    return qImageOf(DrawSynthetic(symbol));
}

struct Variant {
    const char* name;
    std::function<QImage(const QImage&)> make;
};

// The PNG files Qt writes for each of its formats: palette, grey of 8 and 16
// bits, RGB, RGBA of 8 and 16 bits with transparency over a part.
QImage withAlpha(const QImage& grey, QImage::Format format)
{
    QImage image = grey.convertToFormat(format);
    for (int y = 0; y < image.height() / 2; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            image.setPixelColor(x, y, QColor(c.red(), c.green() / 2, c.blue(), 40 + x % 200));
        }
    }
    return image;
}

const Variant kVariants[] = {
    {"mono", [](const QImage& g) { return g.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither); }},
    {"indexed", [](const QImage& g) { return g.convertToFormat(QImage::Format_Indexed8); }},
    {"grey8", [](const QImage& g) { return g; }},
    {"grey16", [](const QImage& g) { return g.convertToFormat(QImage::Format_Grayscale16); }},
    {"rgb", [](const QImage& g) { return g.convertToFormat(QImage::Format_RGB888); }},
    {"rgba", [](const QImage& g) { return withAlpha(g, QImage::Format_ARGB32); }},
    {"rgba64", [](const QImage& g) { return withAlpha(g, QImage::Format_RGBA64); }},
};

class PngFiles : public testing::TestWithParam<Variant> { };

// strivo-encode reads PNG files itself; strivo-render reads every other
// image with Qt: a PNG must come out the same both ways, or a file's grade
// would change with its type.
TEST_P(PngFiles, ReadAsQtReadsThem)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("image.png");
    const QImage image = GetParam().make(sample());
    ASSERT_TRUE(image.save(path));
    const LoadedImage plain = LoadPngFile(path.toStdString());
    ASSERT_TRUE(plain.image) << plain.error;
    const GreyImage viaQt = GreyImageOf(QImage(path));
    EXPECT_EQ(plain.image->width, viaQt.width);
    EXPECT_EQ(plain.image->height, viaQt.height);
    EXPECT_NEAR(plain.image->dpi, 500, 0.01);
    EXPECT_TRUE(plain.image->pixels == viaQt.pixels);
}

INSTANTIATE_TEST_SUITE_P(Qt, PngFiles, testing::ValuesIn(kVariants),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

// Grey of 2 and 4 bits, interlaced files and a transparent colour key, as
// ImageMagick writes them (its 40 the bars' grey: keyed out, they lie on
// white paper).
TEST(PngFiles, OtherDepthsAndInterlacing)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    QTemporaryDir folder;
    const QString source = folder.filePath("source.png");
    ASSERT_TRUE(sample().save(source));
    const std::pair<const char*, QStringList> kinds[] = {
        {"grey2.png", {"-depth", "2", "-type", "Grayscale"}},
        {"grey4.png", {"-depth", "4", "-type", "Grayscale"}},
        {"interlaced.png", {"-interlace", "PNG"}},
        {"interlaced_grey2.png", {"-interlace", "PNG", "-depth", "2", "-type", "Grayscale"}},
        {"interlaced_rgb16.png", {"-interlace", "PNG", "-depth", "16", "-type", "TrueColor"}},
        {"grey_key.png", {"-type", "Grayscale", "-transparent", "rgb(40,40,40)", "-define", "png:color-type=0"}},
        {"rgb_key.png", {"-type", "TrueColor", "-transparent", "rgb(40,40,40)", "-define", "png:color-type=2"}},
    };
    for (const auto& [name, options] : kinds) {
        const QString path = folder.filePath(name);
        ASSERT_EQ(QProcess::execute("convert", QStringList {source} + options + QStringList {path}), 0);
        const LoadedImage plain = LoadPngFile(path.toStdString());
        ASSERT_TRUE(plain.image) << name;
        const GreyImage viaQt = GreyImageOf(QImage(path));
        EXPECT_TRUE(plain.image->pixels == viaQt.pixels) << name;
        if (QString(name).contains("key")) {
            EXPECT_EQ(*std::min_element(viaQt.pixels.begin(), viaQt.pixels.end()), 90) << name;
        }
    }
}

// A large TIFF (a scanner's page) is read with libtiff a strip, tile or row
// at a time: the same grey as Qt's reader gives for the whole image. A
// strip limit of one byte forces the row by row reading.
struct TiffKind {
    const char* name;
    QStringList options;  // ImageMagick's
    std::size_t stripBytes;
};

const TiffKind kTiffKinds[] = {
    {"strips_lzw", {"-compress", "lzw", "-type", "TrueColor"}, 1 << 20},
    {"tiles", {"-define", "tiff:tile-geometry=64x64", "-type", "TrueColor"}, 1 << 20},
    {"rows_grey", {"-compress", "lzw", "-type", "Grayscale"}, 1},
    {"rows_grey_min_is_white", {"-type", "Grayscale", "-define", "tiff:photometric=min-is-white"}, 1},
    {"rows_rgb16", {"-compress", "zip", "-depth", "16", "-type", "TrueColor"}, 1},
    {"rows_rgba_opaque", {"-type", "TrueColorAlpha"}, 1},
};

class LargeTiff : public testing::TestWithParam<TiffKind> { };

TEST_P(LargeTiff, ReadsAsQtReadsIt)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    QTemporaryDir folder;
    const QString source = folder.filePath("source.png");
    ASSERT_TRUE(sample().save(source));
    const QString path = folder.filePath("scan.tif");
    ASSERT_EQ(QProcess::execute("convert", QStringList {source} + GetParam().options + QStringList {path}), 0);
    const std::optional<GreyImage> tiff = ReadLargeTiff(path.toStdString(), GetParam().stripBytes);
    ASSERT_TRUE(tiff);
    const GreyImage viaQt = GreyImageOf(QImage(path));
    EXPECT_EQ(tiff->width, viaQt.width);
    EXPECT_EQ(tiff->height, viaQt.height);
    EXPECT_NEAR(tiff->dpi, 500, 0.1);
    EXPECT_TRUE(tiff->pixels == viaQt.pixels);
}

INSTANTIATE_TEST_SUITE_P(ImageMagick, LargeTiff, testing::ValuesIn(kTiffKinds),
    [](const testing::TestParamInfo<TiffKind>& info) { return std::string(info.param.name); });

// A large BMP is read a row at a time: the same grey as Qt's reader gives.
const std::pair<const char*, QStringList> kBmpKinds[] = {
    {"rgb24", {"-type", "TrueColor", "BMP3:"}},
    {"rgba32_bit_fields", {"-type", "TrueColorAlpha", "BMP:"}},
    {"palette8", {"-type", "Palette", "BMP3:"}},
    {"bilevel1", {"-type", "Bilevel", "BMP3:"}},
};

TEST(LargeBmp, ReadsAsQtReadsIt)
{
    if (QStandardPaths::findExecutable("convert").isEmpty())
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    QTemporaryDir folder;
    const QString source = folder.filePath("source.png");
    ASSERT_TRUE(sample().save(source));
    for (const auto& [name, options] : kBmpKinds) {
        const QString path = folder.filePath(QString(name) + ".bmp");
        QStringList arguments = {source};
        arguments += options.mid(0, options.size() - 1);
        arguments += options.last() + path;
        ASSERT_EQ(QProcess::execute("convert", arguments), 0) << name;
        const std::optional<GreyImage> bmp = ReadLargeBmp(path.toStdString());
        ASSERT_TRUE(bmp) << name;
        const GreyImage viaQt = GreyImageOf(QImage(path));
        EXPECT_EQ(bmp->width, viaQt.width) << name;
        EXPECT_EQ(bmp->height, viaQt.height) << name;
        EXPECT_NEAR(bmp->dpi, 500, 0.1) << name;
        EXPECT_TRUE(bmp->pixels == viaQt.pixels) << name;
    }
}

// A small progressive JPEG is still read whole, as Qt reads it.
TEST(LoadGreyImage, ReadsASmallProgressiveJpeg)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("scan.jpg");
    QImageWriter writer(path);
    writer.setProgressiveScanWrite(true);
    ASSERT_TRUE(writer.write(sample()));
    const LoadedImage loaded = LoadGreyImage(path.toStdString());
    ASSERT_TRUE(loaded.image) << loaded.error;
    EXPECT_TRUE(loaded.image->pixels == GreyImageOf(QImage(path)).pixels);
}

TEST(LoadGreyImage, SaysWhyAFileCannotBeRead)
{
    QTemporaryDir folder;
    const std::string text = folder.filePath("text.png").toStdString();
    ASSERT_TRUE(QFile(QString::fromStdString(text)).open(QIODevice::WriteOnly));
    const std::string missing = folder.filePath("missing.png").toStdString();
    EXPECT_EQ(LoadGreyImage(text).error, "cannot read " + text + ": not a PNG, BMP, JPEG, TIFF or GIF image");
    EXPECT_EQ(LoadGreyImage(missing).error, "cannot read " + missing + ": No such file or directory");
    EXPECT_EQ(LoadGreyImage(folder.path().toStdString()).error,
        "cannot read " + folder.path().toStdString() + ": Is a directory");
}

// The export dialog's one call: grade, letter and a line to show.
TEST(GradeImage, GivesTheGradeAndALine)
{
    const ImageGrade good = GradeImage(qImageOf(DrawSynthetic({})));
    EXPECT_TRUE(good.found);
    EXPECT_DOUBLE_EQ(good.grade, 4.0);
    EXPECT_EQ(good.letter, 'A');
    EXPECT_EQ(good.text.toStdString(),
        "4.0/10/660 (A) 12345670; graded from an image, not a certified verification of a print");
    // 51 and 204 are 20% and 80%: SC 60 -> 3.3 (B).
    Synthetic grey;
    grey.bar = 51;
    grey.space = 204;
    const ImageGrade fair = GradeImage(qImageOf(DrawSynthetic(grey)));
    EXPECT_DOUBLE_EQ(fair.grade, 3.3);
    EXPECT_EQ(fair.letter, 'B');
    EXPECT_TRUE(fair.text.contains("(lowest: symbol contrast)"));
    QImage blank(400, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const ImageGrade none = GradeImage(blank);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(none.text, "No Interleaved 2 of 5 symbol found in the image");
}

// The export dialog knows the digits it saved: an image that reads other
// digits is not graded.
TEST(GradeImage, OnlyTheDigitsSaved)
{
    const QImage image = qImageOf(DrawSynthetic({}));
    EXPECT_TRUE(GradeImage(image, "12345670").found);
    const ImageGrade other = GradeImage(image, "12345678");
    EXPECT_FALSE(other.found);
    EXPECT_EQ(other.text, "No Interleaved 2 of 5 symbol found in the image");
}

}  // namespace
