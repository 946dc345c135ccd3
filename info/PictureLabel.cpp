#include "info/PictureLabel.h"

#include <QEvent>
#include <QImageReader>
#include <QPixmap>

PictureLabel::PictureLabel(const QString& picture, QWidget* parent)
    : QLabel(parent)
    , m_picture(picture)
    , m_size(sizeOf(picture))
{
}

QSize PictureLabel::sizeOf(const QString& picture) { return QImageReader(picture).size(); }

QSize PictureLabel::sizeHint() const
{
    if (m_picture.isEmpty())
        return QLabel::sizeHint();
    const QMargins margins = contentsMargins();
    return m_size.grownBy(margins) + QSize(2 * margin(), 2 * margin());
}

QSize PictureLabel::minimumSizeHint() const { return m_picture.isEmpty() ? QLabel::minimumSizeHint() : sizeHint(); }

bool PictureLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Show && !m_picture.isEmpty()) {
        setPixmap(QPixmap(m_picture));
        m_picture.clear();
    }
    return QLabel::event(event);
}
