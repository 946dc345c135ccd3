// The GS1 arithmetic: a GTIN's check digit, and an ITF-14 from the item's
// GTIN and a packaging indicator.

#include "encoding/BarcodeEncoder.h"

#include <gtest/gtest.h>

namespace {

struct IndicatorCase {
    const char* name;
    const char* gtin;
    int indicator;
    const char* itf14;  // empty on error
    std::string_view error;
};

// Worked by hand: the indicator, the GTIN without its check digit padded to
// 12 digits, and the check digit of those 13 (weights 3, 1, 3, ... from the
// left): 10 less the sum's last digit.
const IndicatorCase kIndicatorCases[] = {
    // 1 400638133393: odd places 1+0+6+8+3+3+3 = 24, x3 = 72; even 4+0+3+1+3+9 = 20; 92 -> 8
    {"gtin13", "4006381333931", 1, "14006381333938", {}},
    // 3 0 03600029145: odd 3+0+6+0+2+1+5 = 17, x3 = 51; even 0+3+0+0+9+4 = 16; 67 -> 3
    {"gtin12_padded_with_one_zero", "036000291452", 3, "30036000291453", {}},
    // 5 0000 0963850 7: odd 5+0+0+9+3+5+7 = 29, x3 = 87; even 0+0+0+6+8+0 = 14; 101 -> 9
    {"gtin8_padded_with_five_zeros", "96385074", 5, "50000096385079", {}},
    // 9 871125300120: odd 9+7+1+5+0+1+0 = 23, x3 = 69; even 8+1+2+3+0+2 = 16; 85 -> 5
    {"variable_measure", "8711253001202", 9, "98711253001205", {}},
    // 8 501234567890: odd 8+0+2+4+6+8+0 = 28, x3 = 84; even 5+1+3+5+7+9 = 30; 114 -> 6
    {"highest_packaging_level", "5012345678900", 8, "85012345678906", {}},
    {"gtin_check_digit_wrong", "4006381333932", 1, "", kErrorWrongChecksum},
    {"gtin14_takes_no_indicator", "14006381333938", 1, "", kErrorIndicatorGtin},
    {"eleven_digits", "40063813339", 1, "", kErrorIndicatorGtin},
};

class Indicator : public testing::TestWithParam<IndicatorCase> { };

TEST_P(Indicator, GivesTheCartonCode)
{
    const IndicatorCase& c = GetParam();
    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    options.indicator = c.indicator;
    const EncodeResult result = EncodeBarcode(std::string_view(c.gtin), options);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.barcode.digits, c.itf14);
}

INSTANTIATE_TEST_SUITE_P(Gs1, Indicator, testing::ValuesIn(kIndicatorCases),
    [](const testing::TestParamInfo<IndicatorCase>& info) { return info.param.name; });

struct GtinCase {
    const char* gtin;
    std::string_view error;
};

// GS1 weighs from the right: the check digit's neighbour by 3, whatever the length.
const GtinCase kGtinCases[] = {
    {"96385074", {}},  // GTIN-8
    {"036000291452", {}},  // GTIN-12: even length, the first digit weighs 1
    {"4006381333931", {}},  // GTIN-13
    {"14006381333938", {}},  // GTIN-14
    {"036000291453", kErrorWrongChecksum},
    {"14006381333937", kErrorWrongChecksum},
    {"1234567890", kErrorGtinLength},
    {"123456789012345", kErrorGtinLength},
};

struct TypoCase {
    const char* name;
    std::string_view typed;
    std::string_view message;  // empty when the GTIN holds nothing but digits, spaces and hyphens
};

// Places counted by hand, in characters from 1.
const TypoCase kTypoCases[] = {
    {"letter_o_for_zero", "4O06381333931", "Error, a GTIN has only digits: \"O\" at place 2"},
    {"small_l_for_one_at_the_end", "400638133393l", "Error, a GTIN has only digits: \"l\" at place 13"},
    {"minus_sign_is_a_hyphen", "-4006381333931", {}},
    {"plus_sign", "+4006381333931", "Error, a GTIN has only digits: \"+\" at place 1"},
    {"decimal_point", "4006381333931.5", "Error, a GTIN has only digits: \".\" at place 14"},
    {"grouped_with_spaces_hyphens_and_no_break_space",
        "400 6381-333\xC2\xA0"
        "931\r\n",
        {}},
    // Two-byte characters count once: the O comes after a u with umlaut.
    {"place_counts_characters_not_bytes",
        "\xC3\xBC"
        "O",
        "Error, a GTIN has only digits: \"\xC3\xBC\" at place 1"},
    {"after_a_no_break_space",
        "\xC2\xA0"
        "4O",
        "Error, a GTIN has only digits: \"O\" at place 3"},
    {"fullwidth_digit", "4\xEF\xBC\x90", "Error, a GTIN has only digits: \"\xEF\xBC\x90\" at place 2"},
    {"control_by_number", "40\x1B", "Error, a GTIN has only digits: \"U+001B\" at place 3"},
    {"zero_width_space_by_number",
        "40\xE2\x80\x8B"
        "0",
        "Error, a GTIN has only digits: \"U+200B\" at place 3"},
    {"byte_that_is_no_utf8", "40\xFF", "Error, a GTIN has only digits: \"\\xFF\" at place 3"},
    {"cut_utf8_sequence", "4\xC3", "Error, a GTIN has only digits: \"\\xC3\" at place 2"},
    {"nul_inside",
        std::string_view("40\0"
                         "6",
            4),
        "Error, a GTIN has only digits: \"U+0000\" at place 3"},
};

class GtinTypoTest : public testing::TestWithParam<TypoCase> { };

TEST_P(GtinTypoTest, NamesTheCharacterAndItsPlace)
{
    const TypoCase& c = GetParam();
    const GtinTypo typo = FindGtinTypo(c.typed);
    if (c.message.empty()) {
        EXPECT_EQ(typo.place, 0u) << typo.character;
        return;
    }
    EXPECT_EQ(DescribeGtinTypo(typo), c.message);
    // With an indicator, the encoder refuses it in the same words.
    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    options.indicator = 1;
    const EncodeResult result = EncodeBarcode(c.typed, options);
    EXPECT_EQ(result.error, kErrorGtinNotDigit);
    EXPECT_EQ(ErrorText(result), c.message);
    EXPECT_TRUE(result.barcode.digits.empty());
    EXPECT_TRUE(result.barcode.fontString.empty());
}

INSTANTIATE_TEST_SUITE_P(Typed, GtinTypoTest, testing::ValuesIn(kTypoCases),
    [](const testing::TestParamInfo<TypoCase>& info) { return info.param.name; });

// UTF-16 input, as the windows give it, counts places the same way: a
// character beyond the BMP is one place, a lone surrogate is named by number.
TEST(GtinTypo, Utf16CountsCharacters)
{
    EXPECT_EQ(DescribeGtinTypo(FindGtinTypo(std::u16string_view(u"4\U0001F600O"))),
        "Error, a GTIN has only digits: \"\xF0\x9F\x98\x80\" at place 2");
    EXPECT_EQ(DescribeGtinTypo(FindGtinTypo(std::u16string_view(u"40 6\xD800"))),
        "Error, a GTIN has only digits: \"U+D800\" at place 5");
    EXPECT_EQ(FindGtinTypo(std::u16string_view(u"400-638 1333931")).place, 0u);
}

// The barcode text itself keeps the encoder's rule: without an indicator
// the letters are dropped and the digits encoded.
TEST(GtinTypo, BarcodeTextWithoutIndicatorDropsLetters)
{
    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    const EncodeResult result = EncodeBarcode(std::string_view("1O2345678901286"), options);
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.barcode.digits, "12345678901286");
}

TEST(CheckGtin, EveryLength)
{
    for (const GtinCase& c : kGtinCases)
        EXPECT_EQ(CheckGtin(c.gtin), c.error) << c.gtin;
}

}  // namespace
