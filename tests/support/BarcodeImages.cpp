/*
 * Draws a font string into a grey image at a chosen resolution, reads Interleaved 2 of 5 codes
 * back with ZXing, and maps a font string to its digits, so a test can compare what was drawn,
 * read and meant.
 */
#include "BarcodeImages.h"

#include "drawing/BarcodeFonts.h"

#include <QFontMetricsF>
#include <QPainter>

#define ZX_USE_UTF8  // Result::text() as UTF-8
#include <ZXing/ReadBarcode.h>

#include <cmath>

QImage renderBarcode(const QString& text, const QString& family, double pointSize, int dpi)
{
    QFont font = barcodeFont(family, 12);
    font.setPointSizeF(pointSize);
    QImage probe(1, 1, QImage::Format_Grayscale8);
    // Metrics come from a probe at the target resolution, so sizes in points become pixels at dpi;
    // 300 dpi gives 11811 dots a metre.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    probe.setDotsPerMeterX(dotsPerMeter);
    probe.setDotsPerMeterY(dotsPerMeter);
    const QFontMetricsF metrics(font, &probe);
    // Half the point size in pixels on every side: 12 points at 300 dpi gives 25.
    const int margin = int(pointSize * dpi / 72.0 / 2);
    const int width = int(std::ceil(metrics.horizontalAdvance(text))) + 2 * margin;
    const int height = int(std::ceil(metrics.ascent() + metrics.descent())) + 2 * margin;

    QImage image(width, height, QImage::Format_Grayscale8);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    return image;
}

std::vector<std::string> readWithZXing(const QImage& image)
{
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::ITF);
    hints.setTryDownscale(false);
    hints.setTryRotate(false);
    // Lum takes one byte a pixel, so the image must be Grayscale8; the stride is passed because
    // rows may be padded.
    const ZXing::ImageView view(
        image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum, int(image.bytesPerLine()));
    std::vector<std::string> texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints))
        texts.push_back(result.text());
    return texts;
}

std::string digitsOf(const QString& fontString)
{
    std::string digits;
    for (QChar c : fontString) {
        const int code = c.unicode();
        int value = -1;
        // Characters 33 to 122 stand for pairs 00 to 89, and 0xA1 to 0xAA for 90 to 99; any other
        // character, such as a guard, adds no digits.
        if (code >= 33 && code <= 122)
            value = code - 33;
        else if (code >= 0xA1 && code <= 0xAA)
            value = code - 71;
        if (value >= 0) {
            digits += char('0' + value / 10);
            digits += char('0' + value % 10);
        }
    }
    return digits;
}
