// strivo-encode --batch on lists as editors save them: UTF-8 with or
// without a byte order mark, UTF-16, captions after a tab, and lines that
// are not text.

#include "RunEncodeCommand.h"

#include "cli/BatchText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// text as UTF-16 with its byte order mark, as Windows editors save it.
std::string utf16(const std::u16string& text, bool littleEndian)
{
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const char16_t unit : text) {
        const char low = char(unit & 0xFF);
        const char high = char(unit >> 8);
        bytes += littleEndian ? std::string {low, high} : std::string {high, low};
    }
    return bytes;
}

constexpr char16_t kLoneHigh = 0xD83D;  // the first half of U+1F4E6 without its second

struct ListCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    int status;
    std::string out;
    std::string err;
};

// A list in any encoding, with captions: the data before a tab alone is
// encoded, and a line that is not text is its own error.
const ListCase kListCases[] = {
    // GS1's SSCC example 0061414100041, check digit 8.
    {"tab_ends_data", {"--checksum", "--digits", "--batch", "-"}, "0061414100041\tPallet 1\n", 0, "00614141000418\n",
        ""},
    {"tab_ends_font_string", {"--batch", "-"}, "12345678\tBox 12\r\n", 0, "{-CYo}\n", ""},
    {"tab_ends_gtin", {"--gtin", "--batch", "-"}, "96385074\t6 x 1 l\n", 0, "4\n", ""},
    {"utf8_bom", {"--digits", "--batch", "-"},
        "\xEF\xBB\xBF"
        "12\tKiste 3\n34\n",
        0, "12\n34\n", ""},
    {"utf16le", {"--digits", "--batch", "-"}, utf16(u"12\tKiste 3 \U0001F4E6\r\n34\r\n", true), 0, "12\n34\n", ""},
    {"utf16be", {"--digits", "--batch", "-"}, utf16(u"12\tCaf\u00E9 3\n34", false), 0, "12\n34\n", ""},
    {"utf16_lone_surrogate", {"--digits", "--batch", "-"},
        utf16(u"12\tBox " + std::u16string(1, kLoneHigh) + u"\n34\n", true), 1, "\n34\n",
        "strivo-encode: line 1: not UTF-8 or UTF-16 text\n"},
    {"utf16_odd_last_byte", {"--digits", "--batch", "-"}, utf16(u"12\n34\t5", true) + "\x01", 1, "12\n\n",
        "strivo-encode: line 2: not UTF-8 or UTF-16 text\n"},
    {"windows1252_caption", {"--digits", "--batch", "-"}, "12\tCaf\xE9\n34\n", 1, "\n34\n",
        "strivo-encode: line 1: not UTF-8 or UTF-16 text\n"},
    // "CSV (Macintosh)" ends lines with a lone CR; one list may mix all three.
    {"cr_line_ends", {"--digits", "--batch", "-"}, "12\r34\r56\r78\r", 0, "12\n34\n56\n78\n", ""},
    {"mixed_line_ends", {"--digits", "--batch", "-"}, "12\r\n34\r56\n78", 0, "12\n34\n56\n78\n", ""},
    {"cr_then_crlf_is_an_empty_line", {"--digits", "--batch", "-"}, "12\r\r\n34\r", 1, "12\n\n34\n",
        "strivo-encode: line 2: Error, no data to bar code\n"},
    {"cr_ends_caption", {"--batch", "-"}, "12345678\tBox 12\r5678\r", 0, "{-CYo}\n{Yo}\n", ""},
    {"utf16_cr_line_ends", {"--digits", "--batch", "-"}, utf16(u"12\tKiste\r34\r", true), 0, "12\n34\n", ""},
    {"overlong_and_surrogate", {"--digits", "--batch", "-"},
        "12\xC0\xB1\n\xED\xA0\x80"
        "34\n56\xF4\x90\x80\x80\n78",
        1, "\n\n\n78\n",
        "strivo-encode: line 1: not UTF-8 or UTF-16 text\nstrivo-encode: line 2: not UTF-8 or UTF-16 text\n"
        "strivo-encode: line 3: not UTF-8 or UTF-16 text\n"},
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class BatchList : public testing::TestWithParam<ListCase> { };

TEST_P(BatchList, EncodesTheDataOfEachLine)
{
    const ListCase& c = GetParam();
    const Outcome r = run(c.args, c.input);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BatchList, testing::ValuesIn(kListCases), [](const auto& info) { return std::string(info.param.name); });

// Many lines of UTF-16 with characters outside the BMP: surrogate pairs and
// code units fall across every kind of read boundary, and a large block is
// shared by two threads.
TEST(BatchListLong, Utf16KeepsEveryLine)
{
    std::u16string text;
    std::string expected;
    for (int n = 0; n < 30000; ++n) {
        const std::u16string number = std::u16string(1, char16_t(u'1' + n % 9)) + u"0";
        text += number + (n % 3 ? u"\t\U0001F4E6 x\r\n" : u"\t\u00E9\n");
        expected += char('1' + n % 9) + std::string("0\n");
    }
    for (const bool littleEndian : {true, false}) {
        const Outcome r = run({"--digits", "--batch", "-"}, utf16(text, littleEndian));
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out == expected);
        EXPECT_EQ(r.err, "");
    }
}

// Five-byte lines "123" CR LF put a CR last in some read and its LF first in
// the next, for the batch encoder's reads and for the line reader's.
TEST(BatchListLong, CrlfSplitBetweenReadsIsOneLineEnd)
{
    constexpr int kLines = 70000;
    std::string text;
    std::string expected;
    for (int n = 0; n < kLines; ++n) {
        text += "123\r\n";
        expected += "1236\n";  // GS1's check digit of 123: 3 x (1 + 3) + 2 = 14, 10 - 4 = 6
    }
    const Outcome r = run({"--checksum", "--digits", "--batch", "-"}, text);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out == expected) << "lines out: " << std::count(r.out.begin(), r.out.end(), '\n');
    EXPECT_EQ(r.err, "");

    std::FILE* file = fmemopen(text.data(), text.size(), "rb");
    ASSERT_NE(file, nullptr);
    BatchLines lines(file);
    std::string_view line;
    int count = 0;
    int wrong = 0;
    while (lines.next(line)) {
        ++count;
        wrong += line != "123";
    }
    std::fclose(file);
    EXPECT_EQ(count, kLines);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
