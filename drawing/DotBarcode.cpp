/*
 * Turns the rectangles and quadratic contours that DotSnapper places on a printer's dot grid into
 * Qt drawing. DotBarcodes builds one DotBarcodePainter per point size on first request, from the
 * DotPlan that PlanPrinterDots returns, and keeps it for later calls. Each painter fetches a
 * character's DotGlyph from its snapper once and caches it in a mutable map, so its const methods
 * fill the cache. Painting fills the rectangles one by one and then fills all digit contours of
 * the text as a single path.
 */
#include "drawing/DotBarcode.h"

#include <QPainter>

#include <algorithm>

QPainterPath DotCurvePath(const std::vector<DotPoint>& curve, double dx, double baseline)
{
    // TrueType contours: quadratic pieces, with an on-curve point implied
    // between two controls in a row.
    QPainterPath path;
    const auto at = [&](const DotPoint& p) { return QPointF(dx + p.x, baseline - p.y); };
    const auto mid = [&](const DotPoint& a, const DotPoint& b) { return (at(a) + at(b)) / 2; };
    const std::size_t n = curve.size();
    if (n == 0)
        return path;
    std::size_t first = 0;
    while (first < n && !curve[first].onCurve)
        ++first;
    // Example: a contour of three controls gets three implied on-curve points, one at each pair's
    // midpoint, starting from the midpoint of the last and first.
    if (first == n) {  // controls only: every on-curve point implied
        path.moveTo(mid(curve[n - 1], curve[0]));
        for (std::size_t i = 0; i < n; ++i)
            path.quadTo(at(curve[i]), mid(curve[i], curve[(i + 1) % n]));
        path.closeSubpath();
        return path;
    }
    path.moveTo(at(curve[first]));
    // k runs up to n so the walk wraps back to the first on-curve point and closes there; an
    // on-curve point used as a quadTo end is skipped by the extra ++k. Example: on A, off B, on C:
    // quadTo(B, C), k jumps to 2, then k = 3 draws lineTo(A).
    for (std::size_t k = 1; k <= n; ++k) {
        const DotPoint& p = curve[(first + k) % n];
        if (p.onCurve) {
            path.lineTo(at(p));
            continue;
        }
        const DotPoint& next = curve[(first + k + 1) % n];
        path.quadTo(at(p), next.onCurve ? at(next) : mid(p, next));
        if (next.onCurve)
            ++k;
    }
    path.closeSubpath();
    return path;
}

DotBarcodePainter::DotBarcodePainter(const FontOutlines& font, int pointSize, const DotPlan& plan)
    : m_snapper(font, pointSize, plan)
{
    // The start character draws the bars with their bearers and no digits.
    const DotGlyph& start = glyph(u'{');
    if (start.rects.empty())
        return;
    // The bars' middle lies halfway between the lowest bottom and highest top of the start
    // character's rectangles, e.g. bottom 0 and top 40 give 20.
    int bottom = start.rects.front().bottom, top = start.rects.front().top;
    for (const DotRect& r : start.rects) {
        bottom = std::min(bottom, r.bottom);
        top = std::max(top, r.top);
    }
    m_barsMiddle = (bottom + top) / 2.0;
}

const DotGlyph& DotBarcodePainter::glyph(char16_t c) const
{
    const auto found = m_glyphs.find(c);
    if (found != m_glyphs.end())
        return found->second;
    // References into an unordered_map survive rehashing, so references already returned stay
    // valid as more glyphs are cached.
    return m_glyphs.emplace(c, m_snapper.glyph(c)).first->second;
}

int DotBarcodePainter::advance(const QString& text) const
{
    int pen = 0;
    for (QChar c : text)
        pen += glyph(c.unicode()).advance;
    return pen;
}

int DotBarcodePainter::overhang(const QString& text) const
{
    int left = 0, right = 0, pen = 0;
    for (QChar c : text) {
        const DotGlyph& g = glyph(c.unicode());
        for (const DotRect& r : g.rects) {
            left = std::min(left, pen + r.left);
            right = std::max(right, pen + r.right);
        }
        pen += g.advance;
    }
    // Both ends start at the text's own edges, so overhang is never negative; ink reaching 3 dots
    // left of 0 and 2 past the pen gives 3.
    return std::max(-left, right - pen);
}

void DotBarcodePainter::paint(QPainter& painter, QPoint origin, const QString& text) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    QPainterPath digits;
    digits.setFillRule(Qt::WindingFill);
    int pen = origin.x();
    for (QChar c : text) {
        const DotGlyph& g = glyph(c.unicode());
        for (const DotRect& r : g.rects)
            painter.fillRect(QRect(pen + r.left, origin.y() - r.top, r.right - r.left, r.top - r.bottom), Qt::black);
        for (const std::vector<DotPoint>& curve : g.curves)
            digits.addPath(DotCurvePath(curve, pen, origin.y()));
        pen += g.advance;
    }
    // Antialiasing is switched on only after the rectangles are filled, so their edges stay on
    // whole pixels; restore() resets it.
    if (!digits.isEmpty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(digits, Qt::black);
    }
    painter.restore();
}

DotBarcodes::DotBarcodes(FontOutlines font, int dpi, int reduction)
    : m_font(std::move(font))
    , m_dpi(dpi)
    , m_reduction(reduction)
{
}

const DotBarcodePainter* DotBarcodes::at(int pointSize, QString* error)
{
    const auto found = m_painters.find(pointSize);
    if (found != m_painters.end())
        return found->second.get();
    // A failed plan is not cached, so a later call for the same size plans again.
    const DotPlanResult plan = PlanPrinterDots(pointSize, m_dpi, m_reduction);
    if (!plan.plan) {
        if (error)
            *error = QStringLiteral("at %1 points: %2").arg(pointSize).arg(QString::fromStdString(plan.error));
        return nullptr;
    }
    return m_painters.emplace(pointSize, std::make_unique<DotBarcodePainter>(m_font, pointSize, *plan.plan))
        .first->second.get();
}
