#include "formats/PrinterDots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

bool isRectangle(const FontOutlines::Contour& contour, DotRect& rect)
{
    if (contour.size() != 4)
        return false;
    int left = contour[0].x, right = left, bottom = contour[0].y, top = bottom;
    for (const FontOutlines::Point& point : contour) {
        if (!point.onCurve)
            return false;
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    // Every corner on the box: no slanted side.
    for (const FontOutlines::Point& point : contour) {
        if ((point.x != left && point.x != right) || (point.y != bottom && point.y != top))
            return false;
    }
    rect = {left, bottom, right, top};
    return left < right && bottom < top;
}

}  // namespace

DotPlanResult PlanPrinterDots(double pointSize, int dpi, int reduction)
{
    if (!IsPrinterDpi(dpi))
        return {
            std::nullopt, "unknown resolution " + std::to_string(dpi) + " dpi (" + PrinterDpiList(", ", " or ") + ")"};
    DotPlan plan;
    plan.dpi = dpi;
    const double nominal = pointSize * dpi / 72.0 / kModulesPerEm;
    // Two dots at least: a one-dot narrow element leaves the wide one no
    // whole number of dots within the allowed ratios.
    plan.narrow = int(std::max(2L, std::lround(nominal)));
    const long lowest = long(std::ceil(kMinWideToNarrow * plan.narrow));
    const long highest = long(std::floor(kMaxWideToNarrow * plan.narrow));
    plan.wide = int(std::clamp(std::lround(kFontWideToNarrow * plan.narrow), lowest, highest));
    if (reduction < 0)
        return {std::nullopt, "the bar width reduction must be 0 dots or more"};
    if (reduction >= plan.narrow) {
        return {std::nullopt,
            "a bar width reduction of " + std::to_string(reduction) + (reduction == 1 ? " dot" : " dots")
                + " leaves nothing of the narrow bar, " + std::to_string(plan.narrow) + " dots at "
                + std::to_string(dpi) + " dpi"};
    }
    plan.reduction = reduction;
    return {plan, {}};
}

std::string DescribeDotPlan(const DotPlan& plan)
{
    char text[160];
    std::snprintf(text, sizeof text, "narrow %d dots (%.3f mm), wide %d dots, wide:narrow %.2f", plan.narrow,
        plan.narrowMillimetres(), plan.wide, plan.ratio());
    std::string description = text;
    if (plan.reduction > 0) {
        const std::string dots = std::to_string(plan.reduction) + (plan.reduction == 1 ? " dot" : " dots");
        description += ", bars " + dots + " narrower and spaces " + dots + " wider";
    }
    return description;
}

DotSnapper::DotSnapper(const FontOutlines& font, double pointSize, const DotPlan& plan)
    : m_font(&font)
    , m_plan(plan)
    , m_scale(pointSize * plan.dpi / 72.0 / std::max(1, font.unitsPerEm()))
    , m_narrowUnits(std::max(1, int(font.unitsPerEm() / kModulesPerEm)))
    , m_wideUnits(int(std::lround(m_narrowUnits * kFontWideToNarrow)))
{
    // The bars' height is the top of any bar standing on the baseline; the
    // bearer is what the font reaches above it.
    for (const FontOutlines::Contour& contour : font.outline(font.glyphFor(u'!'))) {
        DotRect rect;
        if (isRectangle(contour, rect) && rect.bottom == 0)
            m_barHeight = std::max(m_barHeight, rect.top);
    }
    m_bearer = std::max(0, font.ascent() - m_barHeight);
    m_barHeightDots = int(std::lround(m_barHeight * m_scale));
    m_bearerDots = dotsFor(m_bearer);
    m_ascent = int(std::lround(snapY(font.ascent())));
    m_descent = int(std::ceil(-snapY(-font.descent()) - 1e-9));
}

int DotSnapper::dotsFor(int units) const
{
    if (units == m_narrowUnits)
        return m_plan.narrow;
    if (units == m_wideUnits)
        return m_plan.wide;
    return int(std::lround(double(units) / m_narrowUnits * m_plan.narrow));
}

double DotSnapper::snapY(int y) const
{
    if (y >= m_barHeight) {
        const double perUnit = m_bearer > 0 ? double(m_bearerDots) / m_bearer : m_scale;
        return m_barHeightDots + (y - m_barHeight) * perUnit;
    }
    if (y >= 0)
        return m_barHeight > 0 ? double(y) * m_barHeightDots / m_barHeight : 0;
    if (y >= -m_bearer)
        return double(y) * m_bearerDots / m_bearer;
    return -m_bearerDots + (y + m_bearer) * m_scale;
}

DotGlyph DotSnapper::glyph(char16_t c) const
{
    const std::uint16_t index = m_font->glyphFor(c);
    const int advance = m_font->advance(index);
    const std::vector<FontOutlines::Contour>& outline = m_font->outline(index);

    // The edges of everything standing across the bars' band divide the
    // glyph into bars and spaces; each becomes a whole number of dots.
    std::vector<int> edges {0, advance};
    for (const FontOutlines::Contour& contour : outline) {
        DotRect rect;
        if (isRectangle(contour, rect) && rect.bottom <= 0 && rect.top >= m_barHeight) {
            edges.push_back(std::clamp(rect.left, 0, advance));
            edges.push_back(std::clamp(rect.right, 0, advance));
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<int> edgeDots {0};
    for (std::size_t i = 1; i < edges.size(); ++i)
        edgeDots.push_back(edgeDots.back() + dotsFor(edges[i] - edges[i - 1]));

    DotGlyph snapped;
    snapped.advance = edgeDots.back();
    // Inside the glyph an edge goes where its element's widths put it; the
    // bearers' overhang past the glyph's ends is a whole number of dots too.
    const auto snapX = [&](int x) {
        if (x <= 0)
            return -dotsFor(-x);
        if (x >= advance)
            return snapped.advance + dotsFor(x - advance);
        const auto at = std::lower_bound(edges.begin(), edges.end(), x);
        const std::size_t i = std::size_t(at - edges.begin());
        if (*at == x)
            return edgeDots[i];
        const double share = double(x - edges[i - 1]) / (edges[i] - edges[i - 1]);
        return int(std::lround(edgeDots[i - 1] + share * (edgeDots[i] - edgeDots[i - 1])));
    };
    for (const FontOutlines::Contour& contour : outline) {
        DotRect rect;
        const bool straight = isRectangle(contour, rect);
        const bool bar = straight && rect.bottom <= 0 && rect.top >= m_barHeight;
        const bool bearer = straight && (rect.top <= 0 || rect.bottom >= m_barHeight) && rect.bottom >= -m_bearer;
        if (bar || bearer) {
            DotRect dots {snapX(rect.left), int(std::lround(snapY(rect.bottom))), snapX(rect.right),
                int(std::lround(snapY(rect.top)))};
            // Ink spreads on the paper: a data bar (standing on the
            // baseline, not the box's side) is printed narrower by the reduction.
            if (bar && rect.bottom == 0 && rect.top == m_barHeight)
                dots.right -= m_plan.reduction;
            snapped.rects.push_back(dots);
            continue;
        }
        snapped.curves.push_back(placeCurve(contour, advance, snapped.advance));
    }
    return snapped;
}

std::vector<DotPoint> DotSnapper::placeCurve(const FontOutlines::Contour& contour, int advance, int advanceDots) const
{
    // A digit keeps its shape and size, centred on the half of the glyph it
    // stands under as the glyph's bars move to whole dots.
    int left = contour.front().x, right = left;
    for (const FontOutlines::Point& point : contour) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
    }
    const double half = advance / 2.0;
    const double which = half > 0 ? std::clamp(std::floor((left + right) / 2.0 / half), 0.0, 1.0) : 0;
    const double centre = (which + 0.5) * half;
    const double centreDots = (which + 0.5) * advanceDots / 2.0;
    std::vector<DotPoint> placed;
    placed.reserve(contour.size());
    for (const FontOutlines::Point& point : contour)
        placed.push_back({centreDots + (point.x - centre) * m_scale, snapY(point.y), point.onCurve});
    return placed;
}
