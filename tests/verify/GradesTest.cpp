/*
 * Checks the verifier's numeric grade functions against a table of percentages and expected
 * grades, with one parameterized test per row, and checks LetterOf on either side of each letter's
 * edge. Each row names the grading function it calls, so one fixture covers symbol contrast,
 * modulation, defects and decodability. The comments on the rows trace the band arithmetic; for
 * example, 69 gives 3 + 14 / 15 = 3.93, which is cut to 3.9.
 */
#include "verify/Grades.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    double (*grade)(double percent);
    double percent;
    double expected;
};

// ISO/IEC 15416:2016: a value is taken to the whole percent, and inside a
// band the grade rises from the band's lower threshold, cut to a tenth.
const Case kCases[] = {
    {"sc_70", GradeSymbolContrast, 70, 4.0},
    {"sc_69.6_rounds_to_70", GradeSymbolContrast, 69.6, 4.0},
    {"sc_69", GradeSymbolContrast, 69, 3.9},  // 3 + 14 / 15 = 3.93
    {"sc_62", GradeSymbolContrast, 62, 3.4},  // 3 + 7 / 15 = 3.47, cut, not rounded
    {"sc_55", GradeSymbolContrast, 55, 3.0},
    {"sc_54", GradeSymbolContrast, 54, 2.9},  // 2 + 14 / 15
    {"sc_40", GradeSymbolContrast, 40, 2.0},
    {"sc_39", GradeSymbolContrast, 39, 1.9},  // 1 + 19 / 20 = 1.95
    {"sc_20", GradeSymbolContrast, 20, 1.0},
    {"sc_19", GradeSymbolContrast, 19, 0.8},  // (19 - 15) / 5
    {"sc_15", GradeSymbolContrast, 15, 0.0},
    {"sc_10", GradeSymbolContrast, 10, 0.0},
    {"mod_70", GradeModulation, 70, 4.0},
    {"mod_65", GradeModulation, 65, 3.5},  // 3 + 5 / 10
    {"mod_59", GradeModulation, 59, 2.9},
    {"mod_45", GradeModulation, 45, 1.5},
    {"mod_35", GradeModulation, 35, 0.5},  // (35 - 30) / 10
    {"mod_29", GradeModulation, 29, 0.0},
    {"defects_15", GradeDefects, 15, 4.0},
    {"defects_16", GradeDefects, 16, 3.8},  // 3 + (20 - 16) / 5
    {"defects_20", GradeDefects, 20, 3.0},
    {"defects_21", GradeDefects, 21, 2.8},
    {"defects_25", GradeDefects, 25, 2.0},
    {"defects_30", GradeDefects, 30, 1.0},
    {"defects_31", GradeDefects, 31, 0.0},
    {"v_62", GradeDecodability, 62, 4.0},
    {"v_61", GradeDecodability, 61, 3.9},  // 3 + 11 / 12 = 3.92
    {"v_50", GradeDecodability, 50, 3.0},
    {"v_37", GradeDecodability, 37, 2.0},
    {"v_36", GradeDecodability, 36, 1.9},  // 1 + 11 / 12
    {"v_25", GradeDecodability, 25, 1.0},
    {"v_24", GradeDecodability, 24, 0.8},  // (24 - 20) / 5
    {"v_19", GradeDecodability, 19, 0.0},
};

class ParameterGrades : public testing::TestWithParam<Case> { };

// EXPECT_DOUBLE_EQ allows only a few ulps, so each grade must come out as the same double as the
// tenth written in the table.
TEST_P(ParameterGrades, FollowTheBands) { EXPECT_DOUBLE_EQ(GetParam().grade(GetParam().percent), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Iso15416, ParameterGrades, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
        // gtest takes only letters, digits and underscores in a test name, so sc_69.6_rounds_to_70
        // becomes sc_69_6_rounds_to_70.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

// ISO/IEC 15416's letters for the numeric grades.
TEST(Letters, ChangeAtTheHalves)
{
    // The pairs sit on either side of each change: 3.5 is still A while 3.4 is B, and so on down
    // to 0.4, which is F.
    const std::pair<double, char> letters[] = {
        {4.0, 'A'}, {3.5, 'A'}, {3.4, 'B'}, {2.5, 'B'}, {2.4, 'C'}, {1.5, 'C'}, {1.4, 'D'}, {0.5, 'D'}, {0.4, 'F'}};
    for (const auto& [grade, letter] : letters)
        EXPECT_EQ(LetterOf(grade), letter) << grade;
}

}  // namespace
