#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QString>

// What the main window's two source files share: the bearer box's captions
// and hints, which change with the kind, and the fonts of its design.
namespace mainwindow {

inline QString bearerCaption() { return QCoreApplication::translate("TForm1", "Bearer bars"); }
inline QString bearerHint()
{
    return QCoreApplication::translate("TForm1", "Use bearer bars above and below bar code?");
}
inline QString closedBoxCaption() { return QCoreApplication::translate("TForm1", "Closed box?"); }
inline QString closedBoxHint()
{
    return QCoreApplication::translate("TForm1", "Fully enclosed bearer box when checked");
}

inline QFont pixelFont(const QString& family, int pixels, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace mainwindow
