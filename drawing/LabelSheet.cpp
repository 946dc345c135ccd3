#include "drawing/LabelSheet.h"

#include "drawing/AtomicFile.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/DotBarcode.h"
#include "formats/FontFolder.h"
#include "messages/WriteError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fonts are measured this many pixels high and read as points: their
// metrics scale with the size (no hinting).
constexpr int kUnit = 1000;
constexpr double kTwipsPerPoint = 20;
// Nothing may come nearer a label's edge than 1/16 in: label stock is cut
// and fed with that much play.
constexpr double kEdgePoints = 72.0 / 16;
// White between the digits under the bars and the caption: less reads as
// one line of text at a glance, on a thermal printer's coarse dots too.
constexpr double kCaptionGapPoints = 1.0;

// A caption on one line: its own line breaks and tabs would leave the label.
QString caption(const QString& text)
{
    QString line = text;
    for (QChar& c : line) {
        if (c == u'\n' || c == u'\t' || c == u'\r')
            c = u' ';
    }
    return line;
}

// The family's own file; the copy the window uses where that cannot be read.
QRawFont measuredFont(const QString& family)
{
    const QString own = QFile::decodeName(
        BarcodeFontFileOf(QFile::encodeName(barcodeFontFolder()).toStdString(), family.toStdString()).c_str());
    QRawFont font(own, kUnit, QFont::PreferNoHinting);
    if (font.isValid() && font.familyName() == family)
        return font;
    QFont shown = barcodeFont(family, 0);
    shown.setPixelSize(kUnit);
    return QRawFont::fromFont(shown);
}

struct Extent {
    qreal advance = 0;
    QRectF ink;  // y down from the baseline
};

Extent extentOf(const QRawFont& font, const QString& text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs);
    Extent extent;
    for (qsizetype i = 0; i < glyphs.size() && i < advances.size(); ++i) {
        const QRectF box = font.boundingRect(glyphs[i]).translated(extent.advance, 0);
        if (!box.isEmpty())
            extent.ink = extent.ink.isNull() ? box : extent.ink.united(box);
        extent.advance += advances[i].x();
    }
    return extent;
}

}  // namespace

LabelFitter::LabelFitter(const QString& family)
    : m_family(family)
    , m_barcodeFont(measuredFont(family))
    , m_captionFont(QStringLiteral("Arial"))
{
    m_ascent = m_barcodeFont.ascent() / kUnit;
    m_descent = m_barcodeFont.descent() / kUnit;
    // The start character draws bars (and bearers) but no digits.
    m_barsMiddle = -extentOf(m_barcodeFont, QStringLiteral("{")).ink.center().y() / kUnit;
    m_captionFont.setPixelSize(kUnit * kCaptionPoints);
    const QFontMetricsF words(m_captionFont);
    // Accented capitals (a German "Überkarton") reach above the font's
    // ascent: the caption's line holds them too.
    m_captionAscent = std::max(words.ascent(), -words.tightBoundingRect(QStringLiteral("ÅÉÜ")).top()) / kUnit;
    m_captionLine = kCaptionGapPoints + m_captionAscent + words.descent() / kUnit;
}

double LabelFitter::barcodeWidth(const QString& barcode, int points) const
{
    return extentOf(m_barcodeFont, barcode).advance * points / kUnit;
}

double LabelFitter::spaceAbove(bool captioned, int points) const
{
    const double below = barcodeDescent(points) + barsMiddle(points) + (captioned ? m_captionLine : 0);
    return std::max(0.0, below - (barcodeAscent(points) - barsMiddle(points)));
}

double LabelFitter::captionWidth(const QString& text) const
{
    return QFontMetricsF(m_captionFont).horizontalAdvance(caption(text)) / kUnit;
}

int LabelFitter::largestSize(const LabelSheet& sheet, const QString& barcode, const QString& text) const
{
    const double width = sheet.labelWidth / kTwipsPerPoint - 2 * kEdgePoints;
    const double halfHeight = sheet.labelHeight / kTwipsPerPoint / 2 - kEdgePoints;
    if (!text.isEmpty() && captionWidth(text) > width)
        return 0;
    const double captionLine = text.isEmpty() ? 0 : m_captionLine;
    // Quiet zones are part of the advance; bearer bars reach a little past
    // it, as far at each end.
    const auto [advance, ink] = extentOf(m_barcodeFont, barcode);
    const double perPoint = (advance + 2 * std::max({0.0, -ink.left(), ink.right() - advance})) / kUnit;
    if (perPoint <= 0 || halfHeight <= captionLine)
        return 0;
    // A hair of slack: a size that fits exactly must not be lost to rounding.
    const double size = std::min({width / perPoint, halfHeight / (m_ascent - m_barsMiddle),
        (halfHeight - captionLine) / (m_descent + m_barsMiddle)});
    return int(std::floor(size + 1e-9));
}

bool LabelFitter::fitsOnDots(
    const LabelSheet& sheet, const DotBarcodePainter& dots, const QString& barcode, const QString& text) const
{
    // In dots, with the half dot the barcode's origin may move to reach the grid.
    const double perPoint = dots.plan().dpi / 72.0;
    const double width = (sheet.labelWidth / kTwipsPerPoint - 2 * kEdgePoints) * perPoint;
    const double halfHeight = (sheet.labelHeight / kTwipsPerPoint / 2 - kEdgePoints) * perPoint;
    const double captionLine = text.isEmpty() ? 0 : m_captionLine * perPoint;
    return dots.advance(barcode) + 2 * dots.overhang(barcode) + 1 <= width
        && dots.ascent() - dots.barsMiddle() + 0.5 <= halfHeight
        && dots.descent() + dots.barsMiddle() + 0.5 + captionLine <= halfHeight;
}

void PaintSheetLabel(
    QPainter& painter, const LabelSheet& sheet, int slot, const SheetLabel& label, const LabelFitter& fitter)
{
    const double pixels = painter.device()->logicalDpiX() / 72.0;  // per point
    const LabelBox box = LabelPosition(sheet, slot);
    const QPointF centre(
        (box.left + sheet.labelWidth / 2.0) / kTwipsPerPoint, (box.top + sheet.labelHeight / 2.0) / kTwipsPerPoint);
    double baseline = centre.y() + fitter.barsMiddle(label.pointSize);
    double descent = fitter.barcodeDescent(label.pointSize);
    if (label.dots) {
        // The barcode's origin on whole dots, so that every edge is.
        const QPoint origin(int(std::lround(centre.x() * pixels - label.dots->advance(label.barcode) / 2.0)),
            int(std::lround(centre.y() * pixels + label.dots->barsMiddle())));
        label.dots->paint(painter, origin, label.barcode);
        painter.setPen(Qt::black);
        baseline = origin.y() / pixels;
        descent = label.dots->descent() / pixels;
    } else {
        painter.setPen(Qt::black);
        painter.setFont(barcodeFont(fitter.family(), label.pointSize));
        painter.drawText(
            QPointF(centre.x() - fitter.barcodeWidth(label.barcode, label.pointSize) / 2, baseline) * pixels,
            label.barcode);
    }
    if (label.caption.isEmpty())
        return;
    QFont face(QStringLiteral("Arial"));
    face.setPointSize(kCaptionPoints);
    painter.setFont(face);
    const double captionTop = baseline + descent + kCaptionGapPoints;
    painter.drawText(
        QPointF(centre.x() - fitter.captionWidth(label.caption) / 2, captionTop + fitter.captionAscent()) * pixels,
        caption(label.caption));
}

void PaintLabelOutlines(QPainter& painter, const LabelSheet& sheet)
{
    const double pixels = painter.device()->logicalDpiX() / 1440.0;  // per twip
    painter.save();
    painter.setPen(QPen(Qt::black, 0.25 * 20 * pixels));  // a quarter point
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int slot = 0; slot < sheet.labelsPerSheet(); ++slot) {
        const LabelBox box = LabelPosition(sheet, slot);
        painter.drawRoundedRect(
            QRectF(box.left * pixels, box.top * pixels, sheet.labelWidth * pixels, sheet.labelHeight * pixels),
            sheet.cornerRadius * pixels, sheet.cornerRadius * pixels);
    }
    painter.restore();
}

std::optional<SheetFormat> SheetFormatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return SheetFormat::Pdf;
    if (suffix == u"rtf")
        return SheetFormat::Rtf;
    return std::nullopt;
}

namespace {

// Counts labels over sheets: the slot on the sheet and the sheet's number.
class SheetPlaces : public LabelSheetFile {
protected:
    SheetPlaces(const LabelSheet& sheet, const LabelFitter& fitter, const SheetOptions& options, const QString& path)
        : m_sheet(sheet)
        , m_fitter(fitter)
        , m_options(options)
        , m_path(path)
        , m_file(path)
        , m_slot(options.firstLabel - 1)
    {
        if (!m_file.open())
            m_failed = true;
    }

    // The slot for the next label, after its sheet's start where it begins one.
    bool next()
    {
        if (m_failed)
            return false;
        if (m_slot == m_sheet.labelsPerSheet() || m_sheetNumber < 0) {
            if (m_sheetNumber >= 0)
                m_slot = 0;
            ++m_sheetNumber;
            if (!startSheet())
                return false;
        }
        return true;
    }
    virtual bool startSheet() = 0;

    QString commit()
    {
        if (m_failed || !m_file.commit(true)) {
            const QString error = m_file.error();
            return error.isEmpty() ? WriteError(m_path) : error;
        }
        return {};
    }

    const LabelSheet& m_sheet;
    const LabelFitter& m_fitter;
    SheetOptions m_options;
    QString m_path;
    AtomicFile m_file;
    int m_slot;
    long m_sheetNumber = -1;
    bool m_failed = false;
};

class PdfSheets final : public SheetPlaces {
public:
    PdfSheets(const QString& path, const LabelSheet& sheet, const LabelFitter& fitter, const SheetOptions& options)
        : SheetPlaces(sheet, fitter, options, path)
        , m_writer(&m_file)
    {
        // A twip per pixel: the sheet table's figures are exact. Or the
        // printer's dots, for barcodes on its grid.
        m_writer.setResolution(options.dpi > 0 ? options.dpi : 1440);
        m_writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
        m_writer.setTitle(QStringLiteral("Strivo labels %1")
                              .arg(QLatin1String(sheet.product.data(), qsizetype(sheet.product.size()))));
        m_writer.setCreator(QStringLiteral("Strivo"));
    }

    bool add(const SheetLabel& label) override
    {
        if (!next())
            return false;
        PaintSheetLabel(m_painter, m_sheet, m_slot++, label, m_fitter);
        return true;
    }

    QString finish() override
    {
        if (m_painter.isActive() && !m_painter.end())
            m_file.setFailure(QCoreApplication::translate("WriteError", "the PDF could not be completed"));
        return commit();
    }

private:
    bool startSheet() override
    {
        if (m_sheetNumber == 0 ? !m_painter.begin(&m_writer) : !m_writer.newPage()) {
            m_file.setFailure(QCoreApplication::translate("WriteError", "the PDF could not take another page"));
            m_failed = true;
            return false;
        }
        if (m_options.outlines)
            PaintLabelOutlines(m_painter, m_sheet);
        return true;
    }

    QPdfWriter m_writer;
    QPainter m_painter;
};

std::string toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

class RtfSheets final : public SheetPlaces {
public:
    RtfSheets(const QString& path, const LabelSheet& sheet, const LabelFitter& fitter, const SheetOptions& options)
        : SheetPlaces(sheet, fitter, options, path)
        , m_family(toUtf8(fitter.family()))
        , m_rtf(sheet,
              LabelRtfStyle {m_family, 2 * kCaptionPoints, int(std::lround(fitter.captionLine() * kTwipsPerPoint)),
                  options.outlines})
        , m_row(std::size_t(sheet.columns))
    {
        write(m_rtf.start());
    }

    bool add(const SheetLabel& label) override
    {
        if (!next())
            return false;
        Label& cell = m_row[std::size_t(m_slot % m_sheet.columns)];
        cell.barcode = label.barcode.toStdU16String();
        cell.caption = caption(label.caption).toStdU16String();
        cell.pointSize = label.pointSize;
        cell.spaceAbove =
            int(std::lround(m_fitter.spaceAbove(!label.caption.isEmpty(), label.pointSize) * kTwipsPerPoint));
        if (++m_slot % m_sheet.columns == 0)
            writeRow();
        return !m_failed;
    }

    QString finish() override
    {
        // The last sheet is whole, its unused labels empty, like a template.
        if (m_sheetNumber >= 0) {
            if (m_slot % m_sheet.columns != 0)
                writeRow();
            for (int row = (m_slot + m_sheet.columns - 1) / m_sheet.columns; row < m_sheet.rows; ++row)
                writeRow();
        }
        write(m_rtf.end());
        return commit();
    }

private:
    struct Label {
        std::u16string barcode;
        std::u16string caption;
        int pointSize = 0;
        int spaceAbove = 0;
    };

    bool startSheet() override
    {
        // Rows above the first label of a partly used sheet stay empty.
        for (int row = 0; row < m_slot / m_sheet.columns; ++row)
            writeRow();
        return !m_failed;
    }

    void writeRow()
    {
        std::vector<LabelCell> cells;
        for (const Label& label : m_row)
            cells.push_back({label.barcode, label.pointSize, label.caption, label.spaceAbove});
        write(m_rtf.row(cells.data(), int(cells.size())));
        for (Label& label : m_row)
            label = {};
    }

    void write(const std::string& text)
    {
        if (!m_failed && m_file.write(text.data(), qint64(text.size())) != qint64(text.size()))
            m_failed = true;
    }

    std::string m_family;
    LabelSheetRtf m_rtf;
    std::vector<Label> m_row;  // the labels of the row being filled
};

}  // namespace

std::unique_ptr<LabelSheetFile> LabelSheetFile::create(const QString& path, SheetFormat format, const LabelSheet& sheet,
    const LabelFitter& fitter, const SheetOptions& options)
{
    if (format == SheetFormat::Pdf)
        return std::make_unique<PdfSheets>(path, sheet, fitter, options);
    return std::make_unique<RtfSheets>(path, sheet, fitter, options);
}
