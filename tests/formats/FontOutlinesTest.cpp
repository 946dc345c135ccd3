// The TrueType reader that vector files take their outlines from, on the
// barcode fonts themselves and on damaged copies of them.

#include "formats/FontOutlines.h"
#include "formats/FontFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned u16(const std::string& bytes, std::size_t at)
{
    return unsigned(std::uint8_t(bytes[at])) << 8 | std::uint8_t(bytes[at + 1]);
}

std::uint32_t u32(const std::string& bytes, std::size_t at) { return u16(bytes, at) << 16 | u16(bytes, at + 2); }

// Where a table starts in a font file.
std::size_t tableOffset(const std::string& font, const std::string& tag)
{
    for (unsigned i = 0; i < u16(font, 4); ++i) {
        if (font.compare(12 + 16 * i, 4, tag) == 0)
            return u32(font, 12 + 16 * i + 8);
    }
    return 0;
}

bool sameOutline(const std::vector<FontOutlines::Contour>& a, const std::vector<FontOutlines::Contour>& b)
{
    const auto samePoint = [](const FontOutlines::Point& p, const FontOutlines::Point& q) {
        return p.x == q.x && p.y == q.y && p.onCurve == q.onCurve;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [&](const auto& c, const auto& d) { return std::equal(c.begin(), c.end(), d.begin(), d.end(), samePoint); });
}

const fs::path kFolder = STRIVO_FONT_FOLDER;

// Each family's file names its family, and the program finds the file by
// that name.
TEST(FontOutlines, ReadsEveryBarcodeFamily)
{
    int families = 0;
    for (const auto& entry : fs::directory_iterator(kFolder)) {
        if (entry.path().extension() != ".ttf")
            continue;
        SCOPED_TRACE(entry.path().string());
        const std::optional<FontOutlines> font = FontOutlines::fromFile(readFile(entry.path()));
        ASSERT_TRUE(font);
        const std::string family(font->familyName().begin(), font->familyName().end());
        EXPECT_EQ(BarcodeFontFileOf(kFolder, family), entry.path().string());
        EXPECT_EQ(font->unitsPerEm(), 1700);
        // The start guard: 11 modules blank, then bar, space, bar, space (ITF-14: the guard alone).
        const std::uint16_t start = font->glyphFor(u'{');
        ASSERT_NE(start, 0);
        const bool itf14 = family.find("ITF14") != std::string::npos;
        EXPECT_EQ(font->advance(start), itf14 ? 400 : 1500);
        EXPECT_GE(font->outline(start).size(), 2u);
        EXPECT_EQ(font->glyphFor(u'\u00E9'), 0);  // not in the font
        ++families;
    }
    EXPECT_EQ(families, 25);
}

// A font cut short or with a glyph the reader does not take is refused as a
// whole, never read past its end.
TEST(FontOutlines, RefusesDamagedFonts)
{
    const std::string font = readFile(kFolder / "Strivo25idHR-Regular.ttf");
    ASSERT_TRUE(FontOutlines::fromFile(font));
    const std::size_t glyf = tableOffset(font, "glyf");
    ASSERT_GT(glyf, 0u);
    for (std::size_t size = 0; size < glyf; size += 7)
        EXPECT_FALSE(FontOutlines::fromFile(font.substr(0, size))) << size;
    // Cut in the outlines or after them: refused, or read with every glyph
    // exactly as in the whole file, never with a part of one.
    const FontOutlines whole = *FontOutlines::fromFile(font);
    for (std::size_t size = glyf; size < font.size(); size += 13) {
        const std::optional<FontOutlines> cut = FontOutlines::fromFile(font.substr(0, size));
        if (!cut)
            continue;
        for (char16_t c = u' '; c <= u'\u00FF'; ++c) {
            const std::uint16_t glyph = cut->glyphFor(c);
            ASSERT_EQ(glyph, whole.glyphFor(c)) << size << " U+" << unsigned(c);
            EXPECT_EQ(cut->advance(glyph), whole.advance(glyph)) << size << " U+" << unsigned(c);
            EXPECT_TRUE(sameOutline(cut->outline(glyph), whole.outline(glyph))) << size << " U+" << unsigned(c);
        }
    }

    // The first glyph made composite: numberOfContours -1.
    std::string composite = font;
    composite[glyf] = char(0xFF);
    composite[glyf + 1] = char(0xFF);
    EXPECT_FALSE(FontOutlines::fromFile(composite));
    // Not TrueType outlines at all.
    EXPECT_FALSE(FontOutlines::fromFile(std::string("OTTO") + font.substr(4)));
}

}  // namespace
