#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a vector file needs of a TrueType font, read from the font's own
// tables without Qt or FreeType: each glyph's outline as stored, its
// advance, the font's name and vertical metrics. Only simple glyphs are
// read: a font with a composite or damaged glyph is not taken at all, so
// that its callers can fall back to a full font engine.
class FontOutlines {
public:
    struct Point {
        int x;
        int y;  // up, in font units
        bool onCurve;
    };
    using Contour = std::vector<Point>;

    // From the bytes of a .ttf file.
    static std::optional<FontOutlines> fromFile(std::string_view bytes);
    // From each table's bytes by its tag ("glyf"), empty for a missing one.
    static std::optional<FontOutlines> fromTables(const std::function<std::string(std::string_view tag)>& table);

    // The family name (name 1) as the Windows names give it.
    const std::u16string& familyName() const { return m_family; }
    int unitsPerEm() const { return m_unitsPerEm; }
    int ascent() const { return m_ascent; }
    int descent() const { return m_descent; }  // below the baseline, positive

    // The glyph of a character, 0 (the missing glyph) where the font has none.
    std::uint16_t glyphFor(char16_t c) const;
    int advance(std::uint16_t glyph) const;
    // Its contours, each as stored: on-curve points and quadratic controls.
    const std::vector<Contour>& outline(std::uint16_t glyph) const;

private:
    FontOutlines() = default;
    bool readTables(const std::function<std::string(std::string_view tag)>& table);

    std::u16string m_family;
    int m_unitsPerEm = 0;
    int m_ascent = 0;
    int m_descent = 0;
    std::string m_cmap;  // the Unicode format 4 subtable
    std::vector<int> m_advances;  // of every glyph
    std::vector<std::vector<Contour>> m_outlines;  // of every glyph
};
