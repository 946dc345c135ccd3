/*
 * Checks the C interface of the encoder through table-driven googletest cases. strivo_encode and
 * strivo_encode_digits share one input contract: text with an explicit byte length, a kind, flag
 * bits and a GTIN indicator. strivo_reason takes the same input and describes it in words, and
 * strivo_font_family names the font a string needs. Every call writes into a caller buffer with a
 * size and an optional length pointer, and answers with a status that strivo_message turns into
 * text. The later tables pass extreme and null arguments to check that every call still returns a
 * status.
 */
#include "strivo_encode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Short names for the two flag bits that the rows combine in their unsigned flags field.
constexpr unsigned kChecksum = STRIVO_CHECKSUM;
constexpr unsigned kBearer = STRIVO_BEARER;

// One row for both encoders. text goes in with its size, so it may hold NUL bytes. status is what
// strivo_encode and strivo_encode_digits must both return. fontString and digits are read only
// when status is STRIVO_OK, so failing rows leave them null.
struct EncodeCase {
    const char* name;
    std::string_view text;
    int kind;
    unsigned flags;
    int indicator;
    int status;
    const char* fontString;  // UTF-8; on success
    const char* digits;  // on success
};

// Rows marked "worked" are the encoder's worked examples; the GTIN rows are
// the README's, 4006381333931 with packaging indicator 1 (GS1 General
// Specifications 3.3.2: the indicator, the GTIN-13 less its check digit, and
// a new check digit).
const EncodeCase kEncodeCases[] = {
    {"worked_standard", "1234567890", STRIVO_STANDARD, 0, 0, STRIVO_OK, "{-CYo¡}", "1234567890"},
    {"worked_human_separators", "12-34 56", STRIVO_HUMAN_READABLE, 0, 0, STRIVO_OK, "{-CY}", "123456"},
    {"worked_checksum", "123456789", STRIVO_STANDARD, kChecksum, 0, STRIVO_OK, "{-CYo¦}", "1234567895"},
    {"worked_itf14_closed_box", "1234567890128", STRIVO_ITF14, kBearer, 0, STRIVO_OK, "|~{-CYo¡-w}~|",
        "12345678901286"},
    {"itf14_open", "12345678901286", STRIVO_ITF14, 0, 0, STRIVO_OK, "~{-CYo¡-w}~", "12345678901286"},
    {"bearer_leaves_standard_alone", "99", STRIVO_STANDARD, kBearer, 0, STRIVO_OK, "{ª}", "99"},
    {"gtin13_indicator", "4006381333931", STRIVO_ITF14, kBearer, 1, STRIVO_OK, "|~{/!`rBHG}~|", "14006381333938"},
    {"gtin8_indicator_padded", "96385074", STRIVO_ITF14, 0, 5, STRIVO_OK, "~{S!!§GSp}~", "50000096385079"},
    {"embedded_nul_is_not_a_digit",
        std::string_view("12\0"
                         "34",
            5),
        STRIVO_STANDARD, 0, 0, STRIVO_OK, "{-C}", "1234"},
    {"fullwidth_digits_are_not_digits", "１２", STRIVO_STANDARD, 0, 0, STRIVO_NO_DATA, nullptr, nullptr},
    {"no_data", "", STRIVO_ITF14, 0, 0, STRIVO_NO_DATA, nullptr, nullptr},
    {"itf14_length", "123456789012", STRIVO_ITF14, 0, 0, STRIVO_ITF14_LENGTH, nullptr, nullptr},
    {"even_count", "123", STRIVO_HUMAN_READABLE, 0, 0, STRIVO_EVEN_COUNT, nullptr, nullptr},
    {"odd_with_checksum", "12", STRIVO_STANDARD, kChecksum, 0, STRIVO_ODD_WITH_CHECKSUM, nullptr, nullptr},
    {"wrong_checksum", "12345678901287", STRIVO_ITF14, 0, 0, STRIVO_WRONG_CHECKSUM, nullptr, nullptr},
    {"gtin_length", "123456789", STRIVO_ITF14, 0, 1, STRIVO_INDICATOR_GTIN, nullptr, nullptr},
    {"gtin_wrong_check_digit", "4006381333932", STRIVO_ITF14, 0, 1, STRIVO_WRONG_CHECKSUM, nullptr, nullptr},
    {"gtin_letter_o_for_zero", "4O06381333931", STRIVO_ITF14, 0, 1, STRIVO_GTIN_NOT_DIGITS, nullptr, nullptr},
    {"gtin_grouped_by_spaces_and_hyphens", "400 6381-333931", STRIVO_ITF14, 0, 1, STRIVO_OK, "~{/!`rBHG}~",
        "14006381333938"},
    {"letters_dropped_without_indicator", "1O2345678901286", STRIVO_ITF14, 0, 0, STRIVO_OK, "~{-CYo¡-w}~",
        "12345678901286"},
    {"unknown_kind", "12", 3, 0, 0, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"negative_kind", "12", -1, 0, 0, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"unknown_flag", "12", STRIVO_STANDARD, 4, 0, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"indicator_above_9", "4006381333931", STRIVO_ITF14, 0, 10, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"negative_indicator", "4006381333931", STRIVO_ITF14, 0, -1, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"indicator_without_itf14", "4006381333931", STRIVO_STANDARD, kChecksum, 1, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
};

// Lets googletest name a failing row by its name field instead of printing the struct's bytes.
void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeTest : public testing::TestWithParam<EncodeCase> { };

// Both encoders get the same arguments and must agree on the status. Worked checksum row:
// 123456789, weighted 3,1,3,... from the rightmost digit, sums to 27+8+21+6+15+4+9+2+3 = 95. The
// check digit is therefore 10 - 5 = 5, giving 1234567895.
TEST_P(EncodeTest, GivesTheEncodersStringDigitsOrStatus)
{
    const EncodeCase& c = GetParam();
    char out[64];
    // Starts at 99 so that a call which never writes the length cannot pass by luck with a zero.
    std::size_t length = 99;
    ASSERT_EQ(
        strivo_encode(c.text.data(), c.text.size(), c.kind, c.flags, c.indicator, out, sizeof out, &length), c.status);
    if (c.status == STRIVO_OK) {
        EXPECT_STREQ(out, c.fontString);
        // The length is compared with strlen, so it counts the string's bytes without the
        // terminating NUL.
        EXPECT_EQ(length, std::strlen(c.fontString));
    }
    // The same buffer is reused, so strivo_encode_digits must overwrite it and end it with its own
    // NUL. GTIN row traced: indicator 1, then 400638133393, weighted 3,1,... from the right, sums
    // to 92. The check digit is 8, so the digits are 14006381333938.
    ASSERT_EQ(
        strivo_encode_digits(c.text.data(), c.text.size(), c.kind, c.flags, c.indicator, out, sizeof out, &length),
        c.status);
    if (c.status == STRIVO_OK) {
        EXPECT_STREQ(out, c.digits);
        EXPECT_EQ(length, std::strlen(c.digits));
    }
}

// The third argument names each instance after its row. Row names must therefore be unique and
// made only of letters, digits and underscores, as googletest requires.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeTest, testing::ValuesIn(kEncodeCases), [](const auto& info) { return std::string(info.param.name); });

// height is the single letter passed as a char. In the rows, b to f are accepted in either case
// and appear lower case in the name. The letters a and g, a NUL and a non-ASCII byte are refused.
struct FamilyCase {
    const char* name;
    int kind;
    char height;
    unsigned flags;
    int status;
    const char* family;
};

// kBearer adds Bearer to the standard and human names but leaves the ITF-14 name as it is.
// kChecksum leaves the ITF-14 name alone too. An unknown kind, or the flag value 8, is refused.
const FamilyCase kFamilyCases[] = {
    {"standard_default_height", STRIVO_STANDARD, 'd', 0, STRIVO_OK, "Strivo 25i d"},
    {"standard_bearer", STRIVO_STANDARD, 'b', kBearer, STRIVO_OK, "Strivo Bearer 25i b"},
    {"human_bearer_upper_case", STRIVO_HUMAN_READABLE, 'F', kBearer, STRIVO_OK, "Strivo Bearer 25i f HR"},
    {"human", STRIVO_HUMAN_READABLE, 'c', 0, STRIVO_OK, "Strivo 25i c HR"},
    {"itf14_bearer_same_family", STRIVO_ITF14, 'e', kBearer, STRIVO_OK, "Strivo ITF14 e"},
    {"checksum_flag_allowed", STRIVO_ITF14, 'd', kChecksum, STRIVO_OK, "Strivo ITF14 d"},
    {"height_a", STRIVO_STANDARD, 'a', 0, STRIVO_BAD_ARGUMENT, nullptr},
    {"height_g", STRIVO_STANDARD, 'g', 0, STRIVO_BAD_ARGUMENT, nullptr},
    {"height_nul", STRIVO_STANDARD, '\0', 0, STRIVO_BAD_ARGUMENT, nullptr},
    {"height_not_ascii", STRIVO_STANDARD, char(0xC4), 0, STRIVO_BAD_ARGUMENT, nullptr},
    {"unknown_kind", 7, 'd', 0, STRIVO_BAD_ARGUMENT, nullptr},
    {"unknown_flag", STRIVO_STANDARD, 'd', 8, STRIVO_BAD_ARGUMENT, nullptr},
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class FamilyTest : public testing::TestWithParam<FamilyCase> { };

TEST_P(FamilyTest, NamesTheFamilyOrRefuses)
{
    const FamilyCase& c = GetParam();
    // Filled with text, so a call that returned STRIVO_OK without writing would fail the
    // comparison. The length pointer is null, which strivo_font_family accepts.
    char out[64] = "untouched";
    ASSERT_EQ(strivo_font_family(c.kind, c.height, c.flags, out, sizeof out, nullptr), c.status);
    if (c.status == STRIVO_OK) {
        EXPECT_STREQ(out, c.family);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FamilyTest, testing::ValuesIn(kFamilyCases), [](const auto& info) { return std::string(info.param.name); });

// The buffer contract: the string and its NUL fit exactly, one byte less is
// STRIVO_NO_ROOM with the length it needs and an empty string, and a NULL
// buffer of size 0 asks for the length alone.
TEST(Room, ExactFitShortByOneAndQuery)
{
    const char code[] = "1234567890";  // "{-CYo¡}": 7 characters, 8 bytes
    char out[9];
    std::size_t length = 0;
    // out holds 9 bytes, exactly the 8 bytes of the string plus its NUL.
    EXPECT_EQ(strivo_encode(code, 10, STRIVO_STANDARD, 0, 0, out, 9, &length), STRIVO_OK);
    EXPECT_EQ(length, 8u);
    EXPECT_STREQ(out, "{-CYo¡}");
    length = 0;
    // One byte short: the call is refused, yet the needed length is still reported and the buffer
    // holds an empty string, so a caller never reads a cut-off code.
    EXPECT_EQ(strivo_encode(code, 10, STRIVO_STANDARD, 0, 0, out, 8, &length), STRIVO_NO_ROOM);
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(out[0], '\0');
    length = 0;
    // A null buffer of size 0 is the size query. It also answers STRIVO_NO_ROOM, the status that
    // carries the length.
    EXPECT_EQ(strivo_encode(code, 10, STRIVO_STANDARD, 0, 0, nullptr, 0, &length), STRIVO_NO_ROOM);
    EXPECT_EQ(length, 8u);
    // strivo_font_family follows the same query contract, measured in bytes without the NUL.
    EXPECT_EQ(strivo_font_family(STRIVO_HUMAN_READABLE, 'd', kBearer, nullptr, 0, &length), STRIVO_NO_ROOM);
    EXPECT_EQ(length, std::strlen("Strivo Bearer 25i d HR"));
}

// Refused input says so whatever the room, so a caller that sizes its buffer
// first learns the reason at once.
TEST(Room, RefusedInputBeforeRoom)
{
    // Set to 7 to show that a refused input leaves the length untouched instead of reporting a
    // size.
    std::size_t length = 7;
    EXPECT_EQ(strivo_encode("123", 3, STRIVO_STANDARD, 0, 0, nullptr, 0, &length), STRIVO_EVEN_COUNT);
    EXPECT_EQ(length, 7u);
}

TEST(Arguments, NullPointersWithSizesAreRefused)
{
    char out[16];
    // A null text with a nonzero length is an argument error. A null text of length 0 is just
    // empty input and gets STRIVO_NO_DATA, as an empty string would.
    EXPECT_EQ(strivo_encode(nullptr, 2, STRIVO_STANDARD, 0, 0, out, sizeof out, nullptr), STRIVO_BAD_ARGUMENT);
    EXPECT_EQ(strivo_encode(nullptr, 0, STRIVO_STANDARD, 0, 0, out, sizeof out, nullptr), STRIVO_NO_DATA);
    // A null buffer that claims 16 bytes is refused; only size 0 makes a null buffer a query.
    EXPECT_EQ(strivo_encode("12", 2, STRIVO_STANDARD, 0, 0, nullptr, 16, nullptr), STRIVO_BAD_ARGUMENT);
    EXPECT_EQ(strivo_font_family(STRIVO_STANDARD, 'd', 0, nullptr, 16, nullptr), STRIVO_BAD_ARGUMENT);
}

struct MessageCase {
    const char* name;
    int status;
    const char* message;
};

// The encoder's own texts, word for word: STRIVOERROR shows them in a cell.
const MessageCase kMessageCases[] = {
    {"ok", STRIVO_OK, ""},
    {"no_data", STRIVO_NO_DATA, "Error, no data to bar code"},
    {"itf14_length", STRIVO_ITF14_LENGTH, "Error, ITF-14 bar codes are 13 digits plus a checksum"},
    {"even_count", STRIVO_EVEN_COUNT, "Error, you must have an even number of digits"},
    {"odd_with_checksum", STRIVO_ODD_WITH_CHECKSUM, "Error, you must have an odd number of digits with a checksum"},
    {"wrong_checksum", STRIVO_WRONG_CHECKSUM, "Error, the checksum you entered is incorrect"},
    {"gtin_length", STRIVO_GTIN_LENGTH, "Error, a GTIN has 8, 12, 13 or 14 digits"},
    {"indicator_gtin", STRIVO_INDICATOR_GTIN, "Error, the indicator goes with a GTIN-13, GTIN-12 or GTIN-8"},
    {"bad_argument", STRIVO_BAD_ARGUMENT, "Error, an argument is out of range"},
    {"no_room", STRIVO_NO_ROOM, "Error, the output buffer is too small"},
    {"no_memory", STRIVO_NO_MEMORY, "Error, out of memory"},
    {"gtin_not_digits", STRIVO_GTIN_NOT_DIGITS, "Error, a GTIN has only digits"},
    {"unknown_between", 9, "Error, unknown status"},
    {"unknown_below_bad_argument", 63, "Error, unknown status"},
    {"unknown_negative", -1, "Error, unknown status"},
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageTest : public testing::TestWithParam<MessageCase> { };

TEST_P(MessageTest, SaysWhatTheStatusMeans)
{
    const MessageCase& c = GetParam();
    // The test only reads the returned text and never frees it. STRIVO_OK maps to an empty string,
    // and the bare integers in the table all map to one fallback text.
    const char* message = strivo_message(c.status);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageTest, testing::ValuesIn(kMessageCases),
    [](const auto& info) { return std::string(info.param.name); });

// Same input fields as the encoders, but the expected value is the text strivo_reason writes. That
// text is empty when the input would encode.
struct ReasonCase {
    const char* name;
    std::string_view text;
    int kind;
    unsigned flags;
    int indicator;
    const char* reason;
};

// The reason in full words; places counted by hand from 1, in characters.
const ReasonCase kReasonCases[] = {
    {"encodes", "4006381333931", STRIVO_ITF14, 0, 1, ""},
    {"letter_o_for_zero", "4O06381333931", STRIVO_ITF14, 0, 1, "Error, a GTIN has only digits: \"O\" at place 2"},
    {"letter_after_two_byte_character",
        "\xC2\xA0"
        "400638133393l",
        STRIVO_ITF14, 0, 1, "Error, a GTIN has only digits: \"l\" at place 14"},
    {"byte_that_is_no_utf8",
        "4006\xE9"
        "381333931",
        STRIVO_ITF14, 0, 1, "Error, a GTIN has only digits: \"\\xE9\" at place 5"},
    {"wrong_check_digit", "4006381333932", STRIVO_ITF14, 0, 1, "Error, the checksum you entered is incorrect"},
    {"empty", "", STRIVO_ITF14, 0, 1, "Error, no data to bar code"},
    {"odd_count", "123", STRIVO_STANDARD, 0, 0, "Error, you must have an even number of digits"},
    {"letters_are_no_typo_without_indicator", "12a34", STRIVO_STANDARD, 0, 0, ""},
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

class ReasonTest : public testing::TestWithParam<ReasonCase> { };

TEST_P(ReasonTest, SaysWhyInWords)
{
    const ReasonCase& c = GetParam();
    char out[128] = "untouched";
    // Starts at 999 so that a length which is never written cannot match.
    std::size_t length = 999;
    // strivo_reason answers STRIVO_OK whenever it could write its text, even for input the
    // encoders refuse; the refusal is in the text. Places count characters, not bytes. In the
    // two-byte-character row the no-break space is place 1 and is not the character named,
    // 400638133393 fills places 2 to 13, and l is place 14. A byte that is not UTF-8 is shown
    // escaped.
    ASSERT_EQ(
        strivo_reason(c.text.data(), c.text.size(), c.kind, c.flags, c.indicator, out, sizeof out, &length), STRIVO_OK);
    EXPECT_STREQ(out, c.reason);
    EXPECT_EQ(length, std::strlen(c.reason));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReasonTest, testing::ValuesIn(kReasonCases), [](const auto& info) { return std::string(info.param.name); });

TEST(Reason, ShortBufferSaysTheRoomItNeeds)
{
    const char* expected = "Error, a GTIN has only digits: \"O\" at place 2";
    std::size_t length = 0;
    char out[8];
    // An 8-byte buffer cannot hold the reason. As with the encoders, the full length is reported
    // and out is left holding an empty string.
    EXPECT_EQ(strivo_reason("4O06381333931", 13, STRIVO_ITF14, 0, 1, out, sizeof out, &length), STRIVO_NO_ROOM);
    EXPECT_EQ(length, std::strlen(expected));
    EXPECT_EQ(out[0], '\0');
}

// Every exported function against arguments no caller should give: each
// gives a status, and none aborts or throws (a throw out of a C function
// would end this test program, failing every row).
enum class Function { Encode, EncodeDigits, Reason, FontFamily };

// outGiven and lengthGiven choose between the test's own buffer or length and a null pointer, so
// one row can describe any pointer combination. text may be null, and textLength may claim far
// more than text holds. height is read only for FontFamily; the text fields are read only for the
// other three functions.
struct HostileCase {
    const char* name;
    Function function;
    const char* text;
    std::size_t textLength;
    int kind;
    char height;
    unsigned flags;
    int indicator;
    bool outGiven;
    std::size_t size;
    bool lengthGiven;
    int status;
};

// SIZE_MAX, used both as a text length and as a buffer size.
constexpr std::size_t kHuge = std::size_t(-1);
// The first length past PTRDIFF_MAX. These rows pass a short literal with such a length and expect
// STRIVO_BAD_ARGUMENT.
constexpr std::size_t kPastPtrdiff = std::size_t(PTRDIFF_MAX) + 1;
// The size of the test's buffer. Every row that gives a buffer claims exactly this size.
constexpr std::size_t kRoom = 64;

// A null buffer with a nonzero size is STRIVO_BAD_ARGUMENT. A null buffer of size 0 is the room
// query and gives STRIVO_NO_ROOM even without a length pointer. A null text of length 0 is empty
// input, STRIVO_NO_DATA. Extreme kinds, indicators and heights, and flags with every bit set, are
// all refused.
const HostileCase kHostileCases[] = {
    {"encode_length_max", Function::Encode, "1234", kHuge, STRIVO_STANDARD, 'd', 0, 0, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"encode_length_past_ptrdiff", Function::Encode, "1234", kPastPtrdiff, STRIVO_STANDARD, 'd', 0, 0, true, kRoom,
        true, STRIVO_BAD_ARGUMENT},
    {"digits_length_max", Function::EncodeDigits, "1234", kHuge, STRIVO_ITF14, 'd', 0, 0, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"reason_length_max_with_indicator", Function::Reason, "4006381333931", kHuge, STRIVO_ITF14, 'd', 0, 1, true, kRoom,
        true, STRIVO_BAD_ARGUMENT},
    {"encode_null_text_huge_length", Function::Encode, nullptr, kHuge, STRIVO_STANDARD, 'd', 0, 0, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"encode_null_text_no_length", Function::Encode, nullptr, 0, STRIVO_STANDARD, 'd', 0, 0, true, kRoom, true,
        STRIVO_NO_DATA},
    {"encode_null_out_with_size", Function::Encode, "12", 2, STRIVO_STANDARD, 'd', 0, 0, false, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"encode_null_out_huge_size", Function::Encode, "12", 2, STRIVO_STANDARD, 'd', 0, 0, false, kHuge, true,
        STRIVO_BAD_ARGUMENT},
    {"encode_null_length_is_allowed", Function::Encode, "12", 2, STRIVO_STANDARD, 'd', 0, 0, true, kRoom, false,
        STRIVO_OK},
    {"encode_null_out_null_length_query", Function::Encode, "12", 2, STRIVO_STANDARD, 'd', 0, 0, false, 0, false,
        STRIVO_NO_ROOM},
    {"encode_all_flags", Function::Encode, "12", 2, STRIVO_STANDARD, 'd', ~0u, 0, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"encode_kind_int_min", Function::Encode, "12", 2, INT32_MIN, 'd', 0, 0, true, kRoom, true, STRIVO_BAD_ARGUMENT},
    {"encode_indicator_int_max", Function::Encode, "4006381333931", 13, STRIVO_ITF14, 'd', 0, INT32_MAX, true, kRoom,
        true, STRIVO_BAD_ARGUMENT},
    {"reason_null_text_with_length", Function::Reason, nullptr, 5, STRIVO_ITF14, 'd', 0, 1, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"reason_null_out_with_size", Function::Reason, "4O", 2, STRIVO_ITF14, 'd', 0, 1, false, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"reason_unknown_kind", Function::Reason, "12", 2, 9, 'd', 0, 0, true, kRoom, true, STRIVO_BAD_ARGUMENT},
    {"reason_query_room", Function::Reason, "4O", 2, STRIVO_ITF14, 'd', 0, 1, false, 0, true, STRIVO_NO_ROOM},
    {"family_null_out_huge_size", Function::FontFamily, nullptr, 0, STRIVO_STANDARD, 'd', 0, 0, false, kHuge, true,
        STRIVO_BAD_ARGUMENT},
    {"family_kind_int_max", Function::FontFamily, nullptr, 0, INT32_MAX, 'd', 0, 0, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"family_height_high_byte", Function::FontFamily, nullptr, 0, STRIVO_STANDARD, char(0xFF), 0, 0, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
    {"family_all_flags", Function::FontFamily, nullptr, 0, STRIVO_STANDARD, 'd', ~0u, 0, true, kRoom, true,
        STRIVO_BAD_ARGUMENT},
};

void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }

class HostileTest : public testing::TestWithParam<HostileCase> { };

TEST_P(HostileTest, GivesAStatus)
{
    const HostileCase& c = GetParam();
    char buffer[kRoom];
    // The buffer always exists; the row decides whether the function gets to see it.
    char* const out = c.outGiven ? buffer : nullptr;
    std::size_t length = 0;
    std::size_t* const lengthOut = c.lengthGiven ? &length : nullptr;
    // -1 is not a status any row expects. It stays only if the switch runs no case, and each
    // Function enumerator has one.
    int status = -1;
    switch (c.function) {
    case Function::Encode:
        status = strivo_encode(c.text, c.textLength, c.kind, c.flags, c.indicator, out, c.size, lengthOut);
        break;
    case Function::EncodeDigits:
        status = strivo_encode_digits(c.text, c.textLength, c.kind, c.flags, c.indicator, out, c.size, lengthOut);
        break;
    case Function::Reason:
        status = strivo_reason(c.text, c.textLength, c.kind, c.flags, c.indicator, out, c.size, lengthOut);
        break;
    case Function::FontFamily:
        status = strivo_font_family(c.kind, c.height, c.flags, out, c.size, lengthOut);
        break;
    }
    EXPECT_EQ(status, c.status);
    // Whatever came back, even an unexpected status, must have a message.
    ASSERT_NE(strivo_message(status), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Arguments, HostileTest, testing::ValuesIn(kHostileCases),
    [](const auto& info) { return std::string(info.param.name); });

// strivo_message for every int a caller might hand it: never NULL.
TEST(Arguments, MessageOfAnyStatusIsText)
{
    // The extremes of int and scattered values in between; each must give non-null text.
    for (const int status : {INT32_MIN, -65, -1, 8, 63, 67, 1000, INT32_MAX})
        EXPECT_NE(strivo_message(status), nullptr) << status;
}

// The library's version string must equal the build's STRIVO_PROJECT_VERSION macro.
TEST(Version, IsTheProgramsVersion) { EXPECT_STREQ(strivo_version(), STRIVO_PROJECT_VERSION); }

}  // namespace
