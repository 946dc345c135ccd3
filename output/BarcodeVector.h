#pragma once

#include "output/ImageFormat.h"

#include <QRawFont>
#include <QString>

#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// The barcode as a vector file: the glyph outlines of the barcode font, as
// filled paths in points, on a page of the barcode's size with the margins of
// the exported images (at 600 dpi). No font is embedded or needed, and no
// resolution applies: the point size alone sets the size.

// The margins in points; the right one is twice the left one, as in images.
inline constexpr double kVectorLeftMargin = 9.6;
inline constexpr double kVectorTopMargin = 2.4;
inline constexpr double kVectorBottomMargin = 2.4;

// Writes vector files of texts in one barcode family and size, from a cache
// of each glyph's outline. Safe to use from several threads.
class VectorRenderer {
public:
    VectorRenderer(const QString& family, int pointSize);

    // The file's bytes for the text (leading blanks and control characters
    // dropped) in a vector format; transparent leaves out the white ground.
    std::string render(const QString& text, ImageFormat format, bool transparent);

    // The page size in points of the text's file.
    double widthOf(const QString& text);
    double height() const { return kVectorTopMargin + m_ascent + m_descent + kVectorBottomMargin; }

private:
    // One point of an outline, in points from the glyph's origin, y down.
    struct Node {
        char type;  // 'M' move, 'L' line, 'C' the first of a curve's three points
        double x;
        double y;
    };
    struct Glyph {
        std::vector<Node> nodes;
        double advance = 0;
    };
    struct Placed {
        const Glyph* glyph;
        double x;  // the origin from the page's left edge
    };
    std::vector<Placed> layout(const QString& text, double& width);  // takes m_mutex
    const Glyph& glyph(char16_t c);  // with m_mutex held

    QRawFont m_font;
    double m_scale = 1;  // points a font unit
    double m_ascent = 0;
    double m_descent = 0;
    std::mutex m_mutex;
    std::unordered_map<char16_t, Glyph> m_glyphs;  // nodes stay in place as it grows
};

// Writes the bytes to the path; a failed write leaves no file behind under
// the name. Returns the error (naming the path), empty on success.
QString WriteVectorFile(const std::string& bytes, const QString& path);
