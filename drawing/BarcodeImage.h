#pragma once

#include "formats/FontOutlines.h"
#include "formats/ImageFormat.h"
#include "formats/PrinterDots.h"

#include <QImage>
#include <QString>

#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

// The exported picture of a barcode: the font string in black on white at
// its point size, drawn at the chosen resolution, with fixed margins. The file
// carries that resolution, so a word processor places the barcode at the
// width its point size gives.

// Draws text in a barcode font into 1-bit images with every bar and space a
// whole number of pixels (PrinterDots.h), from a cache of each glyph's
// bitmap: drawing the large glyphs afresh for every image is slow for a
// batch of thousands. Safe to use from several threads.
class BarcodeRenderer {
public:
    // The images carry the plan's resolution.
    BarcodeRenderer(FontOutlines font, double pointSize, const DotPlan& plan);

    const DotPlan& plan() const { return m_snapper.plan(); }

    // An image of the text with its cell's top-left corner at (left, top),
    // sized text width + 3 * left by top + cell height + bottom. Null when the
    // image would be too large to make.
    QImage render(const QString& text, int left, int top, int bottom);

private:
    struct Glyph {
        std::vector<uchar> bits;  // rows of 1-bit pixels, most significant bit first
        int bytesPerRow = 0;
        int width = 0;  // pixels, the glyph's reach left and right included
        int pad = 0;  // pixels left of the glyph's origin
        int advance = 0;
        std::vector<bool> repeats;  // each row: the same as the one above
    };
    const Glyph& glyph(char16_t c);  // with m_mutex held
    // Sets the glyph's row y, its left edge at x0, into the image row target.
    static void blitRow(const Glyph& g, int x0, int y, uchar* target, int width, qsizetype bytesPerLine);

    FontOutlines m_font;
    DotSnapper m_snapper;  // of m_font
    int m_dotsPerMeter = 0;
    int m_ascent = 0;
    int m_height = 0;
    int m_pad = 0;
    std::mutex m_mutex;
    std::unordered_map<char16_t, Glyph> m_glyphs;  // nodes stay in place as it grows
};

// The exported image of the output field's text (leading blanks and control
// characters dropped) in the barcode family at pointSize points, at the
// offered resolution of dpi (PrinterResolutionFor), which it carries, with
// bars reduction pixels narrower. Null when the family's font cannot be
// read or the plan has no narrow bar left (PlanPrinterDots says why).
QImage DrawBarcodeImage(const QString& text, const QString& family, int pointSize, int dpi, int reduction = 0);

// The text as drawn: leading blanks and control characters removed.
QString TrimmedForExport(const QString& text);

// By a file name's extension (ImageFormatOfName).
std::optional<ImageFormat> ImageFormatForFileName(const QString& fileName);
QString ExtensionOf(ImageFormat format);  // "bmp", "gif", "jpg", "png", "svg", "pdf", "eps"

// Replaces the extension of the file name itself (after the last '/') with
// extension, or appends it when the name has none.
QString ForceExtension(const QString& path, const QString& extension);

// Writes the image; a failed write leaves no file behind under the name.
// BMP, JPEG and PNG files carry the image's resolution (pixels per metre,
// JFIF density, pHYs); GIF has no field for it. Returns the error (naming the
// path), empty on success.
QString WriteBarcodeImage(const QImage& image, const QString& path, ImageFormat format);
