// Files made for one printer with --dpi, rasterised as its raster filter
// does it (Ghostscript and poppler without smoothing, at the printer's
// resolution): on every scan line through the bars each narrow element is
// the same whole number of dots, the planned one, and each wide element too;
// a bar width reduction takes its dots from every bar and gives them to the
// spaces; and ZXing and zbar still read every code.

#include "DotGrid.h"
#include "PdfTools.h"

#include "encoding/BarcodeEncoder.h"
#include "formats/LabelTemplates.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    QString err;
};

Outcome encode(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(STRIVO_ENCODE), arguments);
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, QStringLiteral("strivo-encode did not finish")};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// The digits a reader must report for DATA under the options.
std::string digitsFor(const QString& data, const QStringList& options)
{
    BarcodeOptions barcode;
    if (options.contains("human"))
        barcode.kind = BarcodeKind::HumanReadable;
    if (options.contains("itf14"))
        barcode.kind = BarcodeKind::Itf14;
    barcode.bearer = options.contains("--bearer");
    return EncodeBarcode(data.toStdU16String(), barcode).barcode.digits;
}

struct ExportCase {
    const char* name;
    QStringList options;
    const char* data;
    int points;
    int dpi;
    int reduction;
    int narrow;  // dots: points x dpi / 72 / 17 rounded, two at least
    int wide;  // 2.5 x narrow rounded, within 2.25 to 3.0
};

const ExportCase kExports[] = {
    // 12 x 203 / 1224 = 1.99: 2 dots, wide 5.
    {"Standard_12pt_203dpi", {}, "24681357", 12, 203, 0, 2, 5},
    // 16 x 203 / 1224 = 2.65: 3 dots, wide 7.5 rounded up to 8 (2.67).
    {"Human_16pt_203dpi", {"--type", "human"}, "8642097531", 16, 203, 0, 3, 8},
    // 30 x 203 / 1224 = 4.98: 5 dots, wide 12.5 rounded to 13.
    {"Itf14Box_30pt_203dpi", {"--type", "itf14", "--bearer"}, "5901234123457", 30, 203, 0, 5, 13},
    // 20 x 300 / 1224 = 4.90: 5 dots, wide 13.
    {"BearerHuman_20pt_300dpi", {"--type", "human", "--bearer", "--height", "f"}, "31415926", 20, 300, 0, 5, 13},
    // 24 x 300 / 1224 = 5.88: 6 dots, wide 15; bars a dot narrower.
    {"Itf14_24pt_300dpi_reduced", {"--type", "itf14"}, "0614141000036", 24, 300, 1, 6, 15},
    // 18 x 600 / 1224 = 8.82: 9 dots, wide 22.5 rounded to 23.
    {"Human_18pt_600dpi", {"--type", "human", "--height", "b"}, "2718281828", 18, 600, 0, 9, 23},
    // 36 x 600 / 1224 = 17.6: 18 dots, wide 45; bars three dots narrower.
    {"Bearer_36pt_600dpi_reduced", {"--bearer"}, "40123455", 36, 600, 3, 18, 45},
    // 48 x 600 / 1224 = 23.5: 24 dots, wide 60, on a page 7,000 dots wide.
    {"Itf14Box_48pt_600dpi", {"--type", "itf14", "--bearer"}, "9780201379624", 48, 600, 0, 24, 60},
};

void PrintTo(const ExportCase& c, std::ostream* os) { *os << c.name; }

class DotGridExport : public ::testing::TestWithParam<ExportCase> {
protected:
    // The file of the case in the format, made with --dpi.
    QString make(const char* suffix)
    {
        const ExportCase& c = GetParam();
        QString file = folder.filePath(QStringLiteral("code.") + QLatin1String(suffix));
        QStringList arguments = c.options;
        arguments << "--points" << QString::number(c.points) << "--dpi" << QString::number(c.dpi);
        if (c.reduction)
            arguments << "--bar-reduction" << QString::number(c.reduction);
        const Outcome run = encode(arguments << "--export" << file << c.data);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("at %1 dpi: narrow %2 dots").arg(c.dpi).arg(c.narrow)))
            << run.err.toStdString();
        return file;
    }

    QTemporaryDir folder;
};

TEST_P(DotGridExport, PdfAndEpsKeepToTheDots)
{
    const ExportCase& c = GetParam();
    const std::string digits = digitsFor(QString::fromLatin1(c.data), c.options);
    const QString pdf = make("pdf");
    const QString eps = make("eps");
    QSize pageSize;
    for (const auto& [file, by] : {std::pair {pdf, Rasteriser::Ghostscript}, std::pair {pdf, Rasteriser::Poppler},
             std::pair {eps, Rasteriser::Ghostscript}}) {
        SCOPED_TRACE(file.right(3).toStdString() + " by " + nameOf(by));
        const std::vector<QImage> pages = rasterise(file, by, c.dpi);
        ASSERT_EQ(pages.size(), 1u);
        const QImage& page = pages.front();
        // Whole dots: pdftoppm rounds a page up to whole pixels, Ghostscript
        // to the nearest.
        if (pageSize.isEmpty())
            pageSize = page.size();
        EXPECT_EQ(page.size(), pageSize);
        EXPECT_EQ(checkElementWidths(measureElements(page, page.rect()), {{c.narrow, c.wide, c.reduction}}), "");
        EXPECT_EQ(checkReaders(page, page.rect(), digits), "");
    }
}

// Every rectangle of the SVG (bars, bearers, a box's sides) has its corners
// on whole dots: in a viewBox of thousandths of a dot, multiples of 1000.
TEST_P(DotGridExport, SvgRectanglesOnTheDots)
{
    const ExportCase& c = GetParam();
    QFile file(make("svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch size =
        QRegularExpression(R"re(width="([0-9.]+)mm" height="([0-9.]+)mm" viewBox="0 0 (\d+) (\d+)")re").match(svg);
    ASSERT_TRUE(size.hasMatch()) << svg.left(300).toStdString();
    const double dots = size.captured(1).toDouble() / 25.4 * c.dpi;
    EXPECT_NEAR(size.captured(3).toDouble() / 1000, dots, 1e-4);
    EXPECT_EQ(size.captured(3).toLongLong() % 1000, 0);
    EXPECT_EQ(size.captured(4).toLongLong() % 1000, 0);
    EXPECT_NEAR(size.captured(4).toDouble() / 1000, size.captured(2).toDouble() / 25.4 * c.dpi, 1e-4);

    // Follow the path: a subpath of h and v alone is a rectangle.
    const QString path = QRegularExpression(R"re(<path [^>]* d="([^"]*)")re").match(svg).captured(1);
    static const QRegularExpression step(R"re(([MmhvlqtZ])([-0-9 ]*))re");
    long long x = 0, y = 0, startX = 0, startY = 0;
    std::vector<std::pair<long long, long long>> corners;
    bool straight = true;
    int rectangles = 0;
    for (auto it = step.globalMatch(path); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const char command = m.captured(1).at(0).toLatin1();
        QList<long long> v;
        for (const QString& value : m.captured(2).split(u' ', Qt::SkipEmptyParts))
            v.append(value.toLongLong());
        if (command == 'Z') {
            for (const auto& [cx, cy] : corners) {
                if (straight && (cx % 1000 || cy % 1000))
                    ADD_FAILURE() << "a corner off the dots at " << cx << " " << cy;
            }
            rectangles += straight ? 1 : 0;
            corners.clear();
            straight = true;
            x = startX;  // where Z returns to
            y = startY;
            continue;
        }
        if (command == 'M') {
            x = v.value(0);
            y = v.value(1);
        } else if (command == 'h') {
            x += v.value(0);
        } else if (command == 'v') {
            y += v.value(0);
        } else {
            // m, l, t: to a point; q: through a control to a point.
            x += v.value(command == 'q' ? 2 : 0);
            y += v.value(command == 'q' ? 3 : 1);
            straight = straight && command == 'm';
        }
        if (command == 'M' || command == 'm') {
            startX = x;
            startY = y;
        }
        corners.emplace_back(x, y);
    }
    EXPECT_GT(rectangles, 10);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DotGridExport, ::testing::ValuesIn(kExports), [](const auto& info) { return std::string(info.param.name); });

// Without --dpi the vector files are exact to the font's outlines, byte for
// byte what they were before files could be made for a printer's dots.
TEST(DotGridExport, WithoutDpiVectorsAreAsBefore)
{
    struct Made {
        QStringList arguments;
        const char* suffix;
        const char* sha256;
    };
    // SHA-256 of the files strivo-encode wrote before it could keep to a
    // printer's dots (08e82cd), from the same fonts.
    const Made kMade[] = {
        {{"--points", "18", "1234567890"}, "svg", "44e41ce385b1fe70875bda5bf274e6c2fa31ef9b13a9a50523a9e589cfb4c6ef"},
        {{"--type", "human", "--points", "24", "123456789012"}, "eps",
            "6a455b8fd9f1355f4405c2541efd1dbf969bde3965b5120f942ea8fbf466ddd2"},
        {{"--type", "itf14", "--bearer", "--points", "48", "1234567890128"}, "pdf",
            "dddf67f5d6cd2535354e019f2f61b661c7c923f118e960c75434b3dd6e365865"},
        {{"--type", "itf14", "--bearer", "--points", "30", "--transparent", "1234567890128"}, "svg",
            "9f24ece8f5247d4d8aa91b14ebd5d923aefebf474a9e577ff48d2b3d538c1f6f"},
        {{"--type", "human", "--bearer", "--height", "f", "--points", "11", "0011223344"}, "pdf",
            "e3878308f17785f78ad1b149aff216b3da08f3efa860b7036737d744f83ac14a"},
    };
    QTemporaryDir folder;
    for (const Made& made : kMade) {
        const QString file = folder.filePath(QStringLiteral("code.") + QLatin1String(made.suffix));
        ASSERT_EQ(encode(QStringList {"--export", file} + made.arguments).status, 0);
        QFile in(file);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(QCryptographicHash::hash(in.readAll(), QCryptographicHash::Sha256).toHex().toStdString(), made.sha256)
            << made.arguments.join(u' ').toStdString() << " " << made.suffix;
    }
}

struct SheetCase {
    const char* name;
    const char* stock;
    QStringList options;
    int dpi;
    int reduction;
};

const SheetCase kSheets[] = {
    {"5160_203dpi", "5160", {}, 203, 0},
    {"5160_300dpi_human_bearer", "5160", {"--type", "human", "--bearer"}, 300, 0},
    {"5160_600dpi_itf14", "5160", {"--type", "itf14"}, 600, 0},
    {"5163_203dpi_itf14_box_reduced", "5163", {"--type", "itf14", "--bearer"}, 203, 1},
    {"5163_300dpi_human", "5163", {"--type", "human", "--height", "c"}, 300, 0},
    {"5163_600dpi_reduced", "5163", {}, 600, 2},
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

// Codes of 6 to 14 digits, or 13 for ITF-14, none alike.
QStringList sheetCodes(int count, bool itf14)
{
    QStringList codes;
    for (int i = 0; i < count; ++i) {
        QString code;
        const int length = itf14 ? 13 : 6 + 2 * (i % 5);
        for (int k = 0; k < length; ++k)
            code += QChar(u'0' + (i * 3 + k * 7 + 1 + k * k * i) % 10);
        codes << code;
    }
    return codes;
}

class DotGridSheet : public ::testing::TestWithParam<SheetCase> { };

// A full sheet: every label's code, at the size fitted to it, on the dots.
TEST_P(DotGridSheet, EveryLabelKeepsToTheDots)
{
    const SheetCase& c = GetParam();
    const LabelSheet& stock = *FindLabelSheet(c.stock);
    QTemporaryDir folder;
    const QStringList codes = sheetCodes(stock.labelsPerSheet(), c.options.contains("itf14"));
    QFile list(folder.filePath("codes.txt"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write((codes.join(u'\n') + u'\n').toUtf8());
    list.close();
    const QString pdf = folder.filePath("sheet.pdf");
    QStringList arguments = c.options;
    arguments << "--dpi" << QString::number(c.dpi) << "--bar-reduction" << QString::number(c.reduction);
    const Outcome run = encode(arguments << "--labels" << c.stock << "--sheet" << pdf << "--batch" << list.fileName());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    std::string told;
    const std::vector<PlannedDots> plans = toldDotPlans(run.err, c.dpi, c.reduction, told);
    EXPECT_EQ(told, "");

    for (Rasteriser by : {Rasteriser::Ghostscript, Rasteriser::Poppler}) {
        SCOPED_TRACE(nameOf(by));
        const std::vector<QImage> pages = rasterise(pdf, by, c.dpi);
        ASSERT_EQ(pages.size(), 1u);
        for (int slot = 0; slot < codes.size(); ++slot) {
            const LabelBox box = LabelPosition(stock, slot);
            const auto dots = [&](int twips) { return int(std::lround(twips * c.dpi / 1440.0)); };
            const QRect label(dots(box.left), dots(box.top), dots(stock.labelWidth), dots(stock.labelHeight));
            SCOPED_TRACE("label " + std::to_string(slot + 1) + ", " + codes[slot].toStdString());
            EXPECT_EQ(checkElementWidths(measureElements(pages.front(), label), plans), "");
            EXPECT_EQ(checkReaders(pages.front(), label, digitsFor(codes[slot], c.options)), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DotGridSheet, ::testing::ValuesIn(kSheets), [](const auto& info) { return std::string(info.param.name); });

struct SampleCase {
    const char* name;
    QStringList options;
    const char* data;
    int dpi;
    int reduction;
};

const SampleCase kSamples[] = {
    {"203dpi_human_bearer", {"--type", "human", "--bearer"}, "86420864", 203, 0},
    {"300dpi_itf14_box", {"--type", "itf14", "--bearer"}, "0095011015300", 300, 0},
    {"600dpi_tallest_reduced", {"--height", "f"}, "1357913579", 600, 2},
};

void PrintTo(const SampleCase& c, std::ostream* os) { *os << c.name; }

class DotGridSample : public ::testing::TestWithParam<SampleCase> { };

// The six sizes of the sample page, each on the dots at its own plan. Each
// sample reaches from its label ("16 points:") down to the next one's.
TEST_P(DotGridSample, EverySizeKeepsToTheDots)
{
    const SampleCase& c = GetParam();
    QTemporaryDir folder;
    const QString pdf = folder.filePath("sample.pdf");
    QStringList arguments = c.options;
    arguments << "--dpi" << QString::number(c.dpi) << "--bar-reduction" << QString::number(c.reduction);
    const Outcome run = encode(arguments << "--sample" << pdf << c.data);
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    std::string told;
    EXPECT_EQ(toldDotPlans(run.err, c.dpi, c.reduction, told).size(), 6u);
    EXPECT_EQ(told, "");

    QList<PdfWord> labels;
    for (const PdfWord& word : pdfWords(pdf)) {
        if (word.text == u"points:")
            labels.append(word);
    }
    ASSERT_EQ(labels.size(), 6);
    const int barcodeEdge = 15 * (c.dpi / 10) - 2;
    const std::string digits = digitsFor(QString::fromLatin1(c.data), c.options);
    for (Rasteriser by : {Rasteriser::Ghostscript, Rasteriser::Poppler}) {
        SCOPED_TRACE(nameOf(by));
        const std::vector<QImage> pages = rasterise(pdf, by, c.dpi);
        ASSERT_EQ(int(pages.size()), labels.last().page);
        for (qsizetype i = 0; i < labels.size(); ++i) {
            const QImage& page = pages[std::size_t(labels[i].page - 1)];
            const int top = int(labels[i].box.top() * c.dpi / 72) - 4;
            const bool last = i + 1 == labels.size() || labels[i + 1].page != labels[i].page;
            const int bottom = last ? page.height() : int(labels[i + 1].box.top() * c.dpi / 72) - 4;
            const QRect sample(barcodeEdge, top, page.width() - barcodeEdge, bottom - top);
            const int points = 16 + 4 * int(i);
            SCOPED_TRACE(std::to_string(points) + " points");
            EXPECT_EQ(checkElementWidths(measureElements(page, sample), {plannedDots(points, c.dpi, c.reduction)}), "");
            EXPECT_EQ(checkReaders(page, sample, digits), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DotGridSample, ::testing::ValuesIn(kSamples), [](const auto& info) { return std::string(info.param.name); });

struct Refusal {
    const char* name;
    QStringList arguments;  // FILE stands for the PDF it must not write
    const char* says;
};

// At 203 dpi 12 and 13 points have a narrow bar of 2 dots, 16 points of 3.
// On a 5167 label the 8 digits fit at 21 points (3 dots, one left by the
// reduction), the 14 only at 13: the sheet is stopped halfway through.
const Refusal kRefusals[] = {
    {"labels_reduction_takes_the_narrow_bar",
        {"--labels", "5160", "--sheet", "FILE", "--points", "12", "--dpi", "203", "--bar-reduction", "2", "24681357"},
        "strivo-encode: at 12 points: a bar width reduction of 2 dots leaves nothing of the narrow bar, 2 dots at 203 "
        "dpi\n"},
    {"fitted_labels_reduction_takes_the_narrow_bar",
        {"--labels", "5167", "--sheet", "FILE", "--dpi", "203", "--bar-reduction", "2", "24681357", "12345678901234"},
        "strivo-encode: at 13 points: a bar width reduction of 2 dots leaves nothing of the narrow bar, 2 dots at 203 "
        "dpi\n"},
    {"sample_reduction_takes_the_narrow_bar", {"--sample", "FILE", "--dpi", "203", "--bar-reduction", "3", "24681357"},
        "strivo-encode: at 16 points: a bar width reduction of 3 dots leaves nothing of the narrow bar, 3 dots at 203 "
        "dpi\n"},
};

void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class DotGridRefusal : public ::testing::TestWithParam<Refusal> { };

// The error is the command's last word, and nothing is put in place.
TEST_P(DotGridRefusal, NamesTheSizeAndWritesNothing)
{
    const Refusal& c = GetParam();
    QTemporaryDir folder;
    const QString file = folder.filePath("out.pdf");
    QStringList arguments = c.arguments;
    arguments.replace(arguments.indexOf("FILE"), file);
    const Outcome run = encode(arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.endsWith(QString::fromLatin1(c.says))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, DotGridRefusal, ::testing::ValuesIn(kRefusals),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
