#include "info/PictureLabel.h"

#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>

PictureLabel::PictureLabel(const QString& picture, QWidget* parent)
    : QLabel(parent)
    , m_picture(picture)
    , m_size(sizeOf(picture))
{
}

// Read from the PNG header itself: QImageReader loads every image plugin to
// ask which reads the file, several milliseconds of a start that needs none.
QSize PictureLabel::sizeOf(const QString& picture)
{
    QFile file(picture);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray header = file.read(24);
    // The signature, then the IHDR chunk: length, type, width, height.
    if (header.size() < 24 || !header.startsWith("\x89PNG\r\n\x1a\n") || header.mid(12, 4) != "IHDR")
        return QImageReader(picture).size();
    return QSize(qFromBigEndian<qint32>(header.constData() + 16), qFromBigEndian<qint32>(header.constData() + 20));
}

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
