// The name the export dialog saves under and the margins of every exported
// image, checked without a window or a font.

#include "drawing/BarcodeImage.h"
#include "formats/PrinterResolutions.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NameCase {
    const char* name;
    const char* typed;
    const char* extension;
    const char* saved;
};

// The first three rows are the everyday cases.
const NameCase kNameCases[] = {
    {"other_extension", "/home/u/label.jpg", "gif", "/home/u/label.gif"},
    {"none", "/home/u/label", "gif", "/home/u/label.gif"},
    {"unknown_extension", "/home/u/item.old", "gif", "/home/u/item.gif"},
    {"same_extension", "/home/u/label.png", "png", "/home/u/label.png"},
    {"upper_case_replaced", "/home/u/LABEL.PNG", "png", "/home/u/LABEL.png"},
    {"only_the_last_dot", "/home/u/a.b.png", "jpg", "/home/u/a.b.jpg"},
    {"dot_in_a_folder_only", "/home/u.v/label", "bmp", "/home/u.v/label.bmp"},
    {"dots_in_folder_and_name", "/home/u.v/a.b", "pdf", "/home/u.v/a.pdf"},
    {"name_ends_in_a_dot", "/home/u/label.", "svg", "/home/u/label.svg"},
    {"no_folder", "label", "eps", "label.eps"},
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class ForcedExtension : public testing::TestWithParam<NameCase> { };

TEST_P(ForcedExtension, ReplacesOrAppendsTheNamesExtension)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(ForceExtension(QString::fromUtf8(c.typed), QString::fromLatin1(c.extension)).toStdString(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Names, ForcedExtension, testing::ValuesIn(kNameCases),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

struct Margins {
    int dpi;
    int left;
    int top;
    int bottom;
};

struct ScaleCase {
    const char* name;
    int asked;
    Margins expected;
};

// 300 to 1200 dpi: the export's resolution table, whose bottom margin at 900
// and 1200 dpi is not a third of the top one. 203 dpi (8 dots per mm, the
// thermal label printers): the 600 dpi margins scaled and rounded.
const ScaleCase kScaleCases[] = {
    {"dpi_300", 300, {300, 40, 10, 10}},
    {"dpi_600", 600, {600, 80, 20, 20}},
    {"dpi_900", 900, {900, 120, 30, 40}},
    {"dpi_1200", 1200, {1200, 160, 40, 60}},
    {"dpi_203", 203, {203, 27, 7, 7}},
    {"between_offered_taken_as_300", 700, {300, 40, 10, 10}},
    {"screen_96_taken_as_300", 96, {300, 40, 10, 10}},
    {"zero_taken_as_300", 0, {300, 40, 10, 10}},
    {"above_offered_taken_as_300", 2400, {300, 40, 10, 10}},
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ExportScales : public testing::TestWithParam<ScaleCase> { };

TEST_P(ExportScales, FollowTheResolutionTable)
{
    const ScaleCase& c = GetParam();
    const PrinterResolution& scale = PrinterResolutionFor(c.asked);
    EXPECT_EQ(scale.dpi, c.expected.dpi);
    EXPECT_EQ(scale.left, c.expected.left);
    EXPECT_EQ(scale.top, c.expected.top);
    EXPECT_EQ(scale.bottom, c.expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, ExportScales, testing::ValuesIn(kScaleCases),
    [](const testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

}  // namespace
