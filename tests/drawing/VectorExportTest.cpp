// strivo-encode's vector files as a print shop meets them: rasterised by
// other programs, read by two barcode readers, the narrow bar measured.

#include "BarcodeImages.h"
#include "PdfTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Kind {
    const char* name;
    std::vector<const char*> options;
    const char* data;
    const char* digits;  // what a reader reports
    int advance;  // of the whole string, in font units (1700 to the em)
};

// Advances: { 1500, a pair 1600, } 1550; in ITF-14 ~ 1100, { 400, } 450 and
// the closed box's | 480.
const Kind kKinds[] = {
    {"Standard", {"--type", "standard"}, "1234567890", "1234567890", 11050},
    {"HR", {"--type", "human"}, "1234567890", "1234567890", 11050},
    {"Bearer", {"--type", "standard", "--bearer"}, "1234567890", "1234567890", 11050},
    {"Itf14Open", {"--type", "itf14"}, "1234567890128", "12345678901286", 14250},
    {"Itf14Closed", {"--type", "itf14", "--bearer"}, "1234567890128", "12345678901286", 15210},
};

// The page width in points: the string and margins of 9.6 pt left and twice
// that right, those of the images at 600 dpi.
double pageWidth(const Kind& kind, int points) { return kind.advance / 1700.0 * points + 3 * 9.6; }

// Runs a program; its standard error on failure, empty on success.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return {};
}

// A program that turns a vector file into pixels, as print shops and
// converters do.
struct Rasteriser {
    const char* suffix;
    const char* name;
    // What it adds to every dark fill, in pixels, whatever the file says;
    // below zero: it snaps edges to whole pixels, so no narrow bar is kept.
    double gain;
};

// rsvg-convert and pdftocairo (cairo), and Ghostscript with its fill
// adjustment turned off by the file, draw outlines exact. pdftoppm's
// antialiasing widens every fill by about 0.05 px. ImageMagick's own SVG
// reader draws without antialiasing, each edge on a whole pixel.
const Rasteriser kRasterisers[] = {
    {"svg", "rsvg-convert", 0},
    {"svg", "convert", -1},
    {"eps", "gs", 0},
    {"pdf", "pdftoppm", 0.05},
    {"pdf", "pdftocairo", 0},
};

// The file rasterised at dpi by the program, in grey.
QImage rasterise(const QString& file, const Rasteriser& by, int dpi, QString& error)
{
    const QString png = file + QStringLiteral("-%1-%2.png").arg(QString::fromLatin1(by.name)).arg(dpi);
    const QString resolution = QString::number(dpi);
    const QString program = QString::fromLatin1(by.name);
    if (program == u"rsvg-convert")
        error = run(program, {"-d", resolution, "-p", resolution, "-b", "white", "-o", png, file});
    else if (program == u"convert")
        error = run(program, {"-density", resolution, file, "-background", "white", "-flatten", png});
    else if (program == u"gs")
        error = run(program,
            {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=pnggray", "-dGraphicsAlphaBits=4",
                "-r" + resolution, "-sOutputFile=" + png, file});
    else
        error = run(program, {"-r", resolution, "-gray", "-png", "-singlefile", file, png.chopped(4)});
    return error.isEmpty() ? QImage(png).convertToFormat(QImage::Format_Grayscale8) : QImage();
}

// The widths in pixels of the dark runs along a row, a grey edge pixel
// counting by how dark it is: the rasteriser's coverage, so sub-pixel exact.
std::vector<double> runWidths(const QImage& grey, int y)
{
    std::vector<double> widths;
    const uchar* row = grey.constScanLine(y);
    bool inRun = false;
    for (int x = 0; x < grey.width(); ++x) {
        const bool dark = row[x] < 250;
        if (dark && !inRun)
            widths.push_back(0);
        if (dark)
            widths.back() += (255 - row[x]) / 255.0;
        inRun = dark;
    }
    return widths;
}

// The mean narrow bar along the middle of the rows that cross the most bars.
double narrowBar(const QImage& grey, double expected)
{
    std::vector<int> counts(std::size_t(grey.height()));
    for (int y = 0; y < grey.height(); ++y)
        counts[std::size_t(y)] = int(runWidths(grey, y).size());
    const int most = *std::max_element(counts.begin(), counts.end());
    std::vector<int> rows;
    for (int y = 0; y < grey.height(); ++y) {
        if (counts[std::size_t(y)] == most)
            rows.push_back(y);
    }
    double sum = 0;
    int narrow = 0;
    for (double width : runWidths(grey, rows[rows.size() / 2])) {
        if (width < 1.75 * expected) {
            sum += width;
            ++narrow;
        }
    }
    return narrow ? sum / narrow : 0;
}

// The dark pixels of one image with no dark pixel at or beside them in the
// other.
int pixelsAwayFrom(const QImage& one, const QImage& other)
{
    int away = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (one.constScanLine(y)[x] >= 128)
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < other.width() && ny < other.height()
                        && other.constScanLine(ny)[nx] < 128;
                }
            }
            away += near ? 0 : 1;
        }
    }
    return away;
}

using Case = std::tuple<int, int, const char*>;  // kind, points, suffix

class VectorExport : public ::testing::TestWithParam<Case> { };

TEST_P(VectorExport, DecodesAndKeepsTheNarrowBarWhenRasterised)
{
    const auto& [kindIndex, points, suffixText] = GetParam();
    const Kind& kind = kKinds[kindIndex];
    const QString suffix = QString::fromLatin1(suffixText);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("code.") + suffix);
    QStringList arguments;
    for (const char* option : kind.options)
        arguments << QString::fromLatin1(option);
    arguments << "--points" << QString::number(points) << "--export" << file << QString::fromLatin1(kind.data);
    ASSERT_EQ(run(QStringLiteral(STRIVO_ENCODE), arguments), QString());

    for (const Rasteriser& by : kRasterisers) {
        if (suffix != QLatin1String(by.suffix))
            continue;
        for (int dpi : {300, 600}) {
            SCOPED_TRACE(std::string(by.name) + " at " + std::to_string(dpi) + " dpi");
            QString error;
            const QImage grey = rasterise(file, by, dpi, error);
            ASSERT_EQ(error, QString());
            ASSERT_FALSE(grey.isNull());
            // The EPS bounding box is in whole points; ImageMagick takes a
            // millimetre for a quarter of a percent less.
            const double width = pageWidth(kind, points) * dpi / 72;
            const double widthSlack = suffix == u"eps" ? dpi / 72.0 : by.gain < 0 ? width * 0.003 : 1.0;
            EXPECT_NEAR(grey.width(), width, widthSlack);
            const std::vector<std::string> zxing = readWithZXing(grey);
            EXPECT_NE(std::find(zxing.begin(), zxing.end(), kind.digits), zxing.end()) << "ZXing did not read it";
            const std::vector<std::string> zbar = readWithZbar(grey, int(std::string(kind.digits).size()));
            EXPECT_NE(std::find(zbar.begin(), zbar.end(), kind.digits), zbar.end()) << "zbar did not read it";
            if (by.gain < 0)
                continue;
            // The font's module: 100 of its 1700 units to the em.
            const double expected = points * 100.0 / 1700.0 * dpi / 72.0;
            EXPECT_NEAR(narrowBar(grey, expected), expected, expected * 0.01 + by.gain);
        }
    }
}

// The digits and bars of the vector file made for 600 dpi cover the pixels
// of the image export at 600 dpi, to within a pixel: the bars on the same
// whole dots, the digits the font's curves as Qt draws them for the images.
TEST(VectorOutlines, MatchTheImageOfTheSameCode)
{
    QTemporaryDir folder;
    for (int kindIndex : {1, 4}) {
        const Kind& kind = kKinds[kindIndex];
        SCOPED_TRACE(kind.name);
        QStringList common;
        for (const char* option : kind.options)
            common << QString::fromLatin1(option);
        common << "--points"
               << "24"
               << "--dpi"
               << "600";
        const QString png = folder.filePath(QStringLiteral("image.png"));
        ASSERT_EQ(run(QStringLiteral(STRIVO_ENCODE),
                      QStringList(common) << "--export" << png << QString::fromLatin1(kind.data)),
            QString());
        const QImage image = QImage(png).convertToFormat(QImage::Format_Grayscale8);
        for (const Rasteriser& by : {kRasterisers[0], kRasterisers[4]}) {
            SCOPED_TRACE(by.name);
            const QString file = folder.filePath(QStringLiteral("code.") + QLatin1String(by.suffix));
            ASSERT_EQ(run(QStringLiteral(STRIVO_ENCODE),
                          QStringList(common) << "--export" << file << QString::fromLatin1(kind.data)),
                QString());
            QString error;
            const QImage vector = rasterise(file, by, 600, error);
            ASSERT_EQ(error, QString());
            ASSERT_EQ(vector.size(), image.size());
            EXPECT_EQ(pixelsAwayFrom(vector, image), 0);
            EXPECT_EQ(pixelsAwayFrom(image, vector), 0);
        }
    }
}

// What a file says of its size, and what it must not hold.
struct FileFacts {
    const char* suffix;
    const char* size;  // pattern whose first group is the width
    double unit;  // points per unit of that width
    const char* ground;  // the white ground that --transparent leaves out
};

const FileFacts kFacts[] = {
    {"svg", R"(<svg [^>]*width="([0-9.]+)mm")", 72 / 25.4, "<rect"},
    {"eps", R"(%%HiResBoundingBox: 0 0 ([0-9.]+) )", 1, "rectfill"},
    {"pdf", R"(/MediaBox \[0 0 ([0-9.]+) )", 1, " re f"},
};

// The file's text, a PDF's deflated content stream inflated in place.
QByteArray readable(QByteArray bytes)
{
    const qsizetype start = bytes.indexOf("/FlateDecode >>\nstream\n");
    const qsizetype end = bytes.indexOf("\nendstream");
    if (start < 0 || end < start)
        return bytes;
    const qsizetype from = start + qsizetype(std::strlen("/FlateDecode >>\nstream\n"));
    std::vector<Bytef> inflated(std::size_t(end - from) * 50);
    uLongf size = uLongf(inflated.size());
    if (uncompress(inflated.data(), &size, reinterpret_cast<const Bytef*>(bytes.constData() + from), uLong(end - from))
        != Z_OK)
        return bytes;
    return bytes.replace(from, end - from, QByteArray(reinterpret_cast<const char*>(inflated.data()), qsizetype(size)));
}

class VectorFile : public ::testing::TestWithParam<FileFacts> { };

TEST_P(VectorFile, HasItsRealSizeNoFontNoTextAndAnOptionalGround)
{
    const FileFacts& facts = GetParam();
    const Kind& kind = kKinds[4];
    QTemporaryDir folder;
    for (bool transparent : {false, true}) {
        const QString file = folder.filePath(QStringLiteral("code%1.%2").arg(int(transparent)).arg(facts.suffix));
        QStringList arguments {"--type", "itf14", "--bearer", "--points", "48", "--export", file, kind.data};
        if (transparent)
            arguments << "--transparent";
        ASSERT_EQ(run(QStringLiteral(STRIVO_ENCODE), arguments), QString());
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(readable(in.readAll()));
        const QRegularExpressionMatch size = QRegularExpression(QString::fromLatin1(facts.size)).match(text);
        ASSERT_TRUE(size.hasMatch()) << text.left(400).toStdString();
        EXPECT_NEAR(size.captured(1).toDouble() * facts.unit, pageWidth(kind, 48), 0.01);
        EXPECT_EQ(text.contains(QString::fromLatin1(facts.ground)), !transparent);
        // No font, no text: nothing a missing font could change.
        for (const char* absent : {"<text", "<g", "/Font", "findfont", "BT\n"})
            EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
    }
}

// The SVG is valid SVG 1.1, and LibreOffice Writer takes it in as its
// Insert Image command does: the code it prints reads back.
TEST(VectorSvg, ValidatesAndOpensInLibreOffice)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("code.svg"));
    ASSERT_EQ(run(QStringLiteral(STRIVO_ENCODE), {"--type", "itf14", "--bearer", "--export", file, kKinds[4].data}),
        QString());
    EXPECT_EQ(
        run(QStringLiteral("xmllint"),
            {"--noout", "--dtdvalid", "/usr/share/xml/w3c-sgml-lib/schema/dtd/REC-SVG11-20110816/svg11.dtd", file}),
        QString());
    QString error;
    const QString pdf = placeImagesInWriter({file}, folder.path(), &error);
    ASSERT_FALSE(pdf.isEmpty()) << error.toStdString();
    const QImage page = renderPdfPage(pdf, 1, 300);
    EXPECT_EQ(readWithZXing(page), std::vector<std::string> {kKinds[4].digits});
    EXPECT_EQ(readWithZbar(page, 14), std::vector<std::string> {kKinds[4].digits});
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, VectorFile, ::testing::ValuesIn(kFacts),
    [](const ::testing::TestParamInfo<FileFacts>& info) { return std::string(info.param.suffix); });

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    const auto& [kind, points, suffix] = info.param;
    return std::string(kKinds[kind].name) + "_" + std::to_string(points) + "pt_" + suffix;
}

INSTANTIATE_TEST_SUITE_P(EveryKind, VectorExport,
    ::testing::Combine(
        ::testing::Range(0, int(std::size(kKinds))), ::testing::Values(18, 48), ::testing::Values("svg", "eps", "pdf")),
    caseName);

}  // namespace
