#include "SyntheticSymbol.h"

#include "verify/Verifier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr double kUnchecked = NAN;

// What a verifier must measure (the means of the ten profiles, percent) and
// grade; kUnchecked where the row does not work it out.
struct Expect {
    double symbolContrast;
    double minReflectance;
    double minEdgeContrast;
    double modulation;
    double defects;
    double decodability;
    double grade;
    char letter;
    const char* lowest;  // the parameter with the lowest grade, "" for none below 4
    double aperturePixels = kUnchecked;
};

struct Case {
    const char* name;
    Synthetic symbol;
    VerifyOptions options;
    Expect expect;
    double tolerance = 0.25;  // of each percentage
};

// Unless a row says otherwise: X = 10 pixels at 500 dpi (0.508 mm), so
// GS1's aperture is 10 (0.254 mm = 5 pixels), which fits inside every
// element of 5 pixels or more: an element's middle reads its own grey
// level, and the profile crosses GT = (Rmax + Rmin) / 2 exactly at each
// edge (a circle half over a step reads its mean). Wide elements are 25
// pixels, a pair of digits 4 x 25 + 6 x 10 = 160, its threshold
// T = 7 x 160 / 64 = 17.5, its ideal margin (25 - 10) / 2 = 7.5, so every
// element of a perfect symbol keeps its whole margin: V = 100%. Grey levels
// are reflectance x 255.
const Case kCases[] = {
    {"clean", {}, {}, {100, 0, 100, 100, 0, 100, 4.0, 'A', "", 5}},
    // 51 and 204 are 20% and 80%: SC 60 -> 3 + (60 - 55) / 15 = 3.33 -> 3.3;
    // MOD = ECmin / SC = 60 / 60.
    {"contrast_60", {.bar = 51, .space = 204}, {}, {60, 20, 60, 100, 0, 100, 3.3, 'B', "symbol contrast"}},
    // 128 and 230 are 50.2% and 90.2%: Rmin > Rmax / 2 = 45.1 fails (0);
    // SC 40 alone would be 2.0.
    {"dark_spaces", {.bar = 128, .space = 230}, {}, {40, 50.2, 40, 100, 0, 100, 0.0, 'F', "minimum reflectance"}},
    // 44 and 92 are 17.25% and 36.08%: SC 18.8 -> 19 -> (19 - 15) / 5 = 0.8;
    // Rmin 17.25 <= 18.04 passes, ECmin 18.8 >= 15 passes.
    {"contrast_19", {.bar = 44, .space = 92}, {}, {18.8, 17.3, 18.8, 100, 0, 100, 0.8, 'D', "symbol contrast"}},
    // Calibrated so that 51 is 5% and 204 85%: SC 80 -> 4.
    {"calibrated", {.bar = 51, .space = 204}, {.calibration = {51, 5, 204, 85}},
        {80, 5, 80, 100, 0, 100, 4.0, 'A', ""}},
    // A void 8 pixels wide of grey 56 (21.96%) down the middle of the first
    // pair's wide first bar (s 40 to 65): the circle inside it reads 21.96,
    // the bar's two sides 0: ERN 21.96, defects 22 -> 2 + (25 - 22) / 5 = 2.6.
    {"void_in_bar", {.patches = {{48, 0, 8, 200, 56}}}, {}, {100, 0, 100, 100, 22.0, 100, 2.6, 'B', "defects"}},
    // The same void over the bars' top half only (t 0 to 100): the profiles at
    // 14% to 46% of 200 pixels (t 28 to 92) cross it, those at 54% to 86%
    // (t 108 to 172) do not: (5 x 2.6 + 5 x 4.0) / 10 = 3.3.
    {"void_in_top_half", {.patches = {{48, 0, 8, 100, 56}}}, {}, {100, 0, 100, 100, 11.0, 100, 3.3, 'B', "defects"}},
    // A spot of grey 199 (78.04%) 8 pixels wide in the first pair's wide
    // second space (s 85 to 110): ERN 100 - 78.04 = 21.96, as for the void.
    {"spot_in_space", {.patches = {{94, 0, 8, 200, 199}}}, {}, {100, 0, 100, 100, 22.0, 100, 2.6, 'B', "defects"}},
    // Grey 64 (25.1%): defects 25 -> 2.0; grey 90 (35.3%): above 30 -> 0.
    {"void_25", {.patches = {{48, 0, 8, 200, 64}}}, {}, {100, 0, 100, 100, 25.1, 100, 2.0, 'C', "defects"}},
    {"void_35", {.patches = {{48, 0, 8, 200, 90}}}, {}, {100, 0, 100, 100, 35.3, 100, 0.0, 'F', "defects"}},
    // The first pair "12" is w n n w n n n n w w (bars 1 = 10001, spaces
    // 2 = 01001 interleaved). Its fifth element (the third bar, element 8
    // of the symbol) widened by 3 pixels into the space after it: bar 13,
    // space 7; S stays 160, T 17.5, the narrow mean (10+10+13+7+10+10) / 6
    // stays 10: V = (17.5 - 13) / 7.5 = 60% -> 3 + (60 - 50) / 12 = 3.8.
    {"edge_moved_3", {.movedEdge = 8, .moveBy = 3}, {}, {100, 0, 100, 100, 0, 60, 3.8, 'A', "decodability"}},
    // By 4.5: V = (17.5 - 14.5) / 7.5 = 40% -> 2 + (40 - 37) / 13 = 2.2.
    {"edge_moved_4.5", {.movedEdge = 8, .moveBy = 4.5}, {}, {100, 0, 100, 100, 0, 40, 2.2, 'C', "decodability"}},
    // By 6: V = (17.5 - 16) / 7.5 = 20% -> 0.0, though it still decodes. The
    // space left is 4 pixels, narrower than the circle: its middle reads the
    // share of a circle of radius 2.5 within 2 of its centre,
    // (2 / pi) (asin 0.8 + 0.8 x 0.6) = 89.6%, which is ECmin and MOD.
    {"edge_moved_6", {.movedEdge = 8, .moveBy = 6}, {}, {100, 0, 89.6, 89.6, 0, 20, 0.0, 'F', "decodability"}},
    // The first pair's third space (s 120 to 130) filled over the bars' top
    // half: its bars run together and profiles 1 to 5 do not decode (0, V 0),
    // 6 to 10 do (4.0, V 100): grade (5 x 0 + 5 x 4) / 10 = 2.0, V 50.
    {"bridged_space", {.patches = {{120, 0, 10, 100, 0}}}, {}, {100, 0, 100, 100, 0, 50, 2.0, 'C', "decode"}},
    // Every bar 4 pixels wider, every space 4 narrower (print growth 0.4X):
    // narrow bars 14, wide spaces 21, S still 160 and T 17.5; the narrow
    // mean (3 x 14 + 3 x 6) / 6 = 10, the wide (2 x 29 + 2 x 21) / 4 = 25:
    // V = (17.5 - 14) / 7.5 = (21 - 17.5) / 7.5 = 46.7% -> 47 -> 2 + 10 / 13 = 2.7.
    {"print_growth", {.growth = 4}, {}, {100, 0, 100, 100, 0, 46.7, 2.7, 'B', "decodability"}},
    // Rows blurred over 13 pixels, read through a 1-pixel aperture (2 mils
    // at 500 dpi): the middle of a narrow space sees 10 light pixels of 13,
    // 255 x 10 / 13 = 196 (76.86%), of a narrow bar 3 of 13, 59 (23.14%);
    // wide elements keep 0 and 100. ECmin 53.73 (the start's narrow bar and
    // space side by side), MOD 54 -> 2 + 4 / 10 = 2.4. Blur moves the edges
    // of unlike neighbours, so V is only held to keep MOD the lowest.
    {"blur_13", {.boxBlur = 13}, {.aperture = 2}, {100, 0, 53.7, 53.7, 0, kUnchecked, 2.4, 'C', "modulation"}},
    // A stray bar 6X before the start: the left quiet zone is 6X < 10X.
    {"quiet_zone_6x", {.strayBar = 6}, {}, {100, 0, 100, 100, 0, 100, 0.0, 'F', "quiet zone"}},
    // Turned by 3 degrees: across the bars every width is as before; the
    // smoothed edges (a pixel wide) stay clear of the circle in the middle
    // of every element. Edges smoothed into pixels of whole grey levels
    // move by up to 0.1 pixel: V within 2 points of 100.
    {"turned_3_degrees", {.degrees = 3}, {}, {100, 0, 100, 100, 0, 100, 4.0, 'A', ""}, 2},
    // Upside down: read from right to left, the same symbol.
    {"upside_down", {.degrees = 180}, {}, {100, 0, 100, 100, 0, 100, 4.0, 'A', ""}},
    // No resolution: the aperture 10 is 0.254 / 0.495 of X, 5.13 pixels.
    {"no_resolution", {.dpi = 0}, {}, {100, 0, 100, 100, 0, 100, 4.0, 'A', "", 5.13}},
    // 72 dpi, as cameras write, is no scan of a print: the same.
    {"camera_72_dpi", {.dpi = 72}, {}, {100, 0, 100, 100, 0, 100, 4.0, 'A', "", 5.13}},
    // X of 15 pixels at 500 dpi is 0.762 mm, past 0.635: GS1's aperture 20,
    // 0.508 mm = 10 pixels, still inside every element.
    {"large_x", {.narrow = 15}, {}, {100, 0, 100, 100, 0, 100, 4.0, 'A', "", 10}},
};

class Grades : public testing::TestWithParam<Case> { };

void expectNear(double expected, double actual, double tolerance, const char* what)
{
    if (!std::isnan(expected)) {
        EXPECT_NEAR(expected, actual, tolerance) << what;
    }
}

TEST_P(Grades, MeasuresAndGradesAsWorkedOut)
{
    const Case& c = GetParam();
    const std::optional<SymbolGrade> grade = GradeItfSymbol(DrawSynthetic(c.symbol), c.options);
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->digits, c.symbol.digits);
    expectNear(c.expect.symbolContrast, grade->symbolContrast, c.tolerance, "symbol contrast");
    expectNear(c.expect.minReflectance, grade->minReflectance, c.tolerance, "Rmin");
    expectNear(c.expect.minEdgeContrast, grade->minEdgeContrast, c.tolerance, "ECmin");
    expectNear(c.expect.modulation, grade->modulation, c.tolerance, "modulation");
    expectNear(c.expect.defects, grade->defects, c.tolerance, "defects");
    expectNear(c.expect.decodability, grade->decodability, c.tolerance, "decodability");
    expectNear(c.expect.aperturePixels, grade->aperturePixels, 0.01, "aperture");
    EXPECT_DOUBLE_EQ(grade->grade, c.expect.grade);
    EXPECT_EQ(grade->letter, c.expect.letter);
    EXPECT_STREQ(grade->lowest, c.expect.lowest);
}

INSTANTIATE_TEST_SUITE_P(Synthetic, Grades, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
});

// A read the rule refuses is not graded: a scanner set to fixed lengths
// passes over a part of a symbol, and an image just written must read the
// digits it was made of. 12345670: 3 x (1 + 3 + 5 + 7) + (2 + 4 + 6) = 60,
// so its 0 is the check digit of the rest.
struct RuleCase {
    const char* name;
    Synthetic symbol;
    SymbolRule rule;
    bool graded;
    std::string refused;
};

const RuleCase kRuleCases[] = {
    {"any", {}, {}, true, ""},
    {"itf14_refuses_8_digits", {}, Itf14Rule(), false, "12345670"},
    {"itf14_refuses_it_upside_down", {.degrees = 180}, Itf14Rule(), false, "12345670"},
    {"one_of_the_lengths", {}, {{6, 8}, false, ""}, true, ""},
    {"not_one_of_the_lengths", {}, {{6, 10}, false, ""}, false, "12345670"},
    {"check_digit_holds", {}, {{8}, true, ""}, true, ""},
    {"check_digit_does_not_hold", {.digits = "12345678"}, {{8}, true, ""}, false, "12345678"},
    {"the_digits_written", {}, {{}, false, "12345670"}, true, ""},
    {"other_digits_than_written", {}, {{}, false, "12345678"}, false, "12345670"},
    {"nothing_read", {.bar = 255}, Itf14Rule(), false, ""},
};

class Rules : public testing::TestWithParam<RuleCase> { };

TEST_P(Rules, GradeOnlyWhatTheyAccept)
{
    const RuleCase& c = GetParam();
    VerifyOptions options;
    options.rule = c.rule;
    const ItfGrade graded = GradeItf(DrawSynthetic(c.symbol), options);
    EXPECT_EQ(graded.grade.has_value(), c.graded);
    EXPECT_EQ(graded.refused, c.refused);
}

INSTANTIATE_TEST_SUITE_P(Synthetic, Rules, testing::ValuesIn(kRuleCases),
    [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    SymbolRule rule;
    std::string refused;
    std::string text;
};

const TextCase kTextCases[] = {
    {"itf14_nothing", Itf14Rule(), "", "no ITF-14 found in a.png"},
    {"itf14_part", Itf14Rule(), "3938", "no ITF-14 found in a.png (read 4 digits: part of a symbol?)"},
    {"itf14_check_digit", Itf14Rule(), "14006381333939",
        "no ITF-14 found in a.png (read 14006381333939: its last digit is no check digit)"},
    {"itf14_longer", Itf14Rule(), "1400638133393800", "no ITF-14 found in a.png (read 16 digits)"},
    {"one_length", {{6}, false, ""}, "12",
        "no Interleaved 2 of 5 symbol of 6 digits found in a.png (read 2 digits: part of a symbol?)"},
    {"three_lengths", {{6, 8, 10}, false, ""}, "", "no Interleaved 2 of 5 symbol of 6, 8 or 10 digits found in a.png"},
    {"written_part", {{}, false, "14006381333938"}, "3938",
        "no symbol of 14006381333938 found in a.png (read 4 digits: part of a symbol?)"},
    {"written_other", {{}, false, "14006381333938"}, "14006381333921",
        "no symbol of 14006381333938 found in a.png (read 14006381333921 instead)"},
};

class NotFound : public testing::TestWithParam<TextCase> { };

TEST_P(NotFound, SaysWhatWasReadInstead)
{
    EXPECT_EQ(NotFoundText(GetParam().rule, GetParam().refused, "a.png"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Texts, NotFound, testing::ValuesIn(kTextCases),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

}  // namespace
