// strivo-render: the sample pages and images of strivo-encode, which hands
// it its own command line.

#include "cli/EncodeRequest.h"
#include "cli/LabelSheets.h"
#include "encoding/FontSelection.h"
#include "output/BarcodeFonts.h"
#include "output/BarcodeImage.h"
#include "output/BarcodeVector.h"
#include "output/SamplePage.h"

#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <malloc.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

int makeSample(const Request& request)
{
    const EncodeResult result = EncodeBarcode(request.data[0], request.options);
    if (!result.ok())
        return ReportError(stderr, result.error);
    const SampleContent content = SampleContentFor(
        fromUtf8(request.data[0]), QString::fromStdU16String(result.barcode.fontString), request.options);

    QPrinter printer(QPrinter::HighResolution);
    printer.setResolution(1200);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(*request.sample));
    printer.setPageSize(QPageSize(request.paper == "a4" ? QPageSize::A4 : QPageSize::Letter));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QString error;
    if (!PrintSamplePage(printer, content, &error))
        return ReportError(stderr, error.toStdString());
    return 0;
}

struct ImageJob {
    std::size_t line = 0;  // 0 for a single DATA
    std::string path;
    QString fontString;
};

struct ItemError {
    std::size_t line;
    std::string text;
};

// Reads the batch as strivo-encode does: one item per line, CRLF or LF, the
// last line with or without its newline.
bool readJobs(const Request& request, std::vector<ImageJob>& jobs, std::vector<ItemError>& errors)
{
    std::FILE* file = OpenBatch(*request.batch, stdin, stderr);
    if (!file)
        return false;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    std::size_t line = 0;
    ssize_t length;
    while ((length = getline(&buffer, &capacity, file)) >= 0) {
        ++line;
        std::string_view item(buffer, std::size_t(length));
        const EncodeResult result = EncodeBarcode(item, request.options);
        if (!result.ok()) {
            errors.push_back({line, std::string(result.error)});
            continue;
        }
        jobs.push_back({line, ExportFileName(*request.exportPattern, line, result.barcode.digits),
            QString::fromStdU16String(result.barcode.fontString)});
    }
    const int readError = std::ferror(file) ? errno : 0;
    std::free(buffer);
    if (file != stdin)
        std::fclose(file);
    if (readError) {
        ReportFileError(stderr, "read", *request.batch, readError);
        return false;
    }
    return true;
}

// The jobs of the batch, or of the single DATA; false after reporting why
// there are none.
bool collectJobs(const Request& request, std::vector<ImageJob>& jobs, std::vector<ItemError>& errors)
{
    if (request.batch)
        return readJobs(request, jobs, errors);
    const EncodeResult result = EncodeBarcode(request.data[0], request.options);
    if (!result.ok()) {
        ReportError(stderr, result.error);
        return false;
    }
    jobs.push_back({0, *request.exportPattern, QString::fromStdU16String(result.barcode.fontString)});
    return true;
}

// Makes each file of a batch, as an image or as vectors by its own
// extension. Safe to use from several threads.
class FileMaker {
public:
    explicit FileMaker(const Request& request)
        : m_scale(ExportScaleFor(request.dpi))
        , m_transparent(request.transparent)
    {
        // Only what the batch's extension asks for: vectors need no font list.
        const QString family = QString::fromStdString(SelectFontFamily(request.options));
        if (IsVectorFormat(ImageFormatOfName(*request.exportPattern).value_or(ImageFormat::Png)))
            m_vector.emplace(family, request.options.pointSize);
        else
            m_raster.emplace(ExportFont(family, request.options.pointSize, request.dpi), request.dpi);
    }

    // The error, empty when the file is written.
    QString make(const ImageJob& job)
    {
        const QString path = QString::fromStdString(job.path);
        const std::optional<ImageFormat> format = ImageFormatForFileName(path);
        if (!format)
            return QStringLiteral("%1 does not end in .bmp, .gif, .jpg, .png, .svg, .eps or .pdf").arg(path);
        if (IsVectorFormat(*format) != m_vector.has_value())
            return QStringLiteral("%1 is not of the type of the other files").arg(path);
        if (m_vector)
            return WriteVectorFile(m_vector->render(job.fontString, *format, m_transparent), path);
        const QImage image =
            m_raster->render(TrimmedForExport(job.fontString), m_scale.left, m_scale.top, m_scale.bottom);
        return WriteBarcodeImage(image, path, *format);
    }

private:
    std::optional<BarcodeRenderer> m_raster;
    std::optional<VectorRenderer> m_vector;
    ExportScale m_scale;
    bool m_transparent;
};

int makeImages(const Request& request)
{
    std::vector<ImageJob> jobs;
    std::vector<ItemError> errors;
    if (!collectJobs(request, jobs, errors))
        return 1;

    FileMaker maker(request);
    std::vector<QString> writeErrors(jobs.size());
    std::atomic<std::size_t> next {0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();)
            writeErrors[i] = maker.make(jobs[i]);
    };
    std::thread helper;
    if (jobs.size() > 1)
        helper = std::thread(work);
    work();
    if (helper.joinable())
        helper.join();

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!writeErrors[i].isEmpty())
            errors.push_back({jobs[i].line, writeErrors[i].toStdString()});
    }
    std::sort(errors.begin(), errors.end(), [](const ItemError& a, const ItemError& b) { return a.line < b.line; });
    for (const ItemError& error : errors) {
        if (error.line == 0)
            ReportError(stderr, error.text);
        else
            ReportItemError(stderr, "line", error.line, error.text);
    }
    return errors.empty() ? 0 : 1;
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
    qInstallMessageHandler(dropQtMessages);
    const ParsedRequest parsed = ParseEncodeRequest(argc, argv, stdout, stderr);
    if (!parsed.request)
        return parsed.exitCode;
    const Request& request = *parsed.request;
    if (!request.sample && !request.exportPattern && !request.labels) {
        std::fputs("strivo-render: run by strivo-encode --sample, --export or --labels\n", stderr);
        return 2;
    }
    // Images of a batch come and go by the thousand: keep their memory in the
    // process rather than mapping fresh pages for each one.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    // A command-line tool: no display needed, none used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Each family is loaded when first used: an export needs one of them.
    loadBarcodeFontsWhenUsed();
    if (request.labels)
        return MakeLabelSheets(request);
    return request.sample ? makeSample(request) : makeImages(request);
}
