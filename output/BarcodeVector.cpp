#include "output/BarcodeVector.h"

#include "output/AtomicFile.h"
#include "output/BarcodeFonts.h"
#include "output/BarcodeImage.h"

#include <QPainterPath>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

constexpr double kMillimetresPerPoint = 25.4 / 72;

// A coordinate to a thousandth of a point (a third of a micrometre), without
// trailing zeros: exact enough for any printer, and short.
void appendNumber(std::string& out, double value)
{
    long long thousandths = std::llround(value * 1000);
    if (thousandths < 0) {
        out += '-';
        thousandths = -thousandths;
    }
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, thousandths / 1000).ptr;
    if (int fraction = int(thousandths % 1000); fraction != 0) {
        *end++ = '.';
        for (int unit = 100; fraction != 0; unit /= 10) {
            *end++ = char('0' + fraction / unit);
            fraction %= unit;
        }
    }
    out.append(buffer, end);
}

void appendPoint(std::string& out, double x, double y)
{
    appendNumber(out, x);
    out += ' ';
    appendNumber(out, y);
}

// The outline as path operators: SVG's prefix letters (y down) or the
// postfix operators PostScript and PDF share through m, l, c and h (y up,
// from the page height).
struct PathSyntax {
    bool svg;
    double pageHeight;
};

void appendNode(std::string& out, const PathSyntax& syntax, char type, const double* xy, int points)
{
    static constexpr std::string_view kPostfix[] = {" m\n", " l\n", " c\n"};
    const int which = type == 'M' ? 0 : type == 'L' ? 1 : 2;
    if (syntax.svg) {
        out += type;
        for (int i = 0; i < points; ++i) {
            appendPoint(out, xy[2 * i], xy[2 * i + 1]);
            out += ' ';
        }
        return;
    }
    for (int i = 0; i < points; ++i) {
        if (i)
            out += ' ';
        appendPoint(out, xy[2 * i], syntax.pageHeight - xy[2 * i + 1]);
    }
    out += kPostfix[which];
}

std::string svgFile(double width, double height, bool transparent, const std::string& path)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"";
    appendNumber(out, width * kMillimetresPerPoint);
    out += "mm\" height=\"";
    appendNumber(out, height * kMillimetresPerPoint);
    out += "mm\" viewBox=\"0 0 ";
    appendPoint(out, width, height);
    out += "\">\n";
    if (!transparent) {
        out += "<rect width=\"";
        appendNumber(out, width);
        out += "\" height=\"";
        appendNumber(out, height);
        out += "\" fill=\"#fff\"/>\n";
    }
    out += "<path fill=\"#000\" d=\"" + path + "\"/>\n</svg>\n";
    return out;
}

std::string epsFile(double width, double height, bool transparent, const std::string& path)
{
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
        appendPoint(out, width, height);
        out += " rectfill\n";
    }
    out += "0 setgray\nnewpath\n" + path + "fill\nrestore\nshowpage\n%%EOF\n";
    return out;
}

std::string pdfFile(double width, double height, bool transparent, const std::string& path)
{
    std::string content;
    if (!transparent) {
        content += "1 g 0 0 ";
        appendPoint(content, width, height);
        content += " re f\n";
    }
    content += "0 g\n" + path + "f\n";

    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    const auto object = [&](const std::string& body) {
        offsets.push_back(out.size());
        out += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    std::string size;
    appendPoint(size, width, height);
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size + "] /Resources << >> /Contents 4 0 R >>");
    object("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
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

}  // namespace

VectorRenderer::VectorRenderer(const QString& family, int pointSize)
    : m_font(QRawFont::fromFont(barcodeFont(family, 12)))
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
        const QPainterPath path = m_font.pathForGlyph(indexes.first());
        g.nodes.reserve(std::size_t(path.elementCount()));
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const char type = e.isMoveTo() ? 'M' : e.isLineTo() ? 'L' : e.isCurveTo() ? 'C' : 'D';
            g.nodes.push_back({type, e.x * m_scale, e.y * m_scale});
        }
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
        placed.push_back({&g, pen});
        pen += g.advance;
    }
    width = pen + 2 * kVectorLeftMargin;  // the right margin is twice the left one
    return placed;
}

double VectorRenderer::widthOf(const QString& text)
{
    double width = 0;
    layout(TrimmedForExport(text), width);
    return width;
}

std::string VectorRenderer::render(const QString& text, ImageFormat format, bool transparent)
{
    double width = 0;
    const std::vector<Placed> placed = layout(TrimmedForExport(text), width);
    const double pageHeight = height();
    const PathSyntax syntax {format == ImageFormat::Svg, pageHeight};
    const std::string_view close = syntax.svg ? "Z" : "h\n";
    const double baseline = kVectorTopMargin + m_ascent;
    std::string path;
    path.reserve(placed.size() * 600);
    for (const Placed& p : placed) {
        const std::vector<Node>& nodes = p.glyph->nodes;
        for (std::size_t i = 0; i < nodes.size();) {
            if (nodes[i].type == 'M' && i > 0)
                path += close;
            const int points = nodes[i].type == 'C' && i + 2 < nodes.size() ? 3 : 1;
            double xy[6];
            for (int k = 0; k < points; ++k) {
                xy[2 * k] = p.x + nodes[i + std::size_t(k)].x;
                xy[2 * k + 1] = baseline + nodes[i + std::size_t(k)].y;
            }
            appendNode(path, syntax, nodes[i].type == 'D' ? 'L' : nodes[i].type, xy, points);
            i += std::size_t(points);
        }
        if (!nodes.empty())
            path += close;
    }
    if (syntax.svg)
        return svgFile(width, pageHeight, transparent, path);
    return format == ImageFormat::Eps ? epsFile(width, pageHeight, transparent, path)
                                      : pdfFile(width, pageHeight, transparent, path);
}

QString WriteVectorFile(const std::string& bytes, const QString& path)
{
    if (QFileInfo(path).isDir())
        return QStringLiteral("Unable to write to %1: it is a folder").arg(path);
    AtomicFile file(path);
    if (!file.open())
        return file.error();
    if (file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
        file.setFailure(QStringLiteral("the file could not be written"));
    return file.commit(false) ? QString() : file.error();
}
