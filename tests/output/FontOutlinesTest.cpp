// The TrueType reader that vector files take their outlines from, on the
// barcode fonts themselves and on damaged copies of them.

#include "output/FontOutlines.h"
#include "output/FontFolder.h"

#include <gtest/gtest.h>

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
    for (std::size_t size = glyf; size < font.size(); size += 13)
        FontOutlines::fromFile(font.substr(0, size));  // whatever it makes of it, within the bytes

    // The first glyph made composite: numberOfContours -1.
    std::string composite = font;
    composite[glyf] = char(0xFF);
    composite[glyf + 1] = char(0xFF);
    EXPECT_FALSE(FontOutlines::fromFile(composite));
    // Not TrueType outlines at all.
    EXPECT_FALSE(FontOutlines::fromFile(std::string("OTTO") + font.substr(4)));
}

}  // namespace
