/*
 * Checks what WriteRtf emits: each run's family in the font table, its size in half-points,
 * escaped braces, backslashes and characters beyond ASCII, and shared font numbers across runs.
 */
#include "formats/Rtf.h"

#include <gtest/gtest.h>

namespace {

TEST(WriteRtf, NamesTheFamilyAndSizeAndEscapes)
{
    const std::string rtf = WriteRtf({{u"{-CYo\u00A1}", "Strivo 25i d HR", 24, true}});
    EXPECT_EQ(rtf,
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Strivo 25i d HR;}}\n"
        "\\pard\\plain {\\f0\\fs48\\lang255\\noproof \\{-CYo\\'a1\\}}\n}\n");
}

TEST(WriteRtf, EveryPairCharacterAndBackslashSurvive)
{
    // Pair 59 is '\', pairs 90..99 are U+00A1..U+00AA.
    const std::string rtf = WriteRtf({{u"\\\u00AA|~", "Strivo ITF14 d", 18.5}});
    // The size 18.5 becomes \fs37, since RTF counts half-points, and a run without the fourth
    // field gets no \lang255\noproof.
    EXPECT_NE(rtf.find("{\\f0\\fs37 \\\\\\'aa|~}"), std::string::npos) << rtf;
}

TEST(WriteRtf, RunsShareTheFontTableAndParagraphsBreak)
{
    const std::string rtf =
        WriteRtf({{u"a\nb", "Arial", 12}, {u"\u20AC", "Strivo 25i b", 18, true}, {u"c", "Arial", 10}});
    // Both Arial runs reuse \f0, so the table holds one entry per family.
    EXPECT_NE(
        rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Strivo 25i b;}}"), std::string::npos);
    EXPECT_NE(
        rtf.find("{\\f0\\fs24 a\\par\nb}{\\f1\\fs36\\lang255\\noproof \\u8364?}{\\f0\\fs20 c}"), std::string::npos)
        << rtf;
}

}  // namespace
