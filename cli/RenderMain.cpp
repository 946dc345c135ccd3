// strivo-render: the sample pages, images and label sheets of strivo-encode
// (and its vector files when it cannot read the font file itself), which
// hands it its own command line.

#include "cli/EncodeRequest.h"
#include "cli/ExportJobs.h"
#include "cli/LabelSheets.h"
#include "cli/VerifyCommand.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/BarcodeImage.h"
#include "drawing/BarcodeVector.h"
#include "drawing/DotBarcode.h"
#include "drawing/FileName.h"
#include "drawing/SamplePage.h"
#include "encoding/FontSelection.h"
#include "formats/AtomicFileWriter.h"
#include "messages/WriteError.h"
#include "verify/ImageGrade.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPageSize>

#include <clocale>
#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Tells what the dots make of each size of the sample page; the error of a
// size the bar width reduction leaves no narrow bar, empty when there is none.
std::string announceSampleDots(DotBarcodes& dots)
{
    for (const int size : kSampleSizes) {
        QString error;
        const DotBarcodePainter* painter = dots.at(size, &error);
        if (!painter)
            return error.toStdString();
        ReportError(stderr,
            "at " + std::to_string(dots.dpi()) + " dpi, " + std::to_string(size)
                + " points: " + DescribeDotPlan(painter->plan()));
    }
    return {};
}

int makeSample(const Request& request)
{
    const EncodeResult result = EncodeBarcode(request.data[0], request.options);
    if (!result.ok())
        return ReportError(stderr, ErrorText(result));
    const SampleContent content = SampleContentFor(
        fromUtf8(request.data[0]), QString::fromStdU16String(result.barcode.fontString), request.options);

    // With --dpi the page is laid out in the printer's dots, as on that
    // printer, and each barcode drawn on them.
    std::optional<DotBarcodes> dots;
    if (request.dpiGiven) {
        std::optional<FontOutlines> font = BarcodeOutlines(content.family);
        if (!font)
            return ReportError(stderr, "the barcode font " + content.family.toStdString() + " could not be read");
        dots.emplace(std::move(*font), request.dpi, request.barReduction);
        if (const std::string error = announceSampleDots(*dots); !error.empty())
            return ReportError(stderr, error);
    }
    SamplePdf pdf;
    pdf.layout = QPageLayout(QPageSize(request.paper == "a4" ? QPageSize::A4 : QPageSize::Letter),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    if (dots)
        pdf.resolution = dots->dpi();
    QList<int> leftOut;
    const QString error =
        WriteSamplePagePdf(FileNameFromBytes(*request.sample), content, pdf, dots ? &*dots : nullptr, &leftOut);
    if (!error.isEmpty())
        return ReportError(stderr, error.toStdString());
    if (!leftOut.isEmpty()) {
        std::string sizes;
        for (qsizetype i = 0; i < leftOut.size(); ++i)
            sizes += (i == 0 ? "" : i + 1 == leftOut.size() ? " and " : ", ") + std::to_string(leftOut[i]);
        std::fprintf(stderr, "strivo-encode: warning: the bar code is too long for the page at %s points: %s\n",
            sizes.c_str(), leftOut.size() == 1 ? "that sample is left out" : "those samples are left out");
    }
    return 0;
}

// Makes each file of a batch, as an image or as vectors by its own
// extension. Safe to use from several threads.
class FileMaker {
public:
    explicit FileMaker(const Request& request)
        : m_request(request)
        , m_resolution(PrinterResolutionFor(request.dpi))
        , m_transparent(request.transparent)
        , m_vectors(IsVectorFormat(ExportFormatOf(request, *request.exportPattern).value_or(ImageFormat::Png)))
    {
        // Only what the batch's extension asks for: vectors need no font list.
        const QString family = QString::fromStdString(SelectFontFamily(request.options));
        if (m_vectors) {
            if (std::optional<FontOutlines> outlines = BarcodeOutlines(family))
                m_vector.emplace(std::move(*outlines), request.options.pointSize, ExportDotPlan(request));
        } else if (std::optional<FontOutlines> outlines = BarcodeOutlines(family)) {
            const DotPlanResult plan =
                PlanPrinterDots(request.options.pointSize, m_resolution.dpi, request.barReduction);
            if (plan.plan)
                m_raster.emplace(std::move(*outlines), request.options.pointSize, *plan.plan);
        }
    }

    // The error, empty when the file is written.
    QString make(const ExportJob& job)
    {
        if (const std::string error = ExportTypeError(job.path, m_vectors); !error.empty())
            return QString::fromStdString(error);
        const QString path = FileNameFromBytes(job.path);
        const ImageFormat format = *ExportFormatOf(m_request, job.path);
        if (m_vectors ? !m_vector : !m_raster)
            return WriteError(path, QCoreApplication::translate("WriteError", "the barcode font could not be read"));
        if (m_vectors)
            return WriteVectorFile(m_vector->render(job.fontString, format, m_transparent), path);
        const QImage image = m_raster->render(TrimmedForExport(QString::fromStdU16String(job.fontString)),
            m_resolution.left, m_resolution.top, m_resolution.bottom);
        return WriteBarcodeImage(image, path, format);
    }

private:
    const Request& m_request;
    std::optional<BarcodeRenderer> m_raster;
    std::optional<VectorRenderer> m_vector;
    const PrinterResolution& m_resolution;
    bool m_transparent;
    bool m_vectors;  // the batch's files are vector files
};

int makeImages(const Request& request)
{
    std::vector<ExportJob> jobs;
    std::vector<ItemError> errors;
    if (!CollectExportJobs(request, stdin, stderr, jobs, errors))
        return 1;
    FileMaker maker(request);
    // --verify-after grades each file as written, read back as any reader would.
    std::vector<GradedFile> grades(request.verify.after ? jobs.size() : 0);
    const int status = MakeExportFiles(jobs, std::move(errors), stderr, [&](const ExportJob& job) {
        std::string error = maker.make(job).toStdString();
        if (error.empty() && request.verify.after)
            grades[std::size_t(&job - jobs.data())] =
                GradeWrittenFile(request, job.path, job.digits, LoadGreyImage(job.path));
        return error;
    });
    return request.verify.after ? status | PrintGradedFiles(request, grades, stdout, stderr) : status;
}

// Qt's own remarks (XDG_RUNTIME_DIR not set under cron or ssh, an image
// plugin's notes) are not the command's to pass on: scripts read its
// standard error for its own messages.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "strivo-encode: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char* argv[])
{
    // Past the file size limit a write fails and is reported like a full
    // disk, instead of the signal killing the program halfway through a file.
    std::signal(SIGXFSZ, SIG_IGN);
    RemoveTemporariesOnSignals();
    qInstallMessageHandler(dropQtMessages);
    const ParsedRequest parsed = ParseEncodeRequest(argc, argv, stdout, stderr);
    if (!parsed.request)
        return parsed.exitCode;
    const Request& request = *parsed.request;
    if (!request.sample && !request.exportPattern && !request.labels && !request.verify.image) {
        std::fputs("strivo-render: run by strivo-encode --sample, --export, --labels or --verify\n", stderr);
        return 2;
    }
    // Images of a batch come and go by the thousand: keep their memory in the
    // process rather than mapping fresh pages for each one.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // A command-line tool: no display needed, none used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reading an image needs Qt's image plugins, not a display or fonts.
    if (request.verify.image)
        return VerifyImageFile(request, LoadGreyImage, stdout, stderr).value_or(1);
    QGuiApplication app(argc, argv);
    // Qt has set the C library's locale from the environment. What this
    // program prints is strivo-encode's output, which scripts read: the
    // system's reasons in English and decimals with a point, as there.
    std::setlocale(LC_ALL, "C");
    // Each family is loaded when first used: an export needs one of them.
    loadBarcodeFontsWhenUsed();
    try {
        if (request.labels)
            return MakeLabelSheets(request);
        return request.sample ? makeSample(request) : makeImages(request);
    } catch (const std::bad_alloc&) {
        return ReportError(stderr, kNotEnoughMemory);
    }
}
