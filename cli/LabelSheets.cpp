#include "cli/LabelSheets.h"

#include "cli/EncodeRequest.h"
#include "encoding/FontSelection.h"
#include "output/LabelSheet.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The smallest size a barcode is laid out at by itself: below it the bars
// are too thin for most scanners.
constexpr int kSmallestPoints = 6;

class SheetMaker {
public:
    explicit SheetMaker(const Request& request)
        : m_request(request)
        , m_stock(*FindLabelSheet(*request.labels))
        , m_path(QFile::decodeName(request.sheet->c_str()))
        , m_fitter(QString::fromStdString(SelectFontFamily(request.options)))
    {
    }

    // Lays out one item, DATA or DATA<TAB>CAPTION; the error text, or empty.
    std::string add(std::string_view item)
    {
        while (!item.empty() && (item.back() == '\n' || item.back() == '\r'))
            item.remove_suffix(1);
        const std::size_t tab = item.find('\t');
        const std::string_view data = item.substr(0, tab);
        const QString caption = tab == std::string_view::npos
            ? QString()
            : QString::fromUtf8(item.data() + tab + 1, qsizetype(item.size() - tab - 1)).trimmed();
        const EncodeResult result = EncodeBarcode(data, m_request.options);
        if (!result.ok())
            return std::string(result.error);
        SheetLabel label {QString::fromStdU16String(result.barcode.fontString), 0, caption};
        const int largest = m_fitter.largestSize(m_stock, label.barcode, caption);
        label.pointSize = m_request.pointsGiven ? m_request.options.pointSize : largest;
        if (label.pointSize > largest || label.pointSize < (m_request.pointsGiven ? 1 : kSmallestPoints)) {
            return (caption.isEmpty() ? "the bar code does not fit a " : "the bar code and its caption do not fit a ")
                + LabelSizeCaption(m_stock) + " in label at "
                + std::to_string(m_request.pointsGiven ? m_request.options.pointSize : kSmallestPoints) + " points";
        }
        if (!m_file) {
            m_file = LabelSheetFile::create(m_path, SheetFormatOf(m_path).value_or(SheetFormat::Pdf), m_stock, m_fitter,
                {m_request.firstLabel, m_request.outlines});
        }
        for (int copy = 0; copy < m_request.copies; ++copy) {
            if (!m_file->add(label)) {
                m_writeFailed = true;
                break;
            }
        }
        return {};
    }

    bool writeFailed() const { return m_writeFailed; }

    // Puts the file in place; 0, or 1 after the message.
    int finish()
    {
        if (!m_file)
            return ReportError(stderr, "no code to lay out: " + *m_request.sheet + " not written");
        const QString error = m_file->finish();
        return error.isEmpty() ? 0 : ReportError(stderr, error.toStdString());
    }

private:
    const Request& m_request;
    const LabelSheet& m_stock;
    QString m_path;
    LabelFitter m_fitter;
    std::unique_ptr<LabelSheetFile> m_file;
    bool m_writeFailed = false;
};

}  // namespace

int MakeLabelSheets(const Request& request)
{
    SheetMaker maker(request);
    int status = 0;
    if (request.batch) {
        std::FILE* file = OpenBatch(*request.batch, stdin, stderr);
        if (!file)
            return 1;
        char* buffer = nullptr;
        std::size_t capacity = 0;
        std::size_t line = 0;
        ssize_t length;
        while (!maker.writeFailed() && (length = getline(&buffer, &capacity, file)) >= 0) {
            const std::string error = maker.add(std::string_view(buffer, std::size_t(length)));
            ++line;
            if (!error.empty())
                status = ReportItemError(stderr, "line", line, error);
        }
        const int readError = std::ferror(file) ? errno : 0;
        std::free(buffer);
        if (file != stdin)
            std::fclose(file);
        if (readError)
            status = ReportFileError(stderr, "read", *request.batch, readError);
    } else {
        for (std::size_t n = 0; n < request.data.size() && !maker.writeFailed(); ++n) {
            const std::string error = maker.add(request.data[n]);
            if (error.empty())
                continue;
            status = request.data.size() > 1 ? ReportItemError(stderr, "argument", n + 1, error)
                                             : ReportError(stderr, error);
        }
    }
    return maker.finish() | status;
}
