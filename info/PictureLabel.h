#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

// A label that shows a picture from the resources, decoded when the label is
// first shown rather than when it is made: the program makes every dialog at
// start, and showing the main window polishes them all with it, though most
// are never opened in a run. Until then it asks for the picture's size, read
// from its header, so its window is laid out as it will be drawn.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(const QString& picture, QWidget* parent = nullptr);

    // A picture's size, read from its header alone.
    static QSize sizeOf(const QString& picture);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;

private:
    QString m_picture;  // empty once shown
    QSize m_size;  // the picture's, until it is decoded
};
