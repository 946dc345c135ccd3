// Images for a printer: strivo-encode --export at 203, 300 and 600 dpi,
// measured on every scan line through the bars, decoded by hand from the
// measured widths and by two barcode readers.

#include "BarcodeImages.h"
#include "ScanLine.h"

#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// 1 = wide, for digits 0 to 9 (ISO/IEC 16390).
const char* const kPatterns[] = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

// The scan lines with exactly the code's bars (and the box's sides).
std::vector<ScanLine> scanLines(const QImage& grey, int codeBars, bool box)
{
    // Keeps only the rows whose bar count equals codeBars exactly, so rows through digits, quiet
    // zones or the top and bottom of the box are dropped; with a box, withoutSides is applied to
    // each row before counting.
    std::vector<ScanLine> lines;
    for (int y = 0; y < grey.height(); ++y) {
        const ScanLine line = box ? withoutSides(scanLine(grey, y)) : scanLine(grey, y);
        if (int(line.bars.size()) == codeBars)
            lines.push_back(line);
    }
    return lines;
}

// The digits the widths stand for, narrow below the threshold, wide above.
std::string decode(const ScanLine& line, double threshold)
{
    // Interleaves the widths as bar, space, bar, space and so on, turning each into wide or
    // narrow; the last bar has no space after it.
    std::vector<bool> wide;
    for (std::size_t i = 0; i < line.bars.size(); ++i) {
        wide.push_back(line.bars[i] > threshold);
        if (i < line.spaces.size())
            wide.push_back(line.spaces[i] > threshold);
    }
    // Start: four narrow; stop: wide, narrow, narrow.
    const std::size_t pairs = (wide.size() - 4 - 3) / 10;
    // Each pair takes ten elements after the four start elements: the bars at even offsets give
    // the first digit, the spaces at odd offsets the second. For 8 digits that is 47 elements, (47
    // − 7) / 10 = 4 pairs.
    std::string digits;
    for (std::size_t p = 0; p < pairs; ++p) {
        int first = -1, second = -1;
        for (int d = 0; d < 10; ++d) {
            bool barsMatch = true, spacesMatch = true;
            for (std::size_t i = 0; i < 5; ++i) {
                barsMatch = barsMatch && wide[4 + 10 * p + 2 * i] == (kPatterns[d][i] == '1');
                spacesMatch = spacesMatch && wide[4 + 10 * p + 2 * i + 1] == (kPatterns[d][i] == '1');
            }
            first = barsMatch ? d : first;
            second = spacesMatch ? d : second;
        }
        // One half matching no pattern makes the whole line "?", so the comparison with the
        // expected digits fails.
        if (first < 0 || second < 0)
            return "?";
        digits += char('0' + first);
        digits += char('0' + second);
    }
    return digits;
}

// Standard error is kept even on success, because the test reads the dot widths from the command's
// message there.
QString run(const QStringList& arguments, QString* err)
{
    QProcess process;
    process.start(QStringLiteral(STRIVO_ENCODE), arguments);
    process.waitForFinished(60000);
    *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode() == 0 && process.exitStatus() == QProcess::NormalExit ? QString() : *err;
}

struct Kind {
    const char* name;
    QStringList options;
    const char* data;
    const char* digits;  // what it encodes
    bool box;
};

// ITF-14's digits include the check digit the encoder appends, as the checksum kind's do.
const Kind kKinds[] = {
    {"standard_checksum", {"--checksum"}, "6035917", "60359179", false},
    {"human_readable", {"--type", "human"}, "8842017365", "8842017365", false},
    {"bearer", {"--bearer", "--height", "c"}, "30719442", "30719442", false},
    {"itf14_box", {"--type", "itf14", "--bearer"}, "0761234500017", "07612345000176", true},
};

// reduction is in dots: each bar is printed that many dots narrower and each space that many
// wider.
struct Printer {
    int dpi;
    int reduction;
};

class WholeDots : public testing::TestWithParam<Kind> {
protected:
    // The folder is named by process id so separate runs of the test binary write to separate
    // folders.
    void SetUp() override { dir = fs::temp_directory_path() / ("whole-dots-" + std::to_string(getpid())); }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_P(WholeDots, EveryElementWholeDotsOnEveryScanLine)
{
    const Kind& kind = GetParam();
    fs::create_directories(dir);
    const std::string expected = kind.digits;
    // Two start bars, five bars per digit pair and two stop bars; 14 digits give 2 + 35 + 2 = 39.
    const int codeBars = 2 + 5 * int(expected.size() / 2) + 2;
    // Every combination overwrites the same code.png in the folder.
    for (const Printer printer : {Printer {203, 0}, Printer {203, 1}, Printer {300, 0}, Printer {600, 2}}) {
        for (int points : {18, 24, 33, 48}) {
            SCOPED_TRACE(std::to_string(points) + " pt, " + std::to_string(printer.dpi) + " dpi, reduction "
                + std::to_string(printer.reduction));
            const QString file = QString::fromStdString((dir / "code.png").string());
            QStringList args = kind.options;
            args << "--points" << QString::number(points) << "--dpi" << QString::number(printer.dpi);
            if (printer.reduction)
                args << "--bar-reduction" << QString::number(printer.reduction);
            args << "--export" << file << QString::fromLatin1(kind.data);
            QString err;
            ASSERT_EQ(run(args, &err), QString()) << err.toStdString();
            // What the command says the dots make, against the image.
            int narrow = 0, wide = 0;
            ASSERT_EQ(std::sscanf(err.toUtf8().constData(),
                          "strivo-encode: at %*d dpi: narrow %d dots (%*f mm), wide %d", &narrow, &wide),
                2)
                << err.toStdString();
            // The narrow module is 100 of the font's 1700 units, a seventeenth of the em: 24 pt at
            // 600 dpi gives 200 / 17 ≈ 11.76, so only 12 dots passes the half-dot bound.
            const double nominal = points * printer.dpi / 72.0 / 17;
            EXPECT_LE(std::abs(narrow - nominal), 0.5);
            EXPECT_GE(double(wide) / narrow, 2.25);
            EXPECT_LE(double(wide) / narrow, 3.0);

            const QImage image(file);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.dotsPerMeterX(), std::lround(printer.dpi / 0.0254));
            const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
            const std::vector<ScanLine> lines = scanLines(grey, codeBars, kind.box);
            // The bars stand at least 8 narrow elements high in every family.
            ASSERT_GE(int(lines.size()), 8 * narrow);
            // Reduction takes dots from bars and gives them to spaces, so each set holds exactly
            // the two reduced or widened widths and no others.
            const std::set<int> barWidths {narrow - printer.reduction, wide - printer.reduction};
            const std::set<int> spaceWidths {narrow + printer.reduction, wide + printer.reduction};
            for (const ScanLine& line : lines) {
                EXPECT_EQ(std::set<int>(line.bars.begin(), line.bars.end()), barWidths);
                EXPECT_EQ(std::set<int>(line.spaces.begin(), line.spaces.end()), spaceWidths);
                // The midpoint of the reported narrow and wide widths separates them even after
                // reduction, since the ratio is held between 2.25 and 3.
                EXPECT_EQ(decode(line, (narrow + wide) / 2.0), expected);
            }
            EXPECT_EQ(readWithZXing(grey), std::vector<std::string> {expected});
            EXPECT_EQ(readWithZbar(grey, int(expected.size())), std::vector<std::string> {expected});
        }
    }
}

// Each kind's name becomes its test's name.
INSTANTIATE_TEST_SUITE_P(Kinds, WholeDots, testing::ValuesIn(kKinds),
    [](const testing::TestParamInfo<Kind>& info) { return info.param.name; });

}  // namespace
