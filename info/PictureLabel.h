#pragma once

#include <QLabel>
#include <QSize>
#include <QString>

// A label that shows a picture from the resources, decoded when the label is
// first polished (just before it is first shown or drawn) rather than when it
// is made: the program makes every dialog at start, before its window is
// drawn, and most of them are never opened in a run.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(const QString& picture, QWidget* parent = nullptr);

    // A picture's size, read from its header alone.
    static QSize sizeOf(const QString& picture);

protected:
    bool event(QEvent* event) override;

private:
    QString m_picture;  // empty once shown
};
