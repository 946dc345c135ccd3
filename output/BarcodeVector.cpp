#include "output/BarcodeVector.h"

#include "output/AtomicFile.h"
#include "output/BarcodeFonts.h"
#include "output/BarcodeImage.h"

#include <QPainterPath>

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// One element of a glyph's outline: 'M', 'L' or 'C' with its points.
struct Segment {
    char type;
    Point points[3];
    int count;
};

std::vector<Segment> segmentsOf(const QPainterPath& path, double scale)
{
    std::vector<Segment> segments;
    for (int i = 0; i < path.elementCount();) {
        const QPainterPath::Element e = path.elementAt(i);
        const bool curve = e.isCurveTo() && i + 2 < path.elementCount();
        Segment s {e.isMoveTo() ? 'M' : curve ? 'C' : 'L', {}, curve ? 3 : 1};
        for (int k = 0; k < s.count; ++k) {
            const QPainterPath::Element p = path.elementAt(i + k);
            s.points[k] = {thousandths(p.x * scale), thousandths(p.y * scale)};
        }
        segments.push_back(s);
        i += s.count;
    }
    return segments;
}

// The font's outlines are quadratic; Qt hands them over as cubics. The
// quadratic's control point, when the cubic is one within rounding.
std::optional<Point> quadraticControl(Point from, const Segment& s)
{
    const Point c1 = s.points[0], c2 = s.points[1], to = s.points[2];
    const long long x1 = from.x * 2 + (c1.x - from.x) * 3, y1 = from.y * 2 + (c1.y - from.y) * 3;  // twice
    const long long x2 = to.x * 2 + (c2.x - to.x) * 3, y2 = to.y * 2 + (c2.y - to.y) * 3;
    if (std::llabs(x1 - x2) > 4 || std::llabs(y1 - y2) > 4)
        return std::nullopt;
    return Point {(x1 + x2 + 2) / 4, (y1 + y2 + 2) / 4};
}

// A curve in the shortest SVG form: t when its control point mirrors the
// last one (as TrueType's implied points make it), q for other quadratics.
void appendCurve(std::string& out, Point current, const Segment& s, std::optional<Point>& lastControl)
{
    const Point to = s.points[2];
    const std::optional<Point> control = quadraticControl(current, s);
    if (!control) {
        out += 'c';
        for (int k = 0; k < 3; ++k) {
            appendWholePair(out, s.points[k].x - current.x, s.points[k].y - current.y);
            out += k < 2 ? " " : "";
        }
    } else if (lastControl && std::llabs(2 * current.x - lastControl->x - control->x) <= 1
        && std::llabs(2 * current.y - lastControl->y - control->y) <= 1) {
        out += 't';
        appendWholePair(out, to.x - current.x, to.y - current.y);
    } else {
        out += 'q';
        appendWholePair(out, control->x - current.x, control->y - current.y);
        out += ' ';
        appendWholePair(out, to.x - current.x, to.y - current.y);
    }
    lastControl = control;
}

// SVG after the first move: relative steps, h and v where they do, and no
// line back to where Z returns anyway.
std::string svgTail(const std::vector<Segment>& segments)
{
    std::string out;
    Point start {}, current {};
    std::optional<Point> lastControl;  // of the curve just written
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        const Point to = s.points[s.count - 1];
        const bool closes = i + 1 == segments.size() || segments[i + 1].type == 'M';
        if (s.type == 'M') {
            if (i > 0) {
                out += "Zm";
                appendWholePair(out, to.x - start.x, to.y - start.y);
            }
            start = current = to;
            lastControl.reset();
            continue;
        }
        if (s.type == 'C') {
            appendCurve(out, current, s, lastControl);
            current = to;
            continue;
        }
        lastControl.reset();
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
    if (!segments.empty())
        out += 'Z';
    return out;
}

// PostScript and PDF share m, l, c and h (the EPS defines them); y up.
std::string postfixPath(const std::vector<Segment>& segments)
{
    std::string out;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        if (s.type == 'M' && i > 0)
            out += "h\n";
        for (int k = 0; k < s.count; ++k) {
            appendPair(out, s.points[k].x, -s.points[k].y);
            out += ' ';
        }
        out += s.type == 'M' ? "m\n" : s.type == 'L' ? "l\n" : "c\n";
    }
    if (!segments.empty())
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

namespace {

// The program's own file of the family, read directly: a vector file needs
// its outlines only, and the desktop's font list is slow to start. The font
// the window uses where the file is not found.
QRawFont rawFontOf(const QString& family)
{
    QFile file(barcodeFontFolder() + u'/' + QString(family).remove(u' ') + QStringLiteral("-Regular.ttf"));
    if (file.open(QIODevice::ReadOnly)) {
        const QRawFont raw(file.readAll(), 12, QFont::PreferNoHinting);
        if (raw.isValid() && raw.familyName() == family)
            return raw;
    }
    return QRawFont::fromFont(barcodeFont(family, 12));
}

}  // namespace

VectorRenderer::VectorRenderer(const QString& family, int pointSize)
    : m_font(rawFontOf(family))
{
    // At one pixel a font unit the outlines come out exact; they are scaled
    // to points as they are read.
    m_font.setPixelSize(m_font.unitsPerEm());
    m_scale = double(pointSize) / m_font.unitsPerEm();
    m_ascent = m_font.ascent() * m_scale;
    m_descent = m_font.descent() * m_scale;
}

const VectorRenderer::Glyph& VectorRenderer::glyph(char16_t c)
{
    const auto found = m_glyphs.find(c);
    if (found != m_glyphs.end())
        return found->second;
    Glyph g;
    const QList<quint32> indexes = m_font.glyphIndexesForString(QString(QChar(c)));
    if (!indexes.isEmpty()) {
        const std::vector<Segment> segments = segmentsOf(m_font.pathForGlyph(indexes.first()), m_scale);
        if (!segments.empty()) {
            g.startX = segments.front().points[0].x;
            g.startY = segments.front().points[0].y;
        }
        g.svgTail = svgTail(segments);
        g.postfix = postfixPath(segments);
        const QList<QPointF> advances = m_font.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics);
        g.advance = advances.isEmpty() ? 0 : advances.first().x() * m_scale;
    }
    return m_glyphs.emplace(c, std::move(g)).first->second;
}

std::vector<VectorRenderer::Placed> VectorRenderer::layout(const QString& text, double& width)
{
    std::vector<Placed> placed;
    placed.reserve(std::size_t(text.size()));
    double pen = kVectorLeftMargin;
    std::lock_guard lock(m_mutex);
    for (QChar c : text) {
        const Glyph& g = glyph(c.unicode());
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
    out += "<path fill=\"#000\" d=\"";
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

std::string VectorRenderer::render(const QString& text, ImageFormat format, bool transparent)
{
    double width = 0;
    const std::vector<Placed> placed = layout(TrimmedForExport(text), width);
    if (format == ImageFormat::Svg)
        return svgFile(placed, width, transparent);
    return format == ImageFormat::Eps ? epsFile(placed, width, transparent) : pdfFile(placed, width, transparent);
}

QString WriteVectorFile(const std::string& bytes, const QString& path)
{
    AtomicFile file(path, AtomicFile::NewName::InPlace);
    if (!file.open())
        return file.error();
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        file.setFailure(QStringLiteral("the file could not be written"));
    return file.commit(false) ? QString() : file.error();
}
