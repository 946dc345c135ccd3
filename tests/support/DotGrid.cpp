/*
 * Rasterises printed files with Ghostscript or pdftoppm at a printer's resolution and measures the
 * bar and space widths of a code in the image. checkElementWidths compares those widths with dot
 * plans worked out afresh by plannedDots, which toldDotPlans also uses to check what the command
 * reported on standard error, and checkReaders decodes the same region with ZXing and zbar.
 */
#include "DotGrid.h"

#include "BarcodeImages.h"
#include "ScanLine.h"

#include <QDir>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

// Space-separated and ascending, since the values come from a set; empty for an empty set.
std::string listOf(const std::set<int>& values)
{
    std::string list;
    for (int value : values) {
        if (!list.empty())
            list += ' ';
        list += std::to_string(value);
    }
    return list;
}

}  // namespace

const char* nameOf(Rasteriser by) { return by == Rasteriser::Ghostscript ? "gs" : "pdftoppm"; }

std::vector<QImage> rasterise(const QString& file, Rasteriser by, int dpi)
{
    QTemporaryDir folder;
    const QString resolution = QString::number(dpi);
    QProcess process;
    if (by == Rasteriser::Ghostscript) {
        // EPSCrop trims an EPS to its bounding box, and alpha bits of 1 turn off smoothing of
        // graphics and text.
        process.start("gs",
            {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-dEPSCrop", "-sDEVICE=pnggray", "-r" + resolution,
                "-dGraphicsAlphaBits=1", "-dTextAlphaBits=1", "-sOutputFile=" + folder.filePath("page-%d.png"), file});
    } else {
        process.start("pdftoppm",
            {"-r", resolution, "-aa", "no", "-aaVector", "no", "-gray", "-png", file, folder.filePath("page")});
    }
    std::vector<QImage> pages;
    // Five minutes at most; a timeout, a failed start or a non-zero exit yields no pages. The
    // images are read into memory before the temporary folder goes away at return.
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        return pages;
    const QStringList names = QDir(folder.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        QImageReader reader(folder.filePath(name));
        reader.setAllocationLimit(1024);  // MB: a letter page at 600 dpi passes the default
        pages.push_back(reader.read().convertToFormat(QImage::Format_Grayscale8));
    }
    return pages;
}

PlannedDots plannedDots(int points, int dpi, int reduction)
{
    // Example: 16 points at 203 dpi is 45.1 dots an em, a seventeenth of it 2.65, so narrow is 3;
    // wide is 2.5 times 3 rounded to 8, within the clamp of 7 to 9. At 2 dots narrow, wide is 5.
    const int narrow = std::max(2, int(std::lround(points * dpi / 72.0 / 17)));
    const int wide = std::clamp(int(std::lround(2.5 * narrow)), int(std::ceil(2.25 * narrow)), 3 * narrow);
    return {narrow, wide, reduction};
}

// Every scan line through the bars of the code in the region: the rows that
// cross at least nine tenths of the most dark runs any row there crosses
// (the digits and the bearers cross fewer; a row where two bars ran together
// would not).
ElementWidths measureElements(const QImage& grey, const QRect& region)
{
    std::vector<ScanLine> lines;
    for (int y = region.top(); y <= region.bottom(); ++y)
        lines.push_back(scanLine(grey, y, region.left(), region.right() + 1));
    ElementWidths widths;
    std::size_t most = 0;
    for (const ScanLine& line : lines)
        most = std::max(most, line.bars.size());
    for (const ScanLine& line : lines) {
        // With most at 40, only rows crossing 36 or more dark runs are kept; when no row crosses
        // seven runs, none qualifies.
        if (most < 7 || line.bars.size() * 10 < most * 9)
            continue;
        ++widths.lines;
        const ScanLine symbol = symbolOn(line);
        widths.bars.insert(symbol.bars.begin(), symbol.bars.end());
        widths.spaces.insert(symbol.spaces.begin(), symbol.spaces.end());
    }
    return widths;
}

// Bars of exactly two widths, narrow and wide less the reduction, spaces of
// the same two plus it, and the ratio within 2.25 to 3.0 (GS1's range for
// ITF-14).
std::string checkElementWidths(const ElementWidths& widths, const std::vector<PlannedDots>& plans)
{
    // Fewer than eight qualifying rows fail before any plan is compared.
    if (widths.lines < 8)
        return "only " + std::to_string(widths.lines) + " scan lines through the bars";
    for (const PlannedDots& p : plans) {
        const double ratio = double(p.wide) / p.narrow;
        // The widths must match exactly: plan 3/8 with reduction 1 wants bars {2, 7} and spaces
        // {4, 9}, and any third width fails; the first plan that matches ends the check.
        if (widths.bars == std::set {p.narrow - p.reduction, p.wide - p.reduction}
            && widths.spaces == std::set {p.narrow + p.reduction, p.wide + p.reduction} && ratio >= 2.25
            && ratio <= 3.0)
            return {};
    }
    std::string planned;
    for (const PlannedDots& p : plans) {
        planned += ' ';
        planned += std::to_string(p.narrow);
        planned += '/';
        planned += std::to_string(p.wide);
        planned += '-';
        planned += std::to_string(p.reduction);
    }
    return "bars " + listOf(widths.bars) + ", spaces " + listOf(widths.spaces) + " on " + std::to_string(widths.lines)
        + " lines; planned narrow/wide-reduction" + planned;
}

std::string checkReaders(const QImage& grey, const QRect& region, const std::string& digits)
{
    // A 20-pixel white border on every side of the copied region gives both readers a quiet zone.
    QImage cut(region.size() + QSize(40, 40), QImage::Format_Grayscale8);
    cut.fill(255);
    for (int y = 0; y < region.height(); ++y) {
        std::copy_n(grey.constScanLine(region.top() + y) + region.left(), region.width(), cut.scanLine(y + 20) + 20);
    }
    const std::vector<std::string> zxing = readWithZXing(cut);
    const std::vector<std::string> zbar = readWithZbar(cut, int(digits.size()));
    std::string problem;
    // Each reader must return exactly these digits among its results; both failures can appear in
    // one message.
    if (std::find(zxing.begin(), zxing.end(), digits) == zxing.end())
        problem += "ZXing did not read " + digits + "; ";
    if (std::find(zbar.begin(), zbar.end(), digits) == zbar.end())
        problem += "zbar did not read " + digits + "; ";
    return problem;
}

std::vector<PlannedDots> toldDotPlans(const QString& err, int dpi, int reduction, std::string& problem)
{
    // Compiled once; multiline, so each line of standard error can match on its own.
    static const QRegularExpression told(
        QStringLiteral("^strivo-encode: at (\\d+) dpi, (\\d+) points: narrow (\\d+) dots \\([0-9.]+ mm\\), wide (\\d+) "
                       "dots, wide:narrow [0-9.]+(, bars (\\d+) dots? narrower and spaces \\d+ dots? wider)?$"),
        QRegularExpression::MultilineOption);
    std::vector<PlannedDots> plans;
    for (auto it = told.globalMatch(err); it.hasNext();) {
        const QRegularExpressionMatch line = it.next();
        const PlannedDots expected = plannedDots(line.captured(2).toInt(), dpi, reduction);
        // Group 6 is empty when the line tells no reduction, and toInt() then gives 0.
        const PlannedDots plan {line.captured(3).toInt(), line.captured(4).toInt(), line.captured(6).toInt()};
        if (line.captured(1).toInt() != dpi || plan.narrow != expected.narrow || plan.wide != expected.wide
            || plan.reduction != reduction)
            problem += "told " + line.captured(0).toStdString() + "; ";
        // The plan worked out afresh is kept even when the told one differs, so widths are checked
        // against what should have been planned.
        plans.push_back(expected);
    }
    // No matching line at all is a problem that quotes the whole output.
    if (plans.empty())
        problem += "no plan told in: " + err.toStdString();
    return plans;
}
