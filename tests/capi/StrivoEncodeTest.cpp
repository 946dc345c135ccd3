#include "strivo_encode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr unsigned kChecksum = STRIVO_CHECKSUM;
constexpr unsigned kBearer = STRIVO_BEARER;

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
    {"unknown_kind", "12", 3, 0, 0, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"negative_kind", "12", -1, 0, 0, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"unknown_flag", "12", STRIVO_STANDARD, 4, 0, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"indicator_above_9", "4006381333931", STRIVO_ITF14, 0, 10, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"negative_indicator", "4006381333931", STRIVO_ITF14, 0, -1, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
    {"indicator_without_itf14", "4006381333931", STRIVO_STANDARD, kChecksum, 1, STRIVO_BAD_ARGUMENT, nullptr, nullptr},
};

void PrintTo(const EncodeCase& c, std::ostream* os) { *os << c.name; }

class EncodeTest : public testing::TestWithParam<EncodeCase> { };

TEST_P(EncodeTest, GivesTheEncodersStringDigitsOrStatus)
{
    const EncodeCase& c = GetParam();
    char out[64];
    std::size_t length = 99;
    ASSERT_EQ(
        strivo_encode(c.text.data(), c.text.size(), c.kind, c.flags, c.indicator, out, sizeof out, &length), c.status);
    if (c.status == STRIVO_OK) {
        EXPECT_STREQ(out, c.fontString);
        EXPECT_EQ(length, std::strlen(c.fontString));
    }
    ASSERT_EQ(
        strivo_encode_digits(c.text.data(), c.text.size(), c.kind, c.flags, c.indicator, out, sizeof out, &length),
        c.status);
    if (c.status == STRIVO_OK) {
        EXPECT_STREQ(out, c.digits);
        EXPECT_EQ(length, std::strlen(c.digits));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeTest, testing::ValuesIn(kEncodeCases), [](const auto& info) { return std::string(info.param.name); });

struct FamilyCase {
    const char* name;
    int kind;
    char height;
    unsigned flags;
    int status;
    const char* family;
};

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
    EXPECT_EQ(strivo_encode(code, 10, STRIVO_STANDARD, 0, 0, out, 9, &length), STRIVO_OK);
    EXPECT_EQ(length, 8u);
    EXPECT_STREQ(out, "{-CYo¡}");
    length = 0;
    EXPECT_EQ(strivo_encode(code, 10, STRIVO_STANDARD, 0, 0, out, 8, &length), STRIVO_NO_ROOM);
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(out[0], '\0');
    length = 0;
    EXPECT_EQ(strivo_encode(code, 10, STRIVO_STANDARD, 0, 0, nullptr, 0, &length), STRIVO_NO_ROOM);
    EXPECT_EQ(length, 8u);
    EXPECT_EQ(strivo_font_family(STRIVO_HUMAN_READABLE, 'd', kBearer, nullptr, 0, &length), STRIVO_NO_ROOM);
    EXPECT_EQ(length, std::strlen("Strivo Bearer 25i d HR"));
}

// Refused input says so whatever the room, so a caller that sizes its buffer
// first learns the reason at once.
TEST(Room, RefusedInputBeforeRoom)
{
    std::size_t length = 7;
    EXPECT_EQ(strivo_encode("123", 3, STRIVO_STANDARD, 0, 0, nullptr, 0, &length), STRIVO_EVEN_COUNT);
    EXPECT_EQ(length, 7u);
}

TEST(Arguments, NullPointersWithSizesAreRefused)
{
    char out[16];
    EXPECT_EQ(strivo_encode(nullptr, 2, STRIVO_STANDARD, 0, 0, out, sizeof out, nullptr), STRIVO_BAD_ARGUMENT);
    EXPECT_EQ(strivo_encode(nullptr, 0, STRIVO_STANDARD, 0, 0, out, sizeof out, nullptr), STRIVO_NO_DATA);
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
    {"unknown_between", 8, "Error, unknown status"},
    {"unknown_negative", -1, "Error, unknown status"},
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class MessageTest : public testing::TestWithParam<MessageCase> { };

TEST_P(MessageTest, SaysWhatTheStatusMeans)
{
    const MessageCase& c = GetParam();
    const char* message = strivo_message(c.status);
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(message, c.message);
}

INSTANTIATE_TEST_SUITE_P(Cases, MessageTest, testing::ValuesIn(kMessageCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Version, IsTheProgramsVersion) { EXPECT_STREQ(strivo_version(), STRIVO_PROJECT_VERSION); }

}  // namespace
