/*
 * Builds and prints a one-page sample sheet for a barcode. SamplePageLayout turns the main
 * window's content into text runs placed in pixels for one device resolution, and PaintSamplePage
 * draws those runs. PrintSamplePage sends the page either straight to a printer or, for a printer
 * that prints to a PDF file, through an in-memory PDF that is written out only once it ends
 * properly. Positions depend on the dpi, so the layout must be computed for the same device it is
 * painted on.
 */
#include "output/SamplePage.h"

#include "output/AtomicFile.h"
#include "output/BarcodeFonts.h"
#include "platform/Vendor.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <cmath>

namespace {

const QString kArial = QStringLiteral("Arial");

}  // namespace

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
    // ITF-14 never gets the human-readable suffix, and its text ignores checksum.
    if (c.humanReadable && !c.itf14)
        type += QStringLiteral(", human readable");
    return type;
}

QList<SampleRun> SamplePageLayout(const SampleContent& c, int dpiX, int dpiY)
{
    // h is 12 points in device pixels and p is the row pitch. At 300 dpi h is 50 and p is 299/5 =
    // 59. At 96 dpi h is 16 and p is 95/5 = 19.
    const int h = int(std::lround(12.0 * dpiY / 72.0));
    const int p = (6 * h - 1) / 5;  // 1.2h rounded down, one less when it is whole
    // u is a tenth of an inch. At 300 dpi u is 30, text starts at 150 and barcodes at 450.
    const int u = dpiX / 10;
    const int left = 5 * u;
    const int barcodeEdge = 15 * u;

    QList<SampleRun> runs;
    // Row n sits at y = n*p, so runs given the same n share a row, like each size label and its
    // barcode.
    const auto line = [&](int n, const QString& family, int size, const QString& text, int x,
                          bool barcode = false) {
        runs.append({family, barcode, size, QPoint(x, n * p), text});
    };
    line(2, kArial, 24, QString::fromUtf8(kVendorName), left);
    line(4, kArial, 14, QString::fromUtf8(kVendorAddress), left);
    line(5, kArial, 12, QString::fromUtf8(kVendorPhone), left);
    line(6, kArial, 12, QString::fromUtf8(kVendorWeb), left);
    line(8, kArial, 12,
         QStringLiteral("Strivo is a high density numeric bar code. It can only encode numbers, and "),
         left);
    line(9, kArial, 12,
         QStringLiteral("your data must have an even number of digits. ITF-14 is a variant of strivo."),
         left);

    // The info block moves down three rows when the two ITF-14 lines take rows 14 and 15.
    int info = 14;
    if (c.itf14) {
        line(14, kArial, 12,
             QStringLiteral("ITF-14 encodes your UPC or EAN (GTIN) number and is used on cartons, "
                            "cases, and pallets. It is"),
             left);
        line(15, kArial, 12, QStringLiteral("not used at the retail point of sale."), left);
        info = 17;
    }
    line(info, kArial, 12, QStringLiteral("Font name: ") + c.family, left);
    line(info + 1, kArial, 12, QStringLiteral("Bar code data: ") + c.input, left);
    line(info + 2, kArial, 12, QStringLiteral("Data encoding: ") + c.encoded, left);
    line(info + 3, kArial, 12, QStringLiteral("Bar code type: ") + SampleTypeText(c), left);

    int n = info + 5;
    for (int i = 0; i < 6; ++i) {
        const int size = kSampleSizes[i];
        line(n, kArial, 10, QStringLiteral("%1 points:").arg(size), left);
        line(n, c.family, size, c.encoded, barcodeEdge, true);
        // The gap grows with size: 2 rows for the first two samples, 3 for the next two, 4 for the
        // last two, plus one each when tallest. Without ITF-14 and without tallest, the rows are
        // 19, 21, 23, 26, 29 and 33.
        n += 2 + i / 2 + (c.tallest ? 1 : 0);
    }
    return runs;
}

void PaintSamplePage(QPainter& painter, const QList<SampleRun>& runs)
{
    painter.setPen(Qt::black);
    for (const SampleRun& run : runs) {
        const QFont font = run.barcode ? barcodeFont(run.family, run.pointSize)
                                       : QFont(run.family, run.pointSize);
        painter.setFont(font);
        // The metrics are taken on the painter's device so the ascent is in its pixels. drawText
        // places text by its baseline, so adding the ascent puts the top of the text at topLeft.
        const QFontMetricsF metrics(font, painter.device());
        painter.drawText(QPointF(run.topLeft.x(), run.topLeft.y() + metrics.ascent()), run.text);
    }
}

namespace {

// The page as a PDF file: made in memory with the printer's page layout and
// resolution, checked to be whole, then put in place of the file.
QString printToPdfFile(const QPrinter& printer, const SampleContent& content, const QString& path)
{
    // The PDF is built in memory so that a failed or cut-off page never reaches the file on disk.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        // The writer copies the printer's settings so the file matches what the print dialog
        // chose; docName is already empty here.
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        QPainter painter;
        if (!painter.begin(&writer))
            return QStringLiteral("Unable to write to %1: the PDF could not be started").arg(path);
        // The layout uses the writer's own logical dpi, which follows the resolution set above.
        PaintSamplePage(painter, SamplePageLayout(content, writer.logicalDpiX(), writer.logicalDpiY()));
        painter.end();
    }
    // A PDF ends with its end-of-file marker and a line end.
    if (!pdf.data().trimmed().endsWith("%%EOF"))
        return QStringLiteral("Unable to write to %1: the PDF is incomplete").arg(path);
    AtomicFile file(path);
    // Only a successful open, a full write and a commit leave no error; otherwise AtomicFile's
    // message is returned.
    if (!file.open() || file.write(pdf.data()) != pdf.size() || !file.commit(true))
        return file.error();
    return {};
}

}  // namespace

bool PrintSamplePage(QPrinter& printer, const SampleContent& content, QString* error)
{
    // Clearing the name empties the job title, and the PDF title that printToPdfFile copies from
    // it.
    printer.setDocName(QString());
    QString failure;
    // The in-memory PDF is used only when the printer writes PDF to a named file; every other case
    // paints on the printer itself.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        failure = printToPdfFile(printer, content, printer.outputFileName());
    } else {
        QPainter painter;
        bool printed = painter.begin(&printer);
        if (printed) {
            PaintSamplePage(painter, SamplePageLayout(content, printer.logicalDpiX(), printer.logicalDpiY()));
            // A failing end() counts as a failed print, as does a failing begin().
            printed = painter.end();
        }
        if (!printed)
            failure = QStringLiteral("The sample page could not be printed on %1.").arg(printer.printerName());
    }
    // An empty message is written on success too, so the caller's older text is cleared.
    if (error)
        *error = failure;
    return failure.isEmpty();
}
