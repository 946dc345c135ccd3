/*
 * Converts one TrueType contour in dot coordinates into a closed QPainterPath of lines and
 * quadratic curves.
 */
#include "output/DotBarcode.h"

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
    // The path must begin on the outline, so it starts at the first on-curve point.
    std::size_t first = 0;
    while (first < n && !curve[first].onCurve)
        ++first;
    if (first == n) {  // controls only: every on-curve point implied
        path.moveTo(mid(curve[n - 1], curve[0]));
        for (std::size_t i = 0; i < n; ++i)
            path.quadTo(at(curve[i]), mid(curve[i], curve[(i + 1) % n]));
        path.closeSubpath();
        return path;
    }
    path.moveTo(at(curve[first]));
    // k runs to n so the walk wraps back to the start and closes there. For example, from first
    // the points on, off, on, off: k=1 curves to the on point and skips it, and k=3 curves back to
    // first, leaving k at 4.
    for (std::size_t k = 1; k <= n; ++k) {
        const DotPoint& p = curve[(first + k) % n];
        if (p.onCurve) {
            path.lineTo(at(p));
            continue;
        }
        const DotPoint& next = curve[(first + k + 1) % n];
        // Two controls in a row meet at their midpoint, and the second control begins the next
        // piece.
        path.quadTo(at(p), next.onCurve ? at(next) : mid(p, next));
        if (next.onCurve)
            ++k;
    }
    path.closeSubpath();
    return path;
}
