#include "drawing/BarcodeImage.h"

#include "drawing/AtomicFile.h"
#include "drawing/BarcodeVector.h"
#include "drawing/DotBarcode.h"
#include "drawing/FileName.h"
#include "drawing/GifWriter.h"
#include "drawing/PngWriter.h"
#include "messages/WriteError.h"

#include <QCoreApplication>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

namespace {

// Beyond this a single image is no longer a barcode anyone can use, and
// allocating it would fail or exhaust memory.
constexpr qint64 kMaxPixels = qint64(1) << 30;

void setBit(uchar* row, int x) { row[x >> 3] |= uchar(0x80 >> (x & 7)); }

}  // namespace

QString TrimmedForExport(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start].unicode() <= 32)
        ++start;
    return text.mid(start);
}

BarcodeRenderer::BarcodeRenderer(FontOutlines font, double pointSize, const DotPlan& plan)
    : m_font(std::move(font))
    , m_snapper(m_font, pointSize, plan)
    , m_dotsPerMeter(int(std::lround(plan.dpi / 0.0254)))
    , m_ascent(m_snapper.ascent())
    , m_height(m_snapper.ascent() + m_snapper.descent())
    // Bearer bars reach a little past each glyph's edges.
    , m_pad(int(std::ceil(pointSize * plan.dpi / 72.0 * 0.1)) + 1)
{
}

const BarcodeRenderer::Glyph& BarcodeRenderer::glyph(char16_t c)
{
    const auto found = m_glyphs.find(c);
    if (found != m_glyphs.end())
        return found->second;

    const DotGlyph dots = m_snapper.glyph(c);
    Glyph g;
    g.advance = dots.advance;
    g.pad = m_pad;
    g.width = m_pad + std::max(0, dots.advance) + m_pad;
    g.bytesPerRow = (g.width + 7) / 8;
    g.bits.assign(size_t(g.bytesPerRow) * size_t(m_height), 0);
    QImage grey(g.width, m_height, QImage::Format_Grayscale8);
    grey.fill(Qt::white);
    {
        QPainter painter(&grey);
        // Whole-pixel rectangles need no smoothing; the digits' curves do.
        for (const DotRect& r : dots.rects)
            painter.fillRect(QRect(m_pad + r.left, m_ascent - r.top, r.right - r.left, r.top - r.bottom), Qt::black);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath digits;
        digits.setFillRule(Qt::WindingFill);
        for (const std::vector<DotPoint>& curve : dots.curves)
            digits.addPath(DotCurvePath(curve, m_pad, m_ascent));
        painter.fillPath(digits, Qt::black);
    }
    g.repeats.assign(size_t(m_height), false);
    for (int y = 0; y < m_height; ++y) {
        const uchar* row = grey.constScanLine(y);
        uchar* bits = g.bits.data() + size_t(y) * size_t(g.bytesPerRow);
        for (int x = 0; x < g.width; ++x) {
            if (row[x] < 128)  // half covered or more: black
                setBit(bits, x);
        }
        g.repeats[size_t(y)] = y > 0 && std::equal(bits, bits + g.bytesPerRow, bits - g.bytesPerRow);
    }
    return m_glyphs.emplace(c, std::move(g)).first->second;
}

QImage BarcodeRenderer::render(const QString& text, int left, int top, int bottom)
{
    std::vector<std::pair<const Glyph*, int>> placed;  // glyph and its left edge
    qint64 pen = 0;
    {
        std::lock_guard lock(m_mutex);
        for (QChar c : text) {
            const Glyph& g = glyph(c.unicode());
            placed.emplace_back(&g, int(std::min<qint64>(left + pen - g.pad, 1 << 30)));
            pen += g.advance;
        }
    }
    const qint64 width = pen + 3 * qint64(left);
    const qint64 height = qint64(top) + m_height + bottom;
    if (width < 1 || height < 1 || width > 1 << 24 || width * height > kMaxPixels)
        return {};
    QImage image(int(width), int(height), QImage::Format_Mono);
    if (image.isNull())
        return {};
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    // Qt's writers put this into the files; left at Qt's 96 dpi default, a
    // word processor would place a 600 dpi image at 6.25 times its size.
    image.setDotsPerMeterX(m_dotsPerMeter);
    image.setDotsPerMeterY(m_dotsPerMeter);

    // Glyphs never change once cached, so other threads may add theirs meanwhile.
    // Bars are upright: most rows repeat the one above in every glyph, and
    // are copied whole.
    std::vector<bool> repeats(size_t(m_height), true);
    for (const auto& placement : placed) {
        for (int y = 0; y < m_height; ++y)
            repeats[size_t(y)] = repeats[size_t(y)] && placement.first->repeats[size_t(y)];
    }
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    for (int y = 0; y < m_height; ++y) {
        uchar* target = bits + (top + y) * bytesPerLine;
        if (y > 0 && repeats[size_t(y)]) {
            std::memcpy(target, target - bytesPerLine, size_t(bytesPerLine));
            continue;
        }
        for (const auto& [g, x0] : placed)
            blitRow(*g, x0, y, target, image.width(), bytesPerLine);
    }
    return image;
}

void BarcodeRenderer::blitRow(const Glyph& g, int x0, int y, uchar* target, int width, qsizetype bytesPerLine)
{
    const uchar* source = g.bits.data() + size_t(y) * size_t(g.bytesPerRow);
    if (x0 >= 0 && (x0 + g.width + 7) / 8 < bytesPerLine) {
        // Whole bytes, shifted into place.
        const int shift = x0 & 7;
        uchar* out = target + (x0 >> 3);
        for (int i = 0; i < g.bytesPerRow; ++i) {
            out[i] |= uchar(source[i] >> shift);
            out[i + 1] |= uchar(source[i] << (8 - shift));
        }
        return;
    }
    for (int x = 0; x < g.width; ++x) {
        const int to = x0 + x;
        if (to >= 0 && to < width && (source[x >> 3] & (0x80 >> (x & 7))))
            setBit(target, to);
    }
}

QImage DrawBarcodeImage(const QString& text, const QString& family, int pointSize, int dpi, int reduction)
{
    if (pointSize < 1)
        return {};
    const PrinterResolution& resolution = PrinterResolutionFor(dpi);
    const DotPlanResult plan = PlanPrinterDots(pointSize, resolution.dpi, reduction);
    std::optional<FontOutlines> font = BarcodeOutlines(family);
    if (!plan.plan || !font)
        return {};
    BarcodeRenderer renderer(std::move(*font), pointSize, *plan.plan);
    return renderer.render(TrimmedForExport(text), resolution.left, resolution.top, resolution.bottom);
}

std::optional<ImageFormat> ImageFormatForFileName(const QString& fileName)
{
    return ImageFormatOfName(fileName.toStdString());
}

QString ExtensionOf(ImageFormat format) { return QString::fromLatin1(ExtensionOfFormat(format)); }

QString ForceExtension(const QString& path, const QString& extension)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString stem = dot > slash ? path.left(dot) : path;
    return stem + u'.' + extension;
}

QString WriteBarcodeImage(const QImage& image, const QString& path, ImageFormat format)
{
    if (image.isNull())
        return WriteError(path, QCoreApplication::translate("WriteError", "the image is too large"));
    struct stat standing { };
    if (stat(FileNameBytes(path).c_str(), &standing) == 0 && S_ISDIR(standing.st_mode))
        return WriteError(path, QCoreApplication::translate("WriteError", "it is a folder"));

    // Not synced to the disk: a batch of thousands cannot afford it.
    AtomicFile file(path, AtomicFile::NewName::InPlace);
    if (!file.open())
        return file.error();
    bool written = false;
    if (format == ImageFormat::Gif) {
        written = WriteMonoGif(image, file);
    } else if (format == ImageFormat::Png && image.format() == QImage::Format_Mono) {
        written = WriteMonoPng(image, file);
    } else {
        QImageWriter writer(&file, format == ImageFormat::Bmp ? "bmp" : format == ImageFormat::Jpeg ? "jpeg" : "png");
        // Black and white rows repeat: the fastest deflate level (given here
        // in percent) packs them almost as tightly as the slowest.
        if (format == ImageFormat::Png)
            writer.setCompression(12);
        if (format == ImageFormat::Jpeg) {
            writer.setQuality(90);
            written = writer.write(image.convertToFormat(QImage::Format_Grayscale8));
        } else {
            written = writer.write(image);
        }
        if (!written)
            file.setFailure(writer.errorString());  // kept only when the file saw no failure of its own
    }
    if (!written)
        file.setFailure(QCoreApplication::translate("WriteError", "the image could not be encoded"));
    return file.commit(false) ? QString() : file.error();
}
