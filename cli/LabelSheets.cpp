#include "cli/LabelSheets.h"

#include "cli/BatchText.h"
#include "cli/EncodeRequest.h"
#include "drawing/BarcodeVector.h"
#include "drawing/DotBarcode.h"
#include "drawing/FileName.h"
#include "drawing/LabelSheet.h"
#include "encoding/FontSelection.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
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
        , m_path(FileNameFromBytes(*request.sheet))
        , m_fitter(QString::fromStdString(SelectFontFamily(request.options)))
    {
        if (!request.dpiGiven)
            return;
        if (std::optional<FontOutlines> font = BarcodeOutlines(m_fitter.family()))
            m_dots.emplace(std::move(*font), request.dpi, request.barReduction);
        else
            m_fatal = "the barcode font " + m_fitter.family().toStdString() + " could not be read";
    }

    // Lays out one item, DATA or DATA<TAB>CAPTION; the error text, or empty.
    std::string add(std::string_view item)
    {
        while (!item.empty() && (item.back() == '\n' || item.back() == '\r'))
            item.remove_suffix(1);
        const std::size_t tab = item.find('\t');
        const std::string_view data = LineData(item);
        const QString caption = tab == std::string_view::npos
            ? QString()
            : QString::fromUtf8(item.data() + tab + 1, qsizetype(item.size() - tab - 1)).trimmed();
        const EncodeResult result = EncodeBarcode(data, m_request.options);
        if (!result.ok())
            return ErrorText(result);
        SheetLabel label {QString::fromStdU16String(result.barcode.fontString), 0, caption};
        const int largest = m_fitter.largestSize(m_stock, label.barcode, caption);
        label.pointSize = m_request.pointsGiven ? m_request.options.pointSize : largest;
        const int smallest = m_request.pointsGiven ? 1 : kSmallestPoints;
        if (label.pointSize > largest || label.pointSize < smallest || (m_dots && !placeOnDots(label, smallest))) {
            if (!m_fatal.empty())
                return {};
            return (caption.isEmpty() ? "the bar code does not fit a " : "the bar code and its caption do not fit a ")
                + LabelSizeCaption(m_stock) + " in label at "
                + std::to_string(m_request.pointsGiven ? m_request.options.pointSize : kSmallestPoints) + " points";
        }
        if (!m_file) {
            m_file = LabelSheetFile::create(m_path, SheetFormatOf(m_path).value_or(SheetFormat::Pdf), m_stock, m_fitter,
                {m_request.firstLabel, m_request.outlines, m_dots ? m_dots->dpi() : 0});
        }
        if (m_request.options.kind == BarcodeKind::Itf14) {
            // The bar as printed: on the printer's dots where they are known.
            const double narrow =
                label.dots ? label.dots->plan().narrowMillimetres() : NarrowBarMillimetres(label.pointSize);
            m_thinnestItf14 = m_thinnestItf14 > 0 ? std::min(m_thinnestItf14, narrow) : narrow;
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
    // Why the command stops with nothing written; empty while it goes on.
    const std::string& fatal() const { return m_fatal; }

    // Puts the file in place; 0, or 1 after the message.
    int finish()
    {
        if (!m_file)
            return ReportError(stderr, "no code to lay out: " + *m_request.sheet + " not written");
        // Fitted to small labels, ITF-14 codes may come out too fine for
        // carton scanners: said once, the sheet is still made.
        if (m_thinnestItf14 > 0 && m_thinnestItf14 < kItf14MinimumNarrowBar) {
            // On dots, as precise as the dots' report above it.
            std::fprintf(stderr,
                "strivo-encode: warning: ITF-14 narrow bars as thin as %.*f mm, below GS1's minimum of %g mm\n",
                m_dots ? 3 : 2, m_thinnestItf14, kItf14MinimumNarrowBar);
        }
        const QString error = m_file->finish();
        return error.isEmpty() ? 0 : ReportError(stderr, error.toStdString());
    }

private:
    // Puts the label's barcode on the printer's dots at its size, or at the
    // largest smaller one where the dots make it outgrow the label (a
    // narrow bar rounded up may). False when none fits, or, with fatal()
    // set, when the bar width reduction takes all of a narrow bar.
    bool placeOnDots(SheetLabel& label, int smallest)
    {
        for (; label.pointSize >= smallest; --label.pointSize) {
            QString error;
            label.dots = m_dots->at(label.pointSize, &error);
            if (!label.dots) {
                m_fatal = error.toStdString();
                return false;
            }
            if (m_fitter.fitsOnDots(m_stock, *label.dots, label.barcode, label.caption)) {
                if (m_announced.insert(label.pointSize).second) {
                    ReportError(stderr,
                        "at " + std::to_string(m_dots->dpi()) + " dpi, " + std::to_string(label.pointSize)
                            + " points: " + DescribeDotPlan(label.dots->plan()));
                }
                return true;
            }
            if (m_request.pointsGiven)
                break;
        }
        label.dots = nullptr;
        return false;
    }

    const Request& m_request;
    const LabelSheet& m_stock;
    QString m_path;
    LabelFitter m_fitter;
    std::unique_ptr<LabelSheetFile> m_file;
    bool m_writeFailed = false;
    double m_thinnestItf14 = 0;  // mm, the narrowest ITF-14 bar laid out; 0 before any
    std::optional<DotBarcodes> m_dots;  // with --dpi
    std::set<int> m_announced;  // the sizes whose dots have been told
    std::string m_fatal;
};

}  // namespace

int MakeLabelSheets(const Request& request)
{
    SheetMaker maker(request);
    int status = 0;
    if (request.batch) {
        BatchList list(*request.batch, stdin, stderr);
        if (!list.isOpen())
            return 1;
        for (BatchItem item; !maker.writeFailed() && maker.fatal().empty() && list.next(item);) {
            const std::string error = item.error.empty() ? maker.add(item.text) : std::string(item.error);
            if (!error.empty())
                status = ReportItemError(stderr, "line", item.number, error);
        }
        if (!list.finish())
            status = 1;
    } else {
        for (std::size_t n = 0; n < request.data.size() && !maker.writeFailed() && maker.fatal().empty(); ++n) {
            const std::string error = maker.add(request.data[n]);
            if (error.empty())
                continue;
            status = request.data.size() > 1 ? ReportItemError(stderr, "argument", n + 1, error)
                                             : ReportError(stderr, error);
        }
    }
    // Nothing is put in place when a size cannot be drawn on the dots.
    if (!maker.fatal().empty())
        return ReportError(stderr, maker.fatal());
    return maker.finish() | status;
}
