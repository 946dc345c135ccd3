/*
 * Checks the barcode encoder from the outside. A table of inputs and options goes through
 * EncodeBarcode, and each row is compared with the expected digits, font string and error.
 * Separate tests fix the pair-to-character map, the weighted check digit, font string lengths,
 * very long input, UTF-8 against UTF-16 input, and the UTF-8 conversion used in failure messages.
 * Each row expects either digits and a font string with no error, or an error with both left
 * empty.
 */
#include "encoding/BarcodeEncoder.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using K = BarcodeKind;

struct Case {
    const char* name;
    std::u16string_view input;
    BarcodeKind kind;
    bool checksum;
    // The bearer flag changes only ITF-14 output: the Standard row with bearer set gives the same
    // string as without, while ITF-14 gains a '|' on each side.
    bool bearer;
    std::string_view digits;  // expected digits, empty on error
    std::u16string_view font;  // expected font string, empty on error
    std::string_view error;  // expected error text, empty on success
};

// Rows marked "worked" come from the encoder's worked examples; the ITF-14
// check digits follow GS1 General Specifications 7.9.1 (GTIN-14).
const Case kCases[] = {
    {"worked_standard", u"1234567890", K::Standard, false, false, "1234567890", u"{-CYo¡}", {}},
    {"worked_separators_human", u"12-34 56", K::HumanReadable, false, false, "123456", u"{-CY}", {}},
    {"worked_checksum", u"123456789", K::Standard, true, false, "1234567895", u"{-CYo¦}", {}},
    {"worked_single_zero_checksum", u"0", K::Standard, true, false, "00", u"{!}", {}},
    {"worked_99", u"99", K::Standard, false, false, "99", u"{ª}", {}},
    {"worked_itf14", u"1234567890128", K::Itf14, false, false, "12345678901286", u"~{-CYo¡-w}~", {}},
    {"worked_itf14_closed_box", u"1234567890128", K::Itf14, false, true, "12345678901286", u"|~{-CYo¡-w}~|", {}},
    {"worked_itf14_correct_check", u"12345678901286", K::Itf14, false, false, "12345678901286", u"~{-CYo¡-w}~", {}},
    {"worked_itf14_wrong_check", u"12345678901287", K::Itf14, false, false, {}, {}, kErrorWrongChecksum},
    {"empty", u"", K::Standard, false, false, {}, {}, kErrorNoData},
    {"letters_only", u"abc", K::HumanReadable, false, false, {}, {}, kErrorNoData},
    {"separators_only", u"- -", K::Itf14, false, false, {}, {}, kErrorNoData},
    {"fullwidth_digits_are_not_digits", u"１２３４", K::Standard, false, false, {}, {}, kErrorNoData},
    {"separators_ignored", u"12 34-56", K::Standard, false, false, "123456", u"{-CY}", {}},
    {"one_digit_no_checksum", u"0", K::Standard, false, false, {}, {}, kErrorEvenCount},
    {"two_digits_with_checksum", u"12", K::HumanReadable, true, false, {}, {}, kErrorOddWithChecksum},
    {"itf14_12_digits", u"123456789012", K::Itf14, false, false, {}, {}, kErrorItf14Length},
    {"itf14_15_digits", u"123456789012345", K::Itf14, false, false, {}, {}, kErrorItf14Length},
    {"itf14_length_before_parity", u"1", K::Itf14, true, false, {}, {}, kErrorItf14Length},
    {"itf14_ignores_checksum_flag", u"1234567890128", K::Itf14, true, false, "12345678901286", u"~{-CYo¡-w}~", {}},
    {"itf14_gtin_all_zero", u"0000000000000", K::Itf14, false, false, "00000000000000", u"~{!!!!!!!}~", {}},
    // GTIN-14 10614141000415 from GS1's published ITF-14 example.
    {"itf14_gs1_example", u"1061414100041", K::Itf14, false, false, "10614141000415", u"~{+^JJ!%0}~", {}},
    {"bearer_changes_nothing_for_standard", u"1234567890", K::Standard, false, true, "1234567890", u"{-CYo¡}", {}},
    {"pair_seams", u"00899099", K::Standard, false, false, "00899099", u"{!z¡ª}", {}},
};

// gtest prints a parameter through this overload, so a failing row shows its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EncodeBarcodeTest : public testing::TestWithParam<Case> { };

TEST_P(EncodeBarcodeTest, GivesResultOrError)
{
    const Case& c = GetParam();
    BarcodeOptions options;
    options.kind = c.kind;
    options.checksum = c.checksum;
    options.bearer = c.bearer;
    // As the rows show, "1234567890" splits into pairs 12, 34, 56, 78, 90, which become '-', 'C',
    // 'Y', 'o', '¡' between '{' and '}'. Pair 12 is code 45 and pair 34 is code 67, that is 33
    // plus the pair.
    const EncodeResult result = EncodeBarcode(c.input, options);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.barcode.digits, c.digits);
    // The UTF-16 string is checked with EXPECT_TRUE and converted by ToUtf8 for the message, so a
    // mismatch prints as readable text.
    EXPECT_TRUE(result.barcode.fontString == c.font) << "got " << ToUtf8(result.barcode.fontString);
}

// Test names come from each row's name, which must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeBarcodeTest, testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// The two bands, 33 to 122 and U+00A1 to U+00AA, hold 90 + 10 = 100 codes. Since all 100 pairs
// must be distinct and inside them, the map uses every code once.
TEST(EncodePair, CoversAllPairsWithoutGuardOrControlCodes)
{
    std::set<char16_t> seen;
    for (int v = 0; v < 100; ++v) {
        const char16_t c = EncodePair(v);
        EXPECT_TRUE((c >= 33 && c <= 122) || (c >= 0xA1 && c <= 0xAA)) << v;
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(EncodePair(0), u'!');
    EXPECT_EQ(EncodePair(89), u'z');
    EXPECT_EQ(EncodePair(90), u'\u00A1');
    EXPECT_EQ(EncodePair(99), u'\u00AA');
}

// Weights run 3, 1, 3 from the first digit, and the check digit brings the sum up to a multiple of
// ten. For "123456789" the sum is 3+2+9+4+15+6+21+8+27 = 95, so the digit is 5; for "4" the sum is
// 12, so 8.
TEST(ComputeCheckDigit, WeightsThreeFromTheLeft)
{
    EXPECT_EQ(ComputeCheckDigit("123456789"), '5');  // sum 95
    EXPECT_EQ(ComputeCheckDigit("1234567890128"), '6');
    EXPECT_EQ(ComputeCheckDigit("0"), '0');
    EXPECT_EQ(ComputeCheckDigit("1"), '7');
    EXPECT_EQ(ComputeCheckDigit("4"), '8');  // 12 -> 8
    // GTIN-13 4006381333931 is the common textbook example: its 12 data digits
    // read with a leading 0 give weight 3 to the rightmost digit as here.
    EXPECT_EQ(ComputeCheckDigit("0400638133393"), '1');
}

// The fixed seed makes the 1,000,001 digits repeatable, and the odd count puts weight 3 on both
// the first and last digit. The trailing % 10 turns a sum ending in 0 into check digit 0 rather
// than 10.
TEST(ComputeCheckDigit, LongInputMatchesReference)
{
    std::mt19937 random(7);
    std::string digits(1'000'001, '0');
    unsigned long long sum = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        digits[i] = char('0' + random() % 10);
        sum += (i % 2 == 0 ? 3U : 1U) * static_cast<unsigned long long>(digits[i] - '0');
    }
    EXPECT_EQ(ComputeCheckDigit(digits), char('0' + (10 - sum % 10) % 10));
}

// Standard: 40 digits make 20 pairs plus '{' and '}', 22 in all. ITF-14: 13 digits plus the check
// digit make 7 pairs, guards and two '~', 11 in all; the bearer adds a '|' at each end, 13.
TEST(EncodeBarcode, LengthOfFontStringFollowsKind)
{
    BarcodeOptions options;
    options.kind = BarcodeKind::Standard;
    const std::u16string forty(40, u'7');
    EXPECT_EQ(EncodeBarcode(forty, options).barcode.fontString.size(), 22u);

    options.kind = BarcodeKind::Itf14;
    EXPECT_EQ(EncodeBarcode(u"1234567890128", options).barcode.fontString.size(), 11u);
    options.bearer = true;
    EXPECT_EQ(EncodeBarcode(u"1234567890128", options).barcode.fontString.size(), 13u);
}

// 100,000 nines give 50,000 copies of pair 99 between the two guards, 50,002 characters, with
// U+00AA right after '{'.
TEST(EncodeBarcode, HugeInputEncodesEveryPair)
{
    BarcodeOptions options;
    options.kind = BarcodeKind::Standard;
    std::u16string input(100'000, u'9');
    const EncodeResult result = EncodeBarcode(input, options);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.barcode.fontString.size(), 50'002u);
    EXPECT_EQ(result.barcode.fontString[1], u'\u00AA');
}

// Only the bytes input holds the stray 0xFF, yet both inputs must give the same ITF-14. Only the
// ASCII digits 1234567890128 count; '½' and the full-width digit are skipped like letters.
TEST(EncodeBarcode, BytesAndUtf16GiveTheSameResult)
{
    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    // UTF-8 for "Art. 1234-5678-9012-8 ½" with a full-width digit and a stray byte.
    const std::string utf8 = "Art. 1234-5678-9012-8 \xC2\xBD \xEF\xBC\x91\xFF";
    const EncodeResult fromBytes = EncodeBarcode(std::string_view(utf8), options);
    const EncodeResult fromUtf16 = EncodeBarcode(u"Art. 1234-5678-9012-8 ½ １", options);
    ASSERT_TRUE(fromBytes.ok());
    EXPECT_EQ(fromBytes.barcode.digits, fromUtf16.barcode.digits);
    EXPECT_EQ(fromBytes.barcode.fontString, fromUtf16.barcode.fontString);
}

// Code points from U+0080 up, such as the U+00A1..U+00AA band, become two bytes; ASCII passes
// through as it is.
TEST(ToUtf8, WidensHighCodesAsTwoBytes)
{
    EXPECT_EQ(ToUtf8(u"{-CYo¡}"), "{-CYo\xC2\xA1}");
    EXPECT_EQ(ToUtf8(u"ª"), "\xC2\xAA");
}

}  // namespace
