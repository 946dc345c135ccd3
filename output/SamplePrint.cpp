/*
 * Prints the sample pages, with optional dot barcodes. A printer that writes PDF to a file goes
 * through WriteSamplePagePdf with the printer's page layout, resolution, version, title and
 * creator. Any other printer is painted directly after checking that at least one sample fits.
 */
#include "output/SamplePrint.h"

#include "drawing/SamplePage.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

bool PrintSamplePage(QPrinter& printer, const SampleContent& content, QString* error, DotBarcodes* dots)
{
    // This is cleared before SamplePdf copies docName, so the PDF's title is empty as well.
    printer.setDocName(QString());
    QString failure;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const SamplePdf pdf {
            printer.pageLayout(), printer.resolution(), printer.pdfVersion(), printer.docName(), printer.creator()};
        failure = WriteSamplePagePdf(printer.outputFileName(), content, pdf, dots);
    } else {
        const QList<SampleRun> runs = SamplePageLayout(content, printer, dots);
        // When every sample size is left out, nothing is printed and the no-fit text becomes the
        // error.
        if (SamplesLeftOut(runs).size() == qsizetype(std::size(kSampleSizes))) {
            failure = NoSampleFitsText();
        } else {
            QPainter painter;
            bool printed = painter.begin(&printer);
            if (printed) {
                printed = PaintSamplePage(painter, runs, dots);
                // end() runs even after a failed paint, and both must succeed.
                printed = painter.end() && printed;
            }
            if (!printed)
                failure = QCoreApplication::translate("SamplePrint", "The sample page could not be printed on %1.")
                              .arg(printer.printerName());
        }
    }
    if (error)
        *error = failure;
    return failure.isEmpty();
}
