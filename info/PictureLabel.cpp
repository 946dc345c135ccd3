/*
 * Draws each dialog's background in code: a vertical gradient filling the given size, then
 * fixed-position decorations and headings for that picture. PaintPicture saves and restores the
 * painter, so the caller's pen, brush and hints are unchanged afterwards. In paintEvent,
 * PictureLabel paints the picture first and lets QLabel paint its own content over it. Its size
 * hints never fall below the picture's design size.
 */
#include "info/PictureLabel.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

void paintGround(QPainter& painter, QSize size, QColor top, QColor bottom)
{
    // The gradient runs from y 0 to the full height, so it stretches vertically and stays constant
    // across the width.
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    painter.fillRect(QRect(QPoint(), size), ground);
}

void paintBox(QPainter& painter, const QRectF& box, QColor edge)
{
    painter.setPen(QPen(edge, 1));
    painter.setBrush(Qt::white);
    // Callers pass half-pixel rectangles such as 10.5 so the 1-pixel antialiased edge falls on
    // whole pixels instead of blurring across two.
    painter.drawRoundedRect(box, 8, 8);
}

void paintHeading(QPainter& painter, const QString& text, QPointF baseline, int pixels, QColor colour)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixel size rather than points keeps the heading in proportion to the shapes drawn in pixels.
    font.setPixelSize(pixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

void paintBulb(QPainter& painter)
{
    const QColor rim(211, 166, 39);
    painter.setPen(QPen(rim, 3, Qt::SolidLine, Qt::RoundCap));
    // Short strokes above and beside the bulb, a circle of radius 30 centred at (48, 58); the base
    // rectangle below spans x 38 to 58 and y 88 to 104.
    const QLineF rays[] = {{48, 12, 48, 20}, {18, 28, 24, 34}, {78, 28, 72, 34}, {6, 58, 14, 58}, {82, 58, 90, 58}};
    for (const QLineF& ray : rays)
        painter.drawLine(ray);
    painter.setPen(QPen(rim, 2));
    painter.setBrush(QColor(247, 209, 76));
    painter.drawEllipse(QPointF(48, 58), 30, 30);
    painter.setPen(QPen(QColor(140, 140, 140), 2));
    painter.setBrush(QColor(201, 201, 201));
    painter.drawRect(QRectF(38, 88, 20, 16));
}

void paintBars(QPainter& painter)
{
    // A few bars of the product's own kind, narrow and wide.
    const int widths[] = {3, 1, 1, 3, 3, 1, 1, 3, 1, 1, 3, 1};
    // Even entries are bars drawn one pixel wider, odd entries are gaps, and each step advances
    // width + 3. From x 300: a bar 300–304, then x 306, a gap to 310, a bar 310–312, and so on to
    // x 358.
    qreal x = 300;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(29, 79, 134));
    for (int i = 0; i < int(std::size(widths)); ++i) {
        if (i % 2 == 0)
            painter.drawRect(QRectF(x, 180, widths[i] + 1, 42));
        x += widths[i] + 3;
    }
}

}  // namespace

QSize PictureSize(Picture picture)
{
    switch (picture) {
    case Picture::Tip:
        return {460, 260};
    case Picture::About:
        return {420, 230};
    case Picture::Update:
        return {440, 110};
    }
    // Reached only for a value outside the enum; it returns an invalid QSize.
    return {};
}

void PaintPicture(QPainter& painter, Picture picture, QSize size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    switch (picture) {
    case Picture::Tip:
        paintGround(painter, size, QColor(254, 252, 241), QColor(243, 230, 179));
        paintBulb(painter);
        paintHeading(painter, QCoreApplication::translate("TTip", "Did you know..."), {104, 51}, 21, QColor(90, 70, 0));
        paintBox(painter, QRectF(100.5, 66.5, 348, 142), QColor(216, 201, 138));
        break;
    case Picture::About:
        paintGround(painter, size, QColor(237, 243, 250), QColor(201, 220, 240));
        paintBox(painter, QRectF(10.5, 10.5, 399, 160), QColor(157, 183, 213));
        paintBars(painter);
        break;
    case Picture::Update:
        paintGround(painter, size, QColor(254, 243, 222), QColor(245, 200, 129));
        paintHeading(painter, QCoreApplication::translate("TForm4", "Update!"), {18, 64}, 28, QColor(192, 57, 43));
        break;
    }
    painter.restore();
}

PictureLabel::PictureLabel(Picture picture, QWidget* parent)
    : QLabel(parent)
    , m_picture(picture)
{
}

// expandedTo takes the larger value in each dimension, so the label asks for at least the design
// size.
QSize PictureLabel::sizeHint() const { return PictureSize(m_picture).expandedTo(QLabel::sizeHint()); }

QSize PictureLabel::minimumSizeHint() const { return PictureSize(m_picture).expandedTo(QLabel::minimumSizeHint()); }

void PictureLabel::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before QLabel::paintEvent opens its own on the same
        // widget.
        QPainter painter(this);
        PaintPicture(painter, m_picture, size());
    }
    QLabel::paintEvent(event);
}
