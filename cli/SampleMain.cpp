// strivo-sample: makes the sample page PDF for strivo-encode --sample.
// Arguments: PDF PAPER FAMILY INPUT ENCODED FLAGS, FLAGS being five 0/1
// characters: human readable, ITF-14, bearer, checksum, height F.

#include "output/BarcodeFonts.h"
#include "output/SamplePage.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <cstdio>

int main(int argc, char* argv[])
{
    // A command-line tool: no display needed, none used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 7 || args[6].size() != 5) {
        std::fputs("strivo-sample: run by strivo-encode --sample\n", stderr);
        return 2;
    }
    loadBarcodeFonts();

    SampleContent content;
    content.family = args[3];
    content.input = args[4];
    content.encoded = args[5];
    const QString flags = args[6];
    content.humanReadable = flags[0] == u'1';
    content.itf14 = flags[1] == u'1';
    content.bearer = flags[2] == u'1';
    content.checksum = flags[3] == u'1';
    content.tallest = flags[4] == u'1';

    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(1200);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(args[1]);
    printer.setPageSize(QPageSize(args[2] == QStringLiteral("a4") ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (!PrintSamplePage(printer, content)) {
        std::fprintf(stderr, "strivo-encode: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
