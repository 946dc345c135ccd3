#pragma once

#include "formats/FontOutlines.h"
#include "formats/ImageFormat.h"
#include "formats/OutlinePaths.h"
#include "formats/PrinterDots.h"

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The barcode as a vector file: the glyph outlines of the barcode font, as
// filled paths in points, on a page of the barcode's size with the margins of
// the exported images (at 600 dpi). No font is embedded or needed, and no
// resolution applies: the point size alone sets the size. Or, for one
// printer, on its dot grid: every bar edge, the barcode's origin, the margins
// and the page size whole dots, so that its raster filter draws each element
// of a width with the same number of dots. Plain C++, so that strivo-encode
// writes these files without starting Qt.

// The margins in points; the right one is twice the left one, as in images.
inline constexpr double kVectorLeftMargin = 9.6;
inline constexpr double kVectorTopMargin = 2.4;
inline constexpr double kVectorBottomMargin = 2.4;

// Writes vector files of texts in one barcode family and size, from a cache
// of each glyph's outline already written out. Safe to use from several
// threads.
class VectorRenderer {
public:
    // Exact to the font's outlines, or with a plan on its printer's dot grid.
    VectorRenderer(FontOutlines font, int pointSize, const std::optional<DotPlan>& plan = std::nullopt);

    // The file's bytes for the text (leading blanks and control characters
    // dropped) in a vector format; transparent leaves out the white ground.
    std::string render(std::u16string_view text, ImageFormat format, bool transparent);

private:
    // The files count in units: points, or the printer's dots.
    double height() const { return m_top + m_ascent + m_descent + m_bottom; }
    // A length in units as points in the file's header, exact to the dot grid.
    void appendPoints(std::string& out, double units) const;

    // A glyph's outline in thousandths of a unit from its origin, written
    // out once: for SVG from its first point on, relative, so that one move
    // to that point places it; for PostScript and PDF in its own coordinates
    // (y up), placed by a translation.
    struct Glyph {
        long long startX = 0;
        long long startY = 0;  // y down
        std::string svgTail;
        std::string postfix;  // without the rectangles of the dot grid
        std::vector<DotRect> rects;  // dots
        double advance = 0;
    };
    struct Placed {
        const Glyph* glyph;
        double x;  // the origin from the page's left edge
    };
    std::vector<Placed> layout(std::u16string_view text, double& width);  // takes m_mutex
    const Glyph& glyph(char16_t c);  // with m_mutex held
    void setPaths(Glyph& g, const std::vector<PathStep>& svg, const std::vector<PathStep>& postfix) const;
    std::string svgFile(const std::vector<Placed>& placed, double width, bool transparent) const;
    std::string epsFile(const std::vector<Placed>& placed, double width, bool transparent) const;
    std::string pdfFile(const std::vector<Placed>& placed, double width, bool transparent) const;
    std::string postfixBody(
        const std::vector<Placed>& placed, std::string_view open, std::string_view fill, std::string_view close) const;

    FontOutlines m_font;
    std::optional<DotSnapper> m_snapper;  // of m_font, with a plan
    double m_unit = 1;  // points a unit: 1, or 72/dpi
    double m_scale = 1;  // units a font unit
    double m_left = kVectorLeftMargin;  // margins, in units
    double m_top = kVectorTopMargin;
    double m_bottom = kVectorBottomMargin;
    double m_ascent = 0;
    double m_descent = 0;
    std::mutex m_mutex;
    std::unordered_map<char16_t, Glyph> m_glyphs;  // nodes stay in place as it grows
};
