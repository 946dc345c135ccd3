/*
 * Checks that family names follow from kind, height letter and bearer flag, that all combinations
 * yield the 25 names of AllFontFamilies, and the order of the offered point sizes.
 */
#include "encoding/FontSelection.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using H = HeightLetter;
using K = BarcodeKind;

struct Case {
    K kind;
    H height;
    bool bearer;
    const char* family;
};

const Case kCases[] = {
    {K::Itf14, H::B, false, "Strivo ITF14 b"},
    {K::Itf14, H::F, true, "Strivo ITF14 f"},
    {K::Standard, H::C, false, "Strivo 25i c"},
    {K::Standard, H::D, true, "Strivo Bearer 25i d"},
    {K::HumanReadable, H::E, false, "Strivo 25i e HR"},
    {K::HumanReadable, H::F, true, "Strivo Bearer 25i f HR"},
    {K::HumanReadable, H::B, true, "Strivo Bearer 25i b HR"},
};

TEST(SelectFontFamily, NamesFromTheTable)
{
    for (const Case& c : kCases)
        EXPECT_EQ(SelectFontFamily(c.kind, c.height, c.bearer), c.family);
}

// Three kinds, five heights and two bearer settings make 30 combinations. ITF-14 ignores bearer,
// so its 10 collapse to 5, and 20 + 5 = 25 names must remain, equal to AllFontFamilies.
TEST(SelectFontFamily, TwentyFiveDistinctFamiliesAndItf14IgnoresBearer)
{
    std::set<std::string> names;
    for (K kind : {K::Standard, K::HumanReadable, K::Itf14})
        for (H h : {H::B, H::C, H::D, H::E, H::F})
            for (bool bearer : {false, true})
                names.insert(SelectFontFamily(kind, h, bearer));
    EXPECT_EQ(names.size(), 25u);
    const auto all = AllFontFamilies();
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), names);
    for (H h : {H::B, H::C, H::D, H::E, H::F})
        EXPECT_EQ(SelectFontFamily(K::Itf14, h, true), SelectFontFamily(K::Itf14, h, false));
}

// Sizes are compared as strings in offered order, so reordering one or writing it differently
// fails here.
TEST(PointSizes, OfferedInOrder)
{
    const std::vector<std::string_view> expected = {"18", "20", "22", "24", "26", "28", "30", "36", "40", "48"};
    EXPECT_EQ(std::vector<std::string_view>(kPointSizes.begin(), kPointSizes.end()), expected);
}

}  // namespace
