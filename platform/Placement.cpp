#include "platform/Placement.h"

#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget* window)
{
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void placeBeside(QWidget* dialog, const QWidget* mainWindow, QPoint offset)
{
    dialog->move(mainWindow->pos() + offset);
}
