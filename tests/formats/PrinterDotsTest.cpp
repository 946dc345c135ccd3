// Barcodes on a printer's dot grid: the plan of element widths, and the
// barcode fonts' glyphs snapped to it.

#include "formats/PrinterDots.h"
#include "encoding/FontSelection.h"
#include "formats/FontFolder.h"
#include "formats/FontOutlines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct PlanCase {
    const char* name;
    double points;
    int dpi;
    int reduction;
    int narrow;  // 0: refused
    int wide;
    const char* error;  // part of the refusal
};

// The narrow element is points/72/17 inch rounded to whole dots (two at
// least), the wide one 2.5 times that, rounded.
const PlanCase kPlans[] = {
    {"thermal_24pt", 24, 203, 0, 4, 10, nullptr},
    {"thermal_20pt_half_rounds_up", 20, 203, 0, 3, 8, nullptr},
    {"thermal_48pt", 48, 203, 0, 8, 20, nullptr},
    {"thermal_tiny_keeps_two_dots", 1, 203, 0, 2, 5, nullptr},
    {"office_22pt", 22, 300, 0, 5, 13, nullptr},
    {"office_24pt", 24, 300, 0, 6, 15, nullptr},
    {"laser_22pt", 22, 600, 0, 11, 28, nullptr},
    {"laser_36pt_1200", 36, 1200, 0, 35, 88, nullptr},
    {"reduction_leaves_one_dot", 20, 203, 2, 3, 8, nullptr},
    {"reduction_leaves_nothing", 20, 203, 3, 0, 0, "leaves nothing of the narrow bar, 3 dots at 203 dpi"},
    {"negative_reduction", 24, 300, -1, 0, 0, "0 dots or more"},
    {"screen_resolution", 24, 96, 0, 0, 0, "203, 300, 600, 900 or 1200"},
};

class Plans : public testing::TestWithParam<PlanCase> { };

TEST_P(Plans, WholeDots)
{
    const PlanCase& c = GetParam();
    const DotPlanResult result = PlanPrinterDots(c.points, c.dpi, c.reduction);
    if (!c.narrow) {
        EXPECT_FALSE(result.plan);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        return;
    }
    ASSERT_TRUE(result.plan) << result.error;
    EXPECT_EQ(result.plan->narrow, c.narrow);
    EXPECT_EQ(result.plan->wide, c.wide);
    EXPECT_EQ(result.plan->reduction, c.reduction);
}

INSTANTIATE_TEST_SUITE_P(PrinterDots, Plans, testing::ValuesIn(kPlans),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

// Whatever the size, the ratio stays where Interleaved 2 of 5 and GS1 allow.
TEST(PrinterDots, RatioAlwaysWithinTheAllowedRange)
{
    for (const PrinterResolution& resolution : kPrinterResolutions) {
        const int dpi = resolution.dpi;
        for (int points = 1; points <= 200; ++points) {
            const DotPlan plan = *PlanPrinterDots(points, dpi, 0).plan;
            EXPECT_GE(plan.ratio(), 2.25) << points << " pt at " << dpi;
            EXPECT_LE(plan.ratio(), 3.0) << points << " pt at " << dpi;
            EXPECT_LE(std::abs(plan.narrow - points * dpi / 72.0 / 17), 0.5 + (plan.narrow == 2 ? 2 : 0));
        }
    }
}

TEST(PrinterDots, DescribesWhatTheDotsMake)
{
    EXPECT_EQ(
        DescribeDotPlan(*PlanPrinterDots(24, 203, 0).plan), "narrow 4 dots (0.500 mm), wide 10 dots, wide:narrow 2.50");
    EXPECT_EQ(DescribeDotPlan(*PlanPrinterDots(20, 203, 1).plan),
        "narrow 3 dots (0.375 mm), wide 8 dots, wide:narrow 2.67, bars 1 dot narrower and spaces 1 dot wider");
}

namespace fs = std::filesystem;

FontOutlines fontOf(const std::string& family)
{
    std::ifstream in(BarcodeFontFileOf(STRIVO_FONT_FOLDER, family), std::ios::binary);
    const std::string bytes {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return *FontOutlines::fromFile(bytes);
}

// Bars and the spaces between them, in dots, left to right through the
// bars' band of a glyph; the last space runs to the glyph's advance.
std::vector<int> elementsOf(const DotGlyph& glyph, int barTop)
{
    std::vector<DotRect> bars;
    for (const DotRect& r : glyph.rects) {
        if (r.bottom <= 0 && r.top >= barTop)
            bars.push_back(r);
    }
    std::sort(bars.begin(), bars.end(), [](const DotRect& a, const DotRect& b) { return a.left < b.left; });
    std::vector<int> widths;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        widths.push_back(bars[i].right - bars[i].left);
        widths.push_back((i + 1 < bars.size() ? bars[i + 1].left : glyph.advance) - bars[i].right);
    }
    return widths;
}

// 1 = wide, for digits 0 to 9 (ISO/IEC 16390).
const char* const kPatterns[] = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

char16_t pairCharacter(int pair) { return char16_t(pair < 90 ? 33 + pair : 0xA1 + pair - 90); }

struct SnapCase {
    double points;
    int dpi;
    int reduction;
};

// Every pair of every family comes out as its digits' pattern in whole dots:
// bars of the plan's widths less the reduction, spaces more by it.
TEST(PrinterDots, EveryPairOfEveryFamilyKeepsItsPattern)
{
    const SnapCase cases[] = {{24, 203, 0}, {20, 203, 1}, {18, 300, 0}, {30, 600, 2}};
    for (const std::string& family : AllFontFamilies()) {
        const FontOutlines font = fontOf(family);
        for (const SnapCase& c : cases) {
            const DotPlan plan = *PlanPrinterDots(c.points, c.dpi, c.reduction).plan;
            const DotSnapper snapper(font, c.points, plan);
            const int barTop = snapper.glyph(u'!').rects.front().top;
            for (int pair = 0; pair < 100; ++pair) {
                const DotGlyph glyph = snapper.glyph(pairCharacter(pair));
                std::vector<int> expected;
                for (int i = 0; i < 5; ++i) {
                    const bool wideBar = kPatterns[pair / 10][i] == '1';
                    const bool wideSpace = kPatterns[pair % 10][i] == '1';
                    expected.push_back((wideBar ? plan.wide : plan.narrow) - plan.reduction);
                    expected.push_back((wideSpace ? plan.wide : plan.narrow) + plan.reduction);
                }
                ASSERT_EQ(elementsOf(glyph, barTop), expected)
                    << family << " pair " << pair << " at " << c.points << " pt, " << c.dpi << " dpi";
                EXPECT_EQ(glyph.advance, 6 * plan.narrow + 4 * plan.wide);
            }
        }
    }
}

// The quiet zones, start, stop and the ITF-14 box's sides and bearers are
// whole numbers of narrow elements as the font draws them.
TEST(PrinterDots, StartStopQuietZonesAndBox)
{
    const DotPlan plan = *PlanPrinterDots(24, 203, 1).plan;  // narrow 4, wide 10
    const int n = plan.narrow, w = plan.wide, d = plan.reduction;
    {
        const FontOutlines font = fontOf("Strivo 25i d");
        const DotSnapper snapper(font, 24, plan);
        const int barTop = snapper.glyph(u'!').rects.front().top;
        // 11 narrow of quiet zone before the start, and after the stop.
        EXPECT_EQ(snapper.glyph(u'{').advance, 15 * n);
        EXPECT_EQ(snapper.glyph(u'}').advance, w + 2 * n + 11 * n);
        EXPECT_EQ(elementsOf(snapper.glyph(u'}'), barTop), (std::vector<int> {w - d, n + d, n - d, 11 * n + d}));
        EXPECT_EQ(snapper.glyph(u' ').advance, 11 * n);
    }
    const FontOutlines font = fontOf("Strivo ITF14 d");
    const DotSnapper snapper(font, 24, plan);
    const int barTop = snapper.glyph(u'!').rects.front().top;
    const int bearer = int(std::lround(4.8 * n));  // 480 units, 4.8 narrow
    EXPECT_EQ(elementsOf(snapper.glyph(u'{'), barTop), (std::vector<int> {n - d, n + d, n - d, n + d}));
    EXPECT_EQ(elementsOf(snapper.glyph(u'}'), barTop), (std::vector<int> {w - d, n + d, n - d, d}));
    EXPECT_EQ(snapper.glyph(u'~').advance, 11 * n);
    const DotGlyph side = snapper.glyph(u'|');
    ASSERT_EQ(side.rects.size(), 1u);
    // The box's side is not a bar of the code: no reduction.
    EXPECT_EQ(side.advance, bearer);
    EXPECT_EQ(side.rects[0].right - side.rects[0].left, bearer);
    EXPECT_EQ(side.rects[0].bottom, -bearer);
    EXPECT_EQ(side.rects[0].top, barTop + bearer);
    EXPECT_EQ(snapper.ascent(), barTop + bearer);
    for (const DotRect& r : snapper.glyph(u'~').rects)
        EXPECT_EQ(r.top - r.bottom, bearer);
}

// The digits keep their size and sit centred under their half of the pair.
TEST(PrinterDots, DigitsCentredUnderTheirBars)
{
    const FontOutlines font = fontOf("Strivo 25i d HR");
    const DotPlan plan = *PlanPrinterDots(20, 203, 0).plan;  // narrow 3.3 dots rounded to 3
    const DotGlyph glyph = DotSnapper(font, 20, plan).glyph(pairCharacter(11));  // "11": two ones
    ASSERT_FALSE(glyph.curves.empty());
    double left[2] = {1e9, 1e9}, right[2] = {-1e9, -1e9};
    for (const auto& curve : glyph.curves) {
        for (const DotPoint& p : curve) {
            EXPECT_LT(p.y, 0);  // below the bars
            const int half = p.x < glyph.advance / 2.0 ? 0 : 1;
            left[half] = std::min(left[half], p.x);
            right[half] = std::max(right[half], p.x);
        }
    }
    for (int half : {0, 1}) {
        const double centre = (half + 0.5) * glyph.advance / 2;
        EXPECT_NEAR((left[half] + right[half]) / 2, centre, 0.5) << half;
    }
    // Both digits the same width: one shape, moved, not stretched.
    EXPECT_NEAR(right[0] - left[0], right[1] - left[1], 1e-6);
}

}  // namespace
