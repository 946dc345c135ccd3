#pragma once

#include <QFont>
#include <QString>

// What the main window's two source files share: the bearer box's captions
// and hints, which change with the kind, and the fonts of its design.
namespace mainwindow {

inline const QString kBearerCaption = QStringLiteral("Bearer bars");
inline const QString kBearerHint = QStringLiteral("Use bearer bars above and below bar code?");
inline const QString kClosedBoxCaption = QStringLiteral("Closed box?");
inline const QString kClosedBoxHint = QStringLiteral("Fully enclosed bearer box when checked");

inline QFont pixelFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace mainwindow
