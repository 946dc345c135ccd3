#pragma once

#include "formats/FontOutlines.h"
#include "formats/PrinterDots.h"

#include <QPainterPath>
#include <QPoint>
#include <QString>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;

// Barcodes on a printer's dot grid, drawn with Qt.

// A digit's outline as DotSnapper places it (dots, y up from the baseline),
// as a path on a device of the printer's dots with the glyph's origin at
// (dx, baseline), y down.
QPainterPath DotCurvePath(const std::vector<DotPoint>& curve, double dx, double baseline);

// A barcode family at one size, painted on a device whose pixels are the
// printer's dots (a PDF writer at the printer's resolution): every bar,
// bearer and box side a rectangle of whole pixels, each filled by itself
// (raster filters snap a lone rectangle's edges to their grid, not those of
// several filled together), the digits as curves.
class DotBarcodePainter {
public:
    // The font must outlive the painter.
    DotBarcodePainter(const FontOutlines& font, int pointSize, const DotPlan& plan);

    const DotPlan& plan() const { return m_snapper.plan(); }
    int ascent() const { return m_snapper.ascent(); }  // dots above the baseline
    int descent() const { return m_snapper.descent(); }  // below it, digits included
    // The middle of the bars with their bearers, in dots above the baseline.
    double barsMiddle() const { return m_barsMiddle; }
    // The text's advance, and how far its ink reaches past either end of it
    // (bearer bars), in dots.
    int advance(const QString& text) const;
    int overhang(const QString& text) const;

    // Paints the text with the left end of its baseline at origin, in black.
    void paint(QPainter& painter, QPoint origin, const QString& text) const;

private:
    const DotGlyph& glyph(char16_t c) const;

    DotSnapper m_snapper;
    double m_barsMiddle = 0;
    mutable std::unordered_map<char16_t, DotGlyph> m_glyphs;
};

// The painters of one family on one printer, made for each size as it is
// first asked for.
class DotBarcodes {
public:
    DotBarcodes(FontOutlines font, int dpi, int reduction);

    int dpi() const { return m_dpi; }
    // The painter for a size; nullptr, with the reason naming the size in
    // error, when the reduction leaves nothing of the narrow bar there.
    const DotBarcodePainter* at(int pointSize, QString* error = nullptr);

private:
    FontOutlines m_font;
    int m_dpi;
    int m_reduction;
    std::map<int, std::unique_ptr<DotBarcodePainter>> m_painters;
};
