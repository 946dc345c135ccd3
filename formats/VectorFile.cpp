#include "formats/VectorFile.h"

#include "formats/OutlinePaths.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <utility>

namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72;

void appendNumber(std::string& out, double points) { AppendThousandths(out, Thousandths(points)); }

void appendSize(std::string& out, double width, double height)
{
    appendNumber(out, width);
    out += ' ';
    appendNumber(out, height);
}

// A page's width or height of whole dots, to six decimals and less than a
// millionth under: raster filters that round a page up to whole pixels
// (pdftoppm, rsvg-convert) and those that round it to the nearest
// (Ghostscript) then all make it the dots it is. A millionth of a point or
// millimetre is far below a dot at any printer's resolution.
void appendPageLength(std::string& out, double value)
{
    const long long millionths = std::llround(std::floor(value * 1e6 - 0.5));
    char text[40];
    int length = std::snprintf(text, sizeof text, "%lld.%06lld", millionths / 1000000, millionths % 1000000);
    while (text[length - 1] == '0')
        --length;
    if (text[length - 1] == '.')
        --length;
    out.append(text, std::size_t(length));
}

// Snapped outlines as contours in thousandths of a dot: the rectangles
// turning the way the font's outer contours turn (clockwise, y up), so that
// overlapping bearers add up in one path; the digits as they are.
std::vector<FontOutlines::Contour> rectContours(const std::vector<DotRect>& rects)
{
    std::vector<FontOutlines::Contour> contours;
    for (const DotRect& r : rects) {
        const int left = r.left * 1000, right = r.right * 1000, bottom = r.bottom * 1000, top = r.top * 1000;
        contours.push_back({{left, bottom, true}, {left, top, true}, {right, top, true}, {right, bottom, true}});
    }
    return contours;
}

std::vector<FontOutlines::Contour> curveContours(const std::vector<std::vector<DotPoint>>& curves)
{
    std::vector<FontOutlines::Contour> contours;
    for (const std::vector<DotPoint>& curve : curves) {
        FontOutlines::Contour& contour = contours.emplace_back();
        for (const DotPoint& point : curve)
            contour.push_back({int(std::lround(point.x * 1000)), int(std::lround(point.y * 1000)), point.onCurve});
    }
    return contours;
}

// "x y w h re f": a rectangle filled on its own. Rasterisers snap a lone
// rectangle's edges to the pixel grid; poppler without smoothing paints a
// dot more at the edges of one among several subpaths of a fill.
void appendRect(std::string& out, const DotRect& r, std::string_view fill)
{
    AppendPair(out, r.left * 1000LL, r.bottom * 1000LL);
    out += ' ';
    AppendPair(out, (r.right - r.left) * 1000LL, (r.top - r.bottom) * 1000LL);
    out += " re ";
    out += fill;
    out += '\n';
}

}  // namespace

VectorRenderer::VectorRenderer(FontOutlines font, int pointSize, const std::optional<DotPlan>& plan)
    : m_font(std::move(font))
    , m_scale(double(pointSize) / m_font.unitsPerEm())
    , m_ascent(m_font.ascent() * m_scale)
    , m_descent(m_font.descent() * m_scale)
{
    if (!plan)
        return;
    // Everything counts in the printer's dots, the margins those of the
    // images rounded to whole dots.
    m_snapper.emplace(m_font, pointSize, *plan);
    m_unit = 72.0 / plan->dpi;
    m_scale = 0.001;  // the snapped contours' thousandths of a dot
    m_left = std::lround(kVectorLeftMargin / m_unit);
    m_top = std::lround(kVectorTopMargin / m_unit);
    m_bottom = std::lround(kVectorBottomMargin / m_unit);
    m_ascent = m_snapper->ascent();
    m_descent = m_snapper->descent();
}

void VectorRenderer::appendPoints(std::string& out, double units) const
{
    if (m_snapper)
        appendPageLength(out, units * m_unit);
    else
        appendNumber(out, units);
}

void VectorRenderer::setPaths(Glyph& g, const std::vector<PathStep>& svg, const std::vector<PathStep>& postfix) const
{
    if (!svg.empty()) {
        const PathPoint start = ScaledPoint(svg.front().to, m_scale);
        g.startX = start.x;
        g.startY = start.y;
    }
    g.svgTail = SvgPathTail(svg, m_scale);
    g.postfix = PostfixPath(postfix, m_scale);
}

const VectorRenderer::Glyph& VectorRenderer::glyph(char16_t c)
{
    const auto found = m_glyphs.find(c);
    if (found != m_glyphs.end())
        return found->second;
    Glyph g;
    if (m_snapper) {
        // The SVG draws it all as one path; PostScript and PDF fill each
        // rectangle by itself, and the digits after them.
        const DotGlyph dots = m_snapper->glyph(c);
        g.advance = dots.advance;
        g.rects = dots.rects;
        const std::vector<FontOutlines::Contour> curves = curveContours(dots.curves);
        std::vector<FontOutlines::Contour> all = rectContours(dots.rects);
        all.insert(all.end(), curves.begin(), curves.end());
        setPaths(g, PathStepsOf(all), PathStepsOf(curves));
    } else {
        const std::uint16_t index = m_font.glyphFor(c);
        g.advance = m_font.advance(index) * m_scale;
        const std::vector<PathStep> steps = PathStepsOf(m_font.outline(index));
        setPaths(g, steps, steps);
    }
    return m_glyphs.emplace(c, std::move(g)).first->second;
}

std::vector<VectorRenderer::Placed> VectorRenderer::layout(std::u16string_view text, double& width)
{
    std::vector<Placed> placed;
    placed.reserve(std::size_t(text.size()));
    double pen = m_left;
    std::lock_guard lock(m_mutex);
    for (char16_t c : text) {
        const Glyph& g = glyph(c);
        if (!g.svgTail.empty())
            placed.push_back({&g, pen});
        pen += g.advance;
    }
    width = pen + 2 * m_left;  // the right margin is twice the left one
    return placed;
}

std::string VectorRenderer::svgFile(const std::vector<Placed>& placed, double width, bool transparent) const
{
    const double height = this->height();
    std::string out;
    out.reserve(400 + placed.size() * (placed.empty() ? 0 : placed.front().glyph->svgTail.size() + 24));
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    const auto appendMillimetres = [&](double units) {
        if (m_snapper)
            appendPageLength(out, units * m_unit * kMillimetresPerPoint);
        else
            appendNumber(out, units * kMillimetresPerPoint);
    };
    appendMillimetres(width);
    out += "mm\" height=\"";
    appendMillimetres(height);
    out += "mm\" viewBox=\"0 0 ";
    AppendWholePair(out, Thousandths(width), Thousandths(height));
    out += "\">\n";
    if (!transparent) {
        out += "<rect width=\"";
        AppendWhole(out, Thousandths(width));
        out += "\" height=\"";
        AppendWhole(out, Thousandths(height));
        out += "\" fill=\"#fff\"/>\n";
    }
    // No stroke, said outright: ImageMagick's own SVG reader otherwise
    // strokes the path, which widens every bar by most of a pixel.
    out += "<path fill=\"#000\" stroke=\"none\" d=\"";
    const long long baseline = Thousandths(m_top + m_ascent);
    for (const Placed& p : placed) {
        out += 'M';
        AppendWholePair(out, Thousandths(p.x) + p.glyph->startX, baseline + p.glyph->startY);
        out += p.glyph->svgTail;
    }
    out += "\"/>\n</svg>\n";
    return out;
}

// The glyphs for PostScript and PDF, each moved to its place by open, which
// gets the origin, filled by fill and finished by close.
std::string VectorRenderer::postfixBody(
    const std::vector<Placed>& placed, std::string_view open, std::string_view fill, std::string_view close) const
{
    std::string out;
    const long long baseline = Thousandths(height() - m_top - m_ascent);
    for (const Placed& p : placed) {
        out += open.substr(0, open.find('%'));
        AppendPair(out, Thousandths(p.x), baseline);
        out += open.substr(open.find('%') + 1);
        for (const DotRect& rect : p.glyph->rects)
            appendRect(out, rect, fill);
        if (!p.glyph->postfix.empty()) {
            out += p.glyph->postfix;
            out += fill;
            out += ' ';
        }
        out += close;
    }
    return out;
}

std::string VectorRenderer::epsFile(const std::vector<Placed>& placed, double width, bool transparent) const
{
    const double height = this->height();
    char box[160];
    std::snprintf(box, sizeof box, "%%%%BoundingBox: 0 0 %d %d\n%%%%HiResBoundingBox: 0 0 ",
        int(std::ceil(width * m_unit - 1e-6)), int(std::ceil(height * m_unit - 1e-6)));
    std::string out = "%!PS-Adobe-3.0 EPSF-3.0\n";
    out += box;
    if (m_snapper) {
        appendPageLength(out, width * m_unit);
        out += ' ';
        appendPageLength(out, height * m_unit);
        out += '\n';
    } else {
        std::snprintf(box, sizeof box, "%.3f %.3f\n", width, height);
        out += box;
    }
    out += "%%Creator: Strivo\n%%LanguageLevel: 2\n%%EndComments\n"
           "save\n"
           // Ghostscript widens every fill by a fraction of a pixel unless told
           // not to, which at 300 dpi makes a narrow bar a twentieth too wide.
           "/.setfilladjust2 where { pop 0 0 .setfilladjust2 } if\n"
           "/m {moveto} bind def /l {lineto} bind def /c {curveto} bind def /h {closepath} bind def\n";
    // Counted in the printer's dots, with PDF's rectangle.
    if (m_snapper) {
        out += "/re {4 -2 roll moveto exch dup 0 rlineto exch 0 exch rlineto neg 0 rlineto closepath} bind def\n";
        out += "72 " + std::to_string(m_snapper->plan().dpi) + " div dup scale\n";
    }
    if (!transparent) {
        out += "1 setgray 0 0 ";
        appendSize(out, width, height);
        out += " rectfill\n";
    }
    out += "0 setgray\n";
    out += postfixBody(placed, "gsave % translate newpath\n", "fill", "grestore\n");
    out += "restore\nshowpage\n%%EOF\n";
    return out;
}

std::string VectorRenderer::pdfFile(const std::vector<Placed>& placed, double width, bool transparent) const
{
    std::string content;
    // Counted in the printer's dots. Integers scaled by a factor of twelve
    // digits reach the dot grid exactly in Ghostscript and poppler; points
    // to three decimals did not, a bar now and then a dot wider.
    if (m_snapper) {
        char scale[64];
        std::snprintf(scale, sizeof scale, "%.12g 0 0 %.12g 0 0 cm\n", m_unit, m_unit);
        content += scale;
    }
    if (!transparent) {
        content += "1 g 0 0 ";
        appendSize(content, width, height());
        content += " re f\n";
    }
    content += "0 g\n" + postfixBody(placed, "q 1 0 0 1 % cm\n", "f", "Q\n");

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
    appendPoints(size, width);
    size += ' ';
    appendPoints(size, height());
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
