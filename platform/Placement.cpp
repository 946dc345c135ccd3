#include "platform/Placement.h"

#include "platform/FrameOnScreen.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

QMargins marginsOf(const QWidget* window)
{
    const QRect client = window->geometry();
    const QRect frame = window->frameGeometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
        frame.bottom() - client.bottom());
}

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

}  // namespace

bool WindowsArePlaceable() { return !QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void centreOnScreen(QWidget* window)
{
    if (!WindowsArePlaceable())
        return;
    if (const QScreen* screen = window->screen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

QPoint centredCorner(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return window->geometry().topLeft();
    QRect client = window->geometry();
    client.moveCenter(screen->availableGeometry().center());
    return client.topLeft();
}

void placeBeside(QWidget* dialog, const QWidget* mainWindow, QPoint offset)
{
    placeFrameAt(dialog, mainWindow->pos() + offset, mainWindow);
}

void placeFrameAt(QWidget* window, QPoint wanted, const QWidget* reference)
{
    // A dialog the compositor places goes where QDialog asks for it: over the
    // middle of its parent.
    if (!WindowsArePlaceable())
        return;
    QMargins frame = marginsOf(window);
    if (frame.isNull() && reference)
        frame = marginsOf(reference);
    // Without a framed reference, any framed window of the program will do.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (!frame.isNull())
            break;
        if (other != window && other->isVisible())
            frame = marginsOf(other);
    }
    // A client-area position: window managers put the frame around it, where
    // a frame position given before the first showing lands on the client.
    const QPoint client =
        KeepFrameOnScreen(QRect(wanted + QPoint(frame.left(), frame.top()), window->size()), frame, availableAreas());
    window->setGeometry(QRect(client, window->size()));
    const QPoint frameCorner = client - QPoint(frame.left(), frame.top());
    // Some window managers read it as the frame's position all the same, and
    // the frame may differ from the reference's: once the window is framed,
    // the position is corrected by what is seen, a few times at most.
    auto* timer = new QTimer(window);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, window, [window, frameCorner, timer, tries] {
        QWindow* handle = window->windowHandle();
        const bool shown = handle && window->isVisible() && handle->frameMargins().top() > 0;
        if (shown) {
            const QMargins margins = handle->frameMargins();
            const QPoint seen = window->geometry().topLeft() - QPoint(margins.left(), margins.top());
            if (seen == frameCorner || *tries >= 3) {
                timer->deleteLater();
                return;
            }
            ++*tries;
            window->setGeometry(QRect(window->geometry().topLeft() + frameCorner - seen, window->size()));
        } else if (++*tries > 40) {  // no frame is coming: no window manager
            timer->deleteLater();
        }
    });
    timer->start(50);
}

QPoint savedCorner(const QWidget* window) { return window->geometry().topLeft(); }

void restoreCorner(QWidget* window, QPoint corner)
{
    if (!WindowsArePlaceable())
        return;
    QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QPoint placed = KeepFrameOnScreen(QRect(corner, window->size()), frame, availableAreas());
    // A client-area position: the window manager puts the frame around it
    // rather than at it, whatever it knows of the frame at this moment.
    window->setGeometry(QRect(placed, window->size()));
}
