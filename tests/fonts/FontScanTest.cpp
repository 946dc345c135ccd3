/*
 * Renders symbols in each of the 25 barcode families and reads them back with ZXing, zbar and
 * zbarimg, then measures ITF-14 bars against GS1 limits. main loads the fonts once under the
 * offscreen platform before any test runs. Symbols are font strings built from EncodePair plus the
 * encoder's worked examples, and digitsOf gives each one's expected digits.
 */
#include "BarcodeImages.h"

#include "drawing/BarcodeFonts.h"
#include "encoding/BarcodeEncoder.h"
#include "encoding/FontSelection.h"

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

// Readable parameter names in test output.
void PrintTo(const QString& text, std::ostream* os) { *os << text.toStdString(); }

namespace {

// Font string for the pair values from up to but not including to; (0, 25) gives the first 25 pair
// characters.
QString pairs(int from, int to)
{
    QString text;
    for (int v = from; v < to; ++v)
        text += QChar(EncodePair(v));
    return text;
}

// What each family must scan: all 100 pairs in four symbols short enough for
// any reader at 48 pt and 600 dpi, and the encoder's worked examples.
QStringList symbolsFor(const QString& family)
{
    QStringList symbols;
    const bool itf14 = family.contains(QStringLiteral("ITF14"));
    // Four parts of 25 pairs cover all 100 values. ITF-14 parts alternate between plain '~'
    // wrapping and the '|' frame, so both forms get scanned.
    for (int part = 0; part < 4; ++part) {
        const QString body = QStringLiteral("{") + pairs(part * 25, part * 25 + 25) + QStringLiteral("}");
        if (!itf14)
            symbols << body;
        else
            symbols << (part % 2 ? QStringLiteral("|~") + body + QStringLiteral("~|")
                                 : QStringLiteral("~") + body + QStringLiteral("~"));
    }
    // The worked examples follow the four parts, so index 4 is always the first worked example.
    if (itf14)
        symbols << u"~{-CYo¡-w}~"_qs << u"|~{-CYo¡-w}~|"_qs;
    else
        symbols << u"{-CYo¡}"_qs << u"{-CY}"_qs << u"{-CYo¦}"_qs;
    return symbols;
}

QStringList allFamilies()
{
    QStringList families;
    for (const std::string& family : AllFontFamilies())
        families << QString::fromStdString(family);
    return families;
}

// Duplicates are removed before comparing, so only the set of loaded names must equal the 25
// families; main has already loaded them once before this call.
TEST(BarcodeFonts, LoadAsTheTwentyFiveFamilies)
{
    QStringList loaded = loadBarcodeFonts();
    loaded.sort();
    loaded.removeDuplicates();
    QStringList expected = allFamilies();
    expected.sort();
    EXPECT_EQ(loaded, expected);
}

class FamilyScan : public testing::TestWithParam<QString> { };

// Every symbol, at 300 and 600 dpi and at 18 and 48 pt, must decode to exactly one result equal to
// its digits in both readers. zbar is also told the expected length.
TEST_P(FamilyScan, EverySymbolReadsBackWithZXingAndZbar)
{
    const QString family = GetParam();
    for (int dpi : {300, 600}) {
        for (double size : {18.0, 48.0}) {
            for (const QString& symbol : symbolsFor(family)) {
                const std::string expected = digitsOf(symbol);
                const QImage image = renderBarcode(symbol, family, size, dpi);
                ASSERT_LE(image.width(), 16000);
                const std::string where = family.toStdString() + " " + std::to_string(int(size)) + " pt "
                    + std::to_string(dpi) + " dpi " + expected;
                EXPECT_EQ(readWithZXing(image), std::vector<std::string> {expected}) << where;
                EXPECT_EQ(readWithZbar(image, int(expected.size())), std::vector<std::string> {expected}) << where;
            }
        }
    }
}

// zbarimg, as a user would run it on a saved image.
TEST_P(FamilyScan, ZbarimgReadsTheSavedImage)
{
    const QString family = GetParam();
    // Index 4 is the first worked example: 10 digits for 25i families and 14 for ITF-14, both
    // meeting the minimum of 10 that -Si25.min=10 sets for zbarimg.
    const QString symbol = symbolsFor(family).at(4);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    ASSERT_TRUE(renderBarcode(symbol, family, 18, 300).save(path));
    QProcess zbarimg;
    zbarimg.start(QStringLiteral("zbarimg"),
        {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Si25.min=10"), path});
    ASSERT_TRUE(zbarimg.waitForFinished(30000));
    EXPECT_EQ(zbarimg.readAllStandardOutput().trimmed().toStdString(), digitsOf(symbol));
}

// Spaces are dropped because gtest parameter names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllFamilies, FamilyScan, testing::ValuesIn(allFamilies()), [](const auto& info) {
    QString name = info.param;
    return name.remove(u' ').toStdString();
});

struct Runs {
    std::vector<int> widths;
    bool firstDark = false;
};

// Splits one row into alternating light and dark run widths, reading one byte per pixel and
// treating values under 128 as dark. firstDark gives the first run's colour, and the last run is
// pushed after the loop, so the widths sum to the image width.
Runs runsOfRow(const QImage& image, int y)
{
    Runs runs;
    const uchar* row = image.constScanLine(y);
    bool dark = row[0] < 128;
    runs.firstDark = dark;
    int width = 0;
    for (int x = 0; x < image.width(); ++x) {
        if ((row[x] < 128) != dark) {
            runs.widths.push_back(width);
            dark = !dark;
            width = 0;
        }
        ++width;
    }
    runs.widths.push_back(width);
    return runs;
}

// GS1 General Specifications 5.3.2.2 (ITF-14): X 0.495 to 1.016 mm, wide:narrow
// 2.25 to 3.0, quiet zones of at least 10X, a bearer bar frame.
TEST(Itf14Geometry, MeetsGs1FromTwentyFourToFortyEightPoints)
{
    // At 1200 dpi one pixel is about 0.021 mm, so the 0.495 mm lower limit on X is about 23.4
    // pixels.
    const int dpi = 1200;
    for (const char* letter : {"b", "d", "f"}) {
        const QString family = QStringLiteral("Strivo ITF14 ") + QLatin1String(letter);
        for (int size : {24, 30, 36, 40, 48}) {
            const QString where = family + QStringLiteral(" %1 pt").arg(size);
            const QImage image = renderBarcode(u"|~{-CYo¡-w}~|"_qs, family, size, dpi);
            // The margin is half the point size in pixels: at 24 pt, 24 × 1200 / 72 = 400, so 200.
            // The baseline sits one ascent below it.
            const int margin = int(size * dpi / 72.0 / 2);
            const QFontMetricsF metrics(barcodeFont(family, size), &image);
            const int baseline = margin + int(metrics.ascent());

            // Through the bars: light margin, box side, quiet zone, the
            // symbol, quiet zone, box side, light margin.
            const Runs runs = runsOfRow(image, baseline - int(metrics.ascent() / 3));
            ASSERT_FALSE(runs.firstDark);
            ASSERT_GE(runs.widths.size(), 9u) << qPrintable(where);
            // Dropping three runs at each end leaves the symbol: 4 for start, 5 for each of 14
            // digits and 3 for stop, 77 runs.
            const std::vector<int> symbol(runs.widths.begin() + 3, runs.widths.end() - 3);
            ASSERT_EQ(symbol.size(), 4 + 14 * 5 + 3u) << qPrintable(where);  // start, 14 digits, stop
            const auto [lo, hi] = std::minmax_element(symbol.begin(), symbol.end());
            // The midpoint of the narrowest and widest run splits narrow from wide; 29 wide runs
            // are expected.
            const double threshold = (*lo + *hi) / 2.0;
            double narrowSum = 0, wideSum = 0;
            int narrowCount = 0, wideCount = 0;
            for (int w : symbol) {
                if (w < threshold) {
                    narrowSum += w;
                    ++narrowCount;
                } else {
                    wideSum += w;
                    ++wideCount;
                }
            }
            EXPECT_EQ(wideCount, 14 * 2 + 1) << qPrintable(where);  // two per digit, one in stop
            const double narrow = narrowSum / narrowCount;
            const double xMm = narrow / dpi * 25.4;
            EXPECT_GE(xMm, 0.495) << qPrintable(where);
            EXPECT_LE(xMm, 1.016) << qPrintable(where);
            const double ratio = (wideSum / wideCount) / narrow;
            EXPECT_GE(ratio, 2.25) << qPrintable(where);
            EXPECT_LE(ratio, 3.0) << qPrintable(where);
            // Runs 2 and size - 3 are the quiet zones inside the frame, and run 1 is the left box
            // side.
            EXPECT_GE(runs.widths[2], 10 * narrow) << qPrintable(where);
            EXPECT_GE(runs.widths[runs.widths.size() - 3], 10 * narrow) << qPrintable(where);
            EXPECT_GE(runs.widths[1], 2 * narrow) << qPrintable(where);  // box sides

            // The frame's top and bottom are unbroken from side to side.
            const int boxLeft = runs.widths[0];
            const int boxRight = image.width() - runs.widths.back();
            for (int y : {margin + 2, baseline + int(metrics.descent() * 0.15)}) {
                const uchar* row = image.constScanLine(y);
                EXPECT_TRUE(std::all_of(row + boxLeft + 2, row + boxRight - 2, [](uchar v) { return v < 128; }))
                    << qPrintable(where) << " row " << y;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The platform must be set before QGuiApplication is built. QGuiApplication removes its own
    // options from argv before gtest reads the rest.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    loadBarcodeFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
