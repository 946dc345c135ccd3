// File names between bytes and QString: every name comes back as the same
// bytes, and the QString holds what a reader of the name expects. The
// expected strings are worked by hand from the UTF-8 tables (RFC 3629) and
// Python's surrogateescape (PEP 383): a byte outside valid UTF-8 is U+DC00
// plus the byte.

#include "drawing/FileName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    std::string bytes;
    std::u16string text;
};

const Case kCases[] = {
    {"ascii", "out/code.png", u"out/code.png"},
    {"latin1_byte", "q\xff.png", u"q\xdcff.png"},
    {"utf8_e_acute", "caf\xc3\xa9.png", u"caf\u00e9.png"},
    {"astral_emoji", "\xf0\x9f\x98\x80.png", u"\U0001F600.png"},
    // A surrogate encoded as UTF-8 is not valid UTF-8: three bytes escaped.
    {"encoded_surrogate", "\xed\xb2\x80", u"\xdced\xdcb2\xdc80"},
    // Overlong "/" (C0 AF) must not become a slash.
    {"overlong_slash", "a\xc0\xafz", u"a\xdcc0\xdcafz"},
    {"cut_sequence", "\xe2\x82", u"\xdce2\xdc82"},
    {"past_unicode", "\xf4\x90\x80\x80", u"\xdcf4\xdc90\xdc80\xdc80"},
    {"replacement_character", "q\xef\xbf\xbd.png", u"q\ufffd.png"},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FileNames : public testing::TestWithParam<Case> { };

TEST_P(FileNames, KeepTheirBytes)
{
    const Case& c = GetParam();
    const QString text = FileNameFromBytes(c.bytes);
    EXPECT_EQ(text.toStdU16String(), c.text);
    EXPECT_EQ(FileNameBytes(text), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(, FileNames, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
