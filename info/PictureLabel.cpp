#include "info/PictureLabel.h"

#include <QEvent>
#include <QImageReader>
#include <QPixmap>

PictureLabel::PictureLabel(const QString& picture, QWidget* parent)
    : QLabel(parent)
    , m_picture(picture)
{
}

QSize PictureLabel::sizeOf(const QString& picture) { return QImageReader(picture).size(); }

bool PictureLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Polish && !m_picture.isEmpty()) {
        setPixmap(QPixmap(m_picture));
        m_picture.clear();
    }
    return QLabel::event(event);
}
