#pragma once

#include <QLabel>
#include <QSize>

class QPainter;

// The dialogs' background pictures. They are drawn rather than stored as
// bitmaps: sharp at any scale of the screen, and with their headings in the
// user's language.
enum class Picture { Tip, About, Update };

// The size the picture is designed at, in device-independent pixels.
QSize PictureSize(Picture picture);
// Paints the picture over the painter's device from (0, 0) to size; the
// background stretches, the drawings keep their places.
void PaintPicture(QPainter& painter, Picture picture, QSize size);

// A label that shows one of the pictures as its background, drawn at the
// resolution of the screen it is on; its own text and children stand on it.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(Picture picture, QWidget* parent = nullptr);

    Picture picture() const { return m_picture; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_picture;
};
