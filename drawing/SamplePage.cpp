/*
 * Lays out and renders the barcode sample page. SampleContentFor gathers what the page shows.
 * SamplePageLayout turns that content, together with per-size heights and widths measured on the
 * device or taken from the dot painters, into a flat list of SampleRun texts, each tagged with its
 * page. PaintSamplePage draws the list in order and starts a new page whenever a run's page
 * changes, so the runs must come in page order. WriteSamplePagePdf chains these steps into an
 * in-memory PDF and writes the file only after that.
 */
#include "drawing/SamplePage.h"

#include "drawing/AtomicFile.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/DotBarcode.h"
#include "encoding/FontSelection.h"
#include "messages/WriteError.h"
#include "product/Vendor.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

const QString kArial = QStringLiteral("Arial");
constexpr int kLabelPoints = 10;  // "16 points:" and the like

}  // namespace

SampleContent SampleContentFor(const QString& input, const QString& encoded, const BarcodeOptions& options)
{
    SampleContent content;
    content.input = input;
    content.encoded = encoded;
    content.family = QString::fromStdString(SelectFontFamily(options));
    content.humanReadable = options.kind == BarcodeKind::HumanReadable;
    content.itf14 = options.kind == BarcodeKind::Itf14;
    content.bearer = options.bearer;
    content.checksum = options.checksum;
    // tallest adds one line to the spacing between every pair of samples in the layout.
    content.tallest = options.height == HeightLetter::F;
    return content;
}

QString SampleTypeText(const SampleContent& c)
{
    QString type;
    if (c.itf14)
        type = c.bearer ? QStringLiteral("ITF-14 with closed box") : QStringLiteral("ITF-14");
    else if (c.bearer)
        type = c.checksum ? QStringLiteral("Strivo, with bearer bars and checksum")
                          : QStringLiteral("Strivo, with bearer bars");
    else
        type = c.checksum ? QStringLiteral("Strivo, with checksum") : QStringLiteral("Strivo");
    // ITF-14 never gets the human readable suffix, whatever that flag holds.
    if (c.humanReadable && !c.itf14)
        type += QStringLiteral(", human readable");
    return type;
}

SampleHeights MeasureSampleHeights(const QString& family, const QPaintDevice& device)
{
    const auto height = [&](const QFont& font) {
        const QFontMetricsF metrics(font, &device);
        // Rounds up to whole device pixels, so a font 12.3 pixels tall counts as 13.
        return int(std::ceil(metrics.ascent() + metrics.descent()));
    };
    const int label = height(QFont(kArial, kLabelPoints));
    SampleHeights heights {};
    for (std::size_t i = 0; i < heights.size(); ++i)
        heights[i] = std::max(label, height(barcodeFont(family, kSampleSizes[i])));
    return heights;
}

SampleWidths MeasureSampleWidths(const QString& family, const QString& text, const QPaintDevice& device)
{
    SampleWidths widths {};
    for (std::size_t i = 0; i < widths.size(); ++i) {
        const QFontMetricsF metrics(barcodeFont(family, kSampleSizes[i]), &device);
        // The larger of the advance and the bounding box's right edge, so ink overhanging past the
        // advance still counts.
        widths[i] = int(std::ceil(std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right())));
    }
    return widths;
}

QList<SampleRun> SamplePageLayout(const SampleContent& c, int dpiX, int dpiY, int pageHeight,
    const SampleHeights& heights, int pageWidth, const SampleWidths& widths)
{
    // h is 12 points in device pixels, 50 at 300 dpi; p is then (300 - 1) / 5 = 59.
    const int h = int(std::lround(12.0 * dpiY / 72.0));
    const int p = (6 * h - 1) / 5;  // 1.2h rounded down, one less when it is whole
    // u is a tenth of an inch, 30 pixels at 300 dpi, so labels start at 150 and barcodes at 450.
    const int u = dpiX / 10;
    const int left = 5 * u;
    const int barcodeEdge = 15 * u;

    QList<SampleRun> header;
    const auto line = [&](int n, int size, const QString& text) {
        // Header lines sit at multiples of the line pitch p on page 0; later pages receive copies
        // of them.
        header.append({kArial, false, size, QPoint(left, n * p), text, 0});
    };
    line(2, 24, QString::fromUtf8(kVendorName));
    line(4, 14, QStringLiteral("%1, %2").arg(QString::fromUtf8(kVendorStreet), QString::fromUtf8(kVendorTown)));
    line(5, 12,
        QStringLiteral("Telephone %1   Fax %2")
            .arg(QString::fromUtf8(kVendorTelephone), QString::fromUtf8(kVendorFax)));
    line(6, 12, QString::fromUtf8(kVendorWeb));
    line(8, 12, QStringLiteral("Strivo is a high density numeric bar code. It can only encode numbers, and "));
    line(9, 12, QStringLiteral("your data must have an even number of digits. ITF-14 is a variant of strivo."));

    int info = 14;
    if (c.itf14) {
        line(14, 12,
            QStringLiteral("ITF-14 encodes your UPC or EAN (GTIN) number and is used on cartons, "
                           "cases, and pallets. It is"));
        line(15, 12, QStringLiteral("not used at the retail point of sale."));
        info = 17;
    }
    line(info, 12, QStringLiteral("Font name: ") + c.family);
    line(info + 1, 12, QStringLiteral("Bar code data: ") + c.input);
    line(info + 2, 12, QStringLiteral("Data encoding: ") + c.encoded);
    line(info + 3, 12, QStringLiteral("Bar code type: ") + SampleTypeText(c));

    QList<SampleRun> runs = header;
    // The last description line is info + 3, so one blank line separates it from the first sample.
    const int first = (info + 5) * p;
    // The ITF-14 families keep GS1's bar heights, two to four times their
    // size, which no line advance here holds: overlapping samples do not scan.
    const int gap = dpiY / 10;
    // With no page width given (0 or less), every sample fits; otherwise the barcode must end at
    // least a left margin's width from the right edge.
    const auto fits = [&](std::size_t i) { return pageWidth <= 0 || barcodeEdge + widths[i] <= pageWidth - left; };
    int y = first;
    int page = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
        if (i > 0) {
            // Samples 1 to 5 sit 2, 2, 3, 3 and 4 lines below the one before, plus one line each
            // at height F; at 300 dpi sample 3 is 3 * 59 = 177 pixels down.
            const int advance = (2 + int(i - 1) / 2 + (c.tallest ? 1 : 0)) * p;
            // A left-out sample shows only its label, so its measured height is ignored.
            const int previous = fits(i - 1) ? heights[i - 1] : 0;
            // When the previous sample reaches past the line advance, the next one starts a tenth
            // of an inch below that sample's bottom instead.
            y += previous > advance ? previous + gap : advance;
        }
        // A new page starts only for a sample that fits the width, overruns the bottom, and is not
        // already first on its page. A too-wide note therefore never starts a page, and an
        // over-tall sample is placed at the top regardless.
        if (fits(i) && y + heights[i] > pageHeight && y > first) {
            ++page;
            // Each header run is copied and given the new page number; header itself stays on page
            // 0.
            for (SampleRun run : header) {
                run.page = page;
                runs.append(run);
            }
            y = first;
        }
        const int size = kSampleSizes[i];
        runs.append({kArial, false, kLabelPoints, QPoint(left, y), QStringLiteral("%1 points:").arg(size), page});
        if (fits(i))
            runs.append({c.family, true, size, QPoint(barcodeEdge, y), c.encoded, page});
        else
            runs.append(
                {kArial, false, kLabelPoints, QPoint(barcodeEdge, y), QLatin1String(kSampleTooWide), page, size});
    }
    return runs;
}

QList<int> SamplesLeftOut(const QList<SampleRun>& runs)
{
    QList<int> sizes;
    for (const SampleRun& run : runs) {
        // leftOut 0 marks a kept sample. Each size is listed once, in run order, which follows
        // kSampleSizes.
        if (run.leftOut && !sizes.contains(run.leftOut))
            sizes.append(run.leftOut);
    }
    return sizes;
}

QString NoSampleFitsText()
{
    return QCoreApplication::translate("SamplePrint", "The bar code is too long for the page at every sample size.");
}

QList<SampleRun> SamplePageLayout(const SampleContent& content, const QPaintDevice& device, DotBarcodes* dots)
{
    SampleHeights heights = MeasureSampleHeights(content.family, device);
    SampleWidths widths = MeasureSampleWidths(content.family, content.encoded, device);
    // With no dots, the loop ends at once and the font measurements stand.
    for (std::size_t i = 0; dots && i < heights.size(); ++i) {
        if (const DotBarcodePainter* painter = dots->at(kSampleSizes[i])) {
            // The dot painter can only raise the height, but it replaces the width, since it draws
            // the barcode in place of the font.
            heights[i] = std::max(heights[i], painter->ascent() + painter->descent());
            widths[i] = painter->advance(content.encoded) + painter->overhang(content.encoded);
        }
    }
    return SamplePageLayout(
        content, device.logicalDpiX(), device.logicalDpiY(), device.height(), heights, device.width(), widths);
}

bool PaintSamplePage(QPainter& painter, const QList<SampleRun>& runs, DotBarcodes* dots)
{
    painter.setPen(Qt::black);
    int page = 0;
    for (const SampleRun& run : runs) {
        // Each change of page number starts exactly one new page of the device.
        if (run.page != page) {
            // Only a paged device such as a printer or PDF writer can start a page; any other
            // device fails here.
            auto* paged = dynamic_cast<QPagedPaintDevice*>(painter.device());
            if (!paged || !paged->newPage())
                return false;
            page = run.page;
        }
        if (run.barcode && dots) {
            const DotBarcodePainter* barcode = dots->at(run.pointSize);
            if (!barcode)
                return false;
            // The painter is given the top plus its ascent, in the same way the text below gets
            // its baseline.
            barcode->paint(painter, run.topLeft + QPoint(0, barcode->ascent()), run.text);
            continue;
        }
        const QFont font = run.barcode ? barcodeFont(run.family, run.pointSize) : QFont(run.family, run.pointSize);
        painter.setFont(font);
        const QFontMetricsF metrics(font, painter.device());
        // drawText places text by its baseline, so adding the ascent puts the text's top at the
        // run's point.
        painter.drawText(QPointF(run.topLeft.x(), run.topLeft.y() + metrics.ascent()), run.text);
    }
    return true;
}

QString WriteSamplePagePdf(const QString& path, const SampleContent& content, const SamplePdf& pdfSetup,
    DotBarcodes* dots, QList<int>* leftOut)
{
    // The PDF is built in memory first, so a failure leaves any existing file untouched.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPdfVersion(pdfSetup.version);
        writer.setResolution(pdfSetup.resolution);
        writer.setPageLayout(pdfSetup.layout);
        writer.setTitle(pdfSetup.title);
        writer.setCreator(pdfSetup.creator);
        QPainter painter;
        if (!painter.begin(&writer))
            return WriteError(path, QCoreApplication::translate("WriteError", "the PDF could not be started"));
        // The layout is measured on the writer itself, so resolution and page size match what gets
        // painted.
        const QList<SampleRun> runs = SamplePageLayout(content, writer, dots);
        const QList<int> tooWide = SamplesLeftOut(runs);
        if (leftOut)
            *leftOut = tooWide;
        // When every size is too wide, nothing is painted or written; the plain reason is returned
        // instead of a file error.
        if (tooWide.size() == qsizetype(std::size(kSampleSizes))) {
            painter.end();
            return NoSampleFitsText();
        }
        const bool painted = PaintSamplePage(painter, runs, dots);
        painter.end();
        if (!painted)
            return WriteError(path, QCoreApplication::translate("WriteError", "the PDF could not take another page"));
    }
    // A PDF ends with its end-of-file marker and a line end.
    if (!pdf.data().trimmed().endsWith("%%EOF"))
        return WriteError(path, QCoreApplication::translate("WriteError", "the PDF is incomplete"));
    AtomicFile file(path);
    // The file is committed only after the full buffer has been written.
    if (!file.open() || file.write(pdf.data()) != pdf.size() || !file.commit(true))
        return file.error();
    // An empty string means success.
    return {};
}
