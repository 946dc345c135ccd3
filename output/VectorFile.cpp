#include "output/VectorFile.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72;

// Coordinates are kept in whole thousandths of a point (a third of a
// micrometre): exact enough for any printer, short, and free of drift when
// a path is written relative to its previous point.
long long thousandths(double points) { return std::llround(points * 1000); }

void appendThousandths(std::string& out, long long value)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value / 1000).ptr;
    if (int fraction = int(value % 1000); fraction != 0) {
        *end++ = '.';
        for (int unit = 100; fraction != 0; unit /= 10) {
            *end++ = char('0' + fraction / unit);
            fraction %= unit;
        }
    }
    out.append(buffer, end);
}

void appendNumber(std::string& out, double points) { appendThousandths(out, thousandths(points)); }

// SVG counts in thousandths of a point (its viewBox), in whole numbers.
void appendWhole(std::string& out, long long value)
{
    char buffer[32];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void appendWholePair(std::string& out, long long x, long long y)
{
    appendWhole(out, x);
    out += ' ';
    appendWhole(out, y);
}

void appendPair(std::string& out, long long x, long long y)
{
    appendThousandths(out, x);
    out += ' ';
    appendThousandths(out, y);
}

struct Point {
    long long x;
    long long y;  // y down
};

// A point of an outline in font units, y up.
struct UnitPoint {
    double x;
    double y;
};

UnitPoint midpoint(UnitPoint a, UnitPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// One element of a glyph's outline in font units: a move ('M') or line ('L')
// to a point, or a quadratic curve ('Q') through a control to a point.
struct Step {
    char type;
    UnitPoint control;
    UnitPoint to;
};

// TrueType contours as moves, lines and curves: two controls in a row have
// an on-curve point between them, and each contour closes where it began.
std::vector<Step> stepsOf(const std::vector<FontOutlines::Contour>& contours)
{
    std::vector<Step> steps;
    for (const FontOutlines::Contour& contour : contours) {
        const std::size_t n = contour.size();
        if (n < 2)
            continue;  // a lone point draws nothing
        const auto at = [&](std::size_t i) { return UnitPoint {double(contour[i].x), double(contour[i].y)}; };
        // Begin on the curve: at the first point, else the last, else between the two.
        std::size_t first = 0, last = n;
        UnitPoint start = midpoint(at(n - 1), at(0));
        if (contour[0].onCurve) {
            start = at(0);
            first = 1;
        } else if (contour[n - 1].onCurve) {
            start = at(n - 1);
            last = n - 1;
        }
        steps.push_back({'M', {}, start});
        std::optional<UnitPoint> control;
        const auto reach = [&](UnitPoint to) {
            steps.push_back({control ? 'Q' : 'L', control.value_or(to), to});
            control.reset();
        };
        for (std::size_t i = first; i < last; ++i) {
            if (contour[i].onCurve) {
                reach(at(i));
                continue;
            }
            if (control)
                reach(midpoint(*control, at(i)));
            control = at(i);
        }
        reach(start);
    }
    return steps;
}

// In thousandths of a point, y down.
Point scaled(UnitPoint p, double scale) { return {thousandths(p.x * scale), thousandths(-p.y * scale)}; }

// SVG after the first move: relative steps, h and v where they do, t where a
// curve's control mirrors the last one (as TrueType's implied points make
// it), and no line back to where Z returns anyway.
std::string svgTail(const std::vector<Step>& steps, double scale)
{
    std::string out;
    Point start {}, current {};
    std::optional<Point> lastControl;  // as a reader of the file has it
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        const Point to = scaled(s.to, scale);
        if (s.type == 'M') {
            if (i > 0) {
                out += "Zm";
                appendWholePair(out, to.x - start.x, to.y - start.y);
            }
            start = current = to;
            lastControl.reset();
            continue;
        }
        if (s.type == 'Q') {
            const Point control = scaled(s.control, scale);
            const Point mirrored =
                lastControl ? Point {2 * current.x - lastControl->x, 2 * current.y - lastControl->y} : Point {};
            // The mirror is taken from what the file says, so that the
            // control stays within a thousandth along a run of t.
            if (lastControl && std::llabs(mirrored.x - control.x) <= 1 && std::llabs(mirrored.y - control.y) <= 1) {
                out += 't';
                lastControl = mirrored;
            } else {
                out += 'q';
                appendWholePair(out, control.x - current.x, control.y - current.y);
                out += ' ';
                lastControl = control;
            }
            appendWholePair(out, to.x - current.x, to.y - current.y);
            current = to;
            continue;
        }
        lastControl.reset();
        const bool closes = i + 1 == steps.size() || steps[i + 1].type == 'M';
        if (closes && to.x == start.x && to.y == start.y)
            continue;
        if (to.y == current.y) {
            out += 'h';
            appendWhole(out, to.x - current.x);
        } else if (to.x == current.x) {
            out += 'v';
            appendWhole(out, to.y - current.y);
        } else {
            out += 'l';
            appendWholePair(out, to.x - current.x, to.y - current.y);
        }
        current = to;
    }
    if (!steps.empty())
        out += 'Z';
    return out;
}

// PostScript and PDF share m, l, c and h (the EPS defines them); y up. They
// have no quadratic curves: each becomes the cubic that draws the same.
std::string postfixPath(const std::vector<Step>& steps, double scale)
{
    std::string out;
    UnitPoint current {};
    const auto append = [&](UnitPoint p) {
        const Point q = scaled(p, scale);
        appendPair(out, q.x, -q.y);
        out += ' ';
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (s.type == 'M' && i > 0)
            out += "h\n";
        if (s.type == 'Q') {
            append({current.x + (s.control.x - current.x) * 2 / 3, current.y + (s.control.y - current.y) * 2 / 3});
            append({s.to.x + (s.control.x - s.to.x) * 2 / 3, s.to.y + (s.control.y - s.to.y) * 2 / 3});
        }
        append(s.to);
        out += s.type == 'M' ? "m\n" : s.type == 'L' ? "l\n" : "c\n";
        current = s.to;
    }
    if (!steps.empty())
        out += "h\n";
    return out;
}

void appendSize(std::string& out, double width, double height)
{
    appendNumber(out, width);
    out += ' ';
    appendNumber(out, height);
}

}  // namespace

VectorRenderer::VectorRenderer(FontOutlines font, int pointSize)
    : m_font(std::move(font))
    , m_scale(double(pointSize) / m_font.unitsPerEm())
    , m_ascent(m_font.ascent() * m_scale)
    , m_descent(m_font.descent() * m_scale)
{
}

const VectorRenderer::Glyph& VectorRenderer::glyph(char16_t c)
{
    const auto found = m_glyphs.find(c);
    if (found != m_glyphs.end())
        return found->second;
    Glyph g;
    const std::uint16_t index = m_font.glyphFor(c);
    const std::vector<Step> steps = stepsOf(m_font.outline(index));
    if (!steps.empty()) {
        const Point start = scaled(steps.front().to, m_scale);
        g.startX = start.x;
        g.startY = start.y;
    }
    g.svgTail = svgTail(steps, m_scale);
    g.postfix = postfixPath(steps, m_scale);
    g.advance = m_font.advance(index) * m_scale;
    return m_glyphs.emplace(c, std::move(g)).first->second;
}

std::vector<VectorRenderer::Placed> VectorRenderer::layout(std::u16string_view text, double& width)
{
    std::vector<Placed> placed;
    placed.reserve(std::size_t(text.size()));
    double pen = kVectorLeftMargin;
    std::lock_guard lock(m_mutex);
    for (char16_t c : text) {
        const Glyph& g = glyph(c);
        if (!g.postfix.empty())
            placed.push_back({&g, pen});
        pen += g.advance;
    }
    width = pen + 2 * kVectorLeftMargin;  // the right margin is twice the left one
    return placed;
}

std::string VectorRenderer::svgFile(const std::vector<Placed>& placed, double width, bool transparent) const
{
    const double height = this->height();
    std::string out;
    out.reserve(400 + placed.size() * (placed.empty() ? 0 : placed.front().glyph->svgTail.size() + 24));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    appendNumber(out, width * kMillimetresPerPoint);
    out += "mm\" height=\"";
    appendNumber(out, height * kMillimetresPerPoint);
    out += "mm\" viewBox=\"0 0 ";
    appendWholePair(out, thousandths(width), thousandths(height));
    out += "\">\n";
    if (!transparent) {
        out += "<rect width=\"";
        appendWhole(out, thousandths(width));
        out += "\" height=\"";
        appendWhole(out, thousandths(height));
        out += "\" fill=\"#fff\"/>\n";
    }
    // No stroke, said outright: ImageMagick's own SVG reader otherwise
    // strokes the path, which widens every bar by most of a pixel.
    out += "<path fill=\"#000\" stroke=\"none\" d=\"";
    const long long baseline = thousandths(kVectorTopMargin + m_ascent);
    for (const Placed& p : placed) {
        out += 'M';
        appendWholePair(out, thousandths(p.x) + p.glyph->startX, baseline + p.glyph->startY);
        out += p.glyph->svgTail;
    }
    out += "\"/>\n</svg>\n";
    return out;
}

// The glyphs for PostScript and PDF, each moved to its place by open, which
// gets the origin, and finished by close.
std::string VectorRenderer::postfixBody(
    const std::vector<Placed>& placed, std::string_view open, std::string_view close) const
{
    std::string out;
    const long long baseline = thousandths(height() - kVectorTopMargin - m_ascent);
    for (const Placed& p : placed) {
        out += open.substr(0, open.find('%'));
        appendPair(out, thousandths(p.x), baseline);
        out += open.substr(open.find('%') + 1);
        out += p.glyph->postfix;
        out += close;
    }
    return out;
}

std::string VectorRenderer::epsFile(const std::vector<Placed>& placed, double width, bool transparent) const
{
    const double height = this->height();
    char box[160];
    std::snprintf(box, sizeof box, "%%%%BoundingBox: 0 0 %d %d\n%%%%HiResBoundingBox: 0 0 %.3f %.3f\n",
        int(std::ceil(width - 1e-6)), int(std::ceil(height - 1e-6)), width, height);
    std::string out = "%!PS-Adobe-3.0 EPSF-3.0\n";
    out += box;
    out += "%%Creator: Strivo\n%%LanguageLevel: 2\n%%EndComments\n"
           "save\n"
           // Ghostscript widens every fill by a fraction of a pixel unless told
           // not to, which at 300 dpi makes a narrow bar a twentieth too wide.
           "/.setfilladjust2 where { pop 0 0 .setfilladjust2 } if\n"
           "/m {moveto} bind def /l {lineto} bind def /c {curveto} bind def /h {closepath} bind def\n";
    if (!transparent) {
        out += "1 setgray 0 0 ";
        appendSize(out, width, height);
        out += " rectfill\n";
    }
    out += "0 setgray\n";
    out += postfixBody(placed, "gsave % translate newpath\n", "fill grestore\n");
    out += "restore\nshowpage\n%%EOF\n";
    return out;
}

std::string VectorRenderer::pdfFile(const std::vector<Placed>& placed, double width, bool transparent) const
{
    std::string content;
    if (!transparent) {
        content += "1 g 0 0 ";
        appendSize(content, width, height());
        content += " re f\n";
    }
    content += "0 g\n" + postfixBody(placed, "q 1 0 0 1 % cm\n", "f Q\n");

    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    const auto object = [&](std::string_view body) {
        offsets.push_back(out.size());
        out += std::to_string(offsets.size()) + " 0 obj\n";
        out += body;
        out += "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    std::string size;
    appendSize(size, width, height());
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size + "] /Resources << >> /Contents 4 0 R >>");
    // Deflated, as PDF writers do: the outlines' numbers pack to a third.
    std::string packed(compressBound(uLong(content.size())), '\0');
    uLongf packedSize = uLongf(packed.size());
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(content.data()),
            uLong(content.size()), 6)
        == Z_OK) {
        packed.resize(packedSize);
        object("<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n" + packed
            + "\nendstream");
    } else {
        object("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

std::string VectorRenderer::render(std::u16string_view text, ImageFormat format, bool transparent)
{
    // Blanks and control characters before the code draw nothing, and in an
    // image they would only widen the margin.
    while (!text.empty() && text.front() <= u' ')
        text.remove_prefix(1);
    double width = 0;
    const std::vector<Placed> placed = layout(text, width);
    if (format == ImageFormat::Svg)
        return svgFile(placed, width, transparent);
    return format == ImageFormat::Eps ? epsFile(placed, width, transparent) : pdfFile(placed, width, transparent);
}
