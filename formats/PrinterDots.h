#pragma once

#include "encoding/FontSelection.h"
#include "formats/FontOutlines.h"
#include "formats/PrinterResolutions.h"

#include <optional>
#include <string>
#include <vector>

// Barcodes on a printer's dot grid. A printer's raster filter puts an edge
// that falls between two dots on one or the other, so elements of one width
// come out a dot wider or narrower by where they fall, and the wide:narrow
// ratio strays outside what a scanner allows. Here every bar and space is a
// whole number of dots: the narrow element is the nominal narrow width
// rounded, the wide one the fonts' ratio of it, and the bearers, quiet zones
// and box sides whole dots too. Plain C++: images, vector files, label sheets
// and sample pages all draw from it.

// What Interleaved 2 of 5 asks of the ratio (GS1's range for ITF-14).
inline constexpr double kMinWideToNarrow = 2.25;
inline constexpr double kMaxWideToNarrow = 3.0;

// The widths of the elements at a point size on a printer.
struct DotPlan {
    int dpi = 0;
    int narrow = 0;  // dots
    int wide = 0;
    int reduction = 0;  // dots taken from every bar and given to the space after it

    double narrowMillimetres() const { return narrow * 25.4 / dpi; }
    double ratio() const { return double(wide) / narrow; }
};

struct DotPlanResult {
    std::optional<DotPlan> plan;
    std::string error;  // why there is none
};
// The plan for pointSize points at dpi with bars reduction dots narrower;
// an error when dpi is not one of kPrinterResolutions or nothing of the narrow bar
// would remain.
DotPlanResult PlanPrinterDots(double pointSize, int dpi, int reduction);

// "narrow 4 dots (0.500 mm), wide 10 dots, wide:narrow 2.50", with the
// reduction where there is one: what the user gets in place of the nominal sizes.
std::string DescribeDotPlan(const DotPlan& plan);

// A glyph with its edges on whole dots, y up from the baseline.
struct DotRect {
    int left;
    int bottom;
    int right;
    int top;
};
struct DotPoint {
    double x;
    double y;
    bool onCurve;
};
struct DotGlyph {
    int advance = 0;  // dots
    std::vector<DotRect> rects;  // bars, bearers and the box's sides
    // The human-readable digits (and anything else that is not a bar),
    // placed under their bars at the nominal size, not snapped.
    std::vector<std::vector<DotPoint>> curves;
};

// The glyphs of one barcode font at one size on one printer. The bars'
// height keeps its nominal size; the bearers are as many narrow elements
// thick as in the font.
class DotSnapper {
public:
    DotSnapper(const FontOutlines& font, double pointSize, const DotPlan& plan);

    const DotPlan& plan() const { return m_plan; }
    int ascent() const { return m_ascent; }  // dots above the baseline
    int descent() const { return m_descent; }  // below it, digits included
    DotGlyph glyph(char16_t c) const;

private:
    // Where a height of the font falls, in dots: the bars and bearers on
    // whole dots, the digits hanging below the lower bearer.
    double snapY(int y) const;
    int dotsFor(int units) const;  // a width of the font in whole dots
    std::vector<DotPoint> placeCurve(const FontOutlines::Contour& contour, int advance, int advanceDots) const;

    const FontOutlines* m_font;
    DotPlan m_plan;
    double m_scale = 1;  // dots a font unit, nominal
    int m_narrowUnits = 100;
    int m_wideUnits = 250;
    int m_barHeight = 0;  // font units
    int m_bearer = 0;
    int m_barHeightDots = 0;
    int m_bearerDots = 0;
    int m_ascent = 0;
    int m_descent = 0;
};
