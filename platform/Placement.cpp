#include "platform/Placement.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// How much of the title bar must be on a screen for the user to grab it.
constexpr int kGrabWidth = 100;
constexpr int kStripWithoutFrame = 20;

// Distance from a point to a rectangle, zero inside it.
qint64 distance(const QRect& rect, QPoint point)
{
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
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

void placeFrameAt(QWidget* window, QPoint frameCorner, const QWidget* reference)
{
    // A dialog the compositor places goes where QDialog asks for it: over the
    // middle of its parent.
    if (!WindowsArePlaceable())
        return;
    const auto margins = [](const QWidget* w) { return w->geometry().topLeft() - w->frameGeometry().topLeft(); };
    QPoint frame = margins(window);
    if (frame.isNull() && reference)
        frame = margins(reference);
    // Without a framed reference, any framed window of the program will do.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (!frame.isNull())
            break;
        if (other != window && other->isVisible())
            frame = margins(other);
    }
    // A client-area position: window managers put the frame around it, where
    // a frame position given before the first showing lands on the client.
    window->setGeometry(QRect(frameCorner + frame, window->size()));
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

QPoint KeepTitleBarOnScreen(const QRect& client, const QMargins& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return client.topLeft();
    const int barHeight = frame.top() > 0 ? frame.top() : std::min(kStripWithoutFrame, std::max(client.height(), 1));
    const QRect bar(client.left() - frame.left(), client.top() - frame.top(),
        client.width() + frame.left() + frame.right(), barHeight);
    const int grab = std::min(kGrabWidth, bar.width());
    for (const QRect& screen : screens) {
        const QRect seen = bar.intersected(screen);
        if (seen.height() == bar.height() && seen.width() >= grab)
            return client.topLeft();
    }
    const QRect* nearest = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        if (const qint64 d = distance(screen, bar.center()); d < best) {
            best = d;
            nearest = &screen;
        }
    }
    // The whole frame goes inside; a frame larger than the screen keeps its
    // title bar at the screen's top-left.
    const QRect outer = client.marginsAdded(frame);
    const int left = std::max(nearest->left(), std::min(outer.left(), nearest->right() + 1 - outer.width()));
    const int top = std::max(nearest->top(), std::min(outer.top(), nearest->bottom() + 1 - outer.height()));
    return QPoint(left + frame.left(), top + frame.top());
}

QPoint savedCorner(const QWidget* window) { return window->geometry().topLeft(); }

void restoreCorner(QWidget* window, QPoint corner)
{
    if (!WindowsArePlaceable())
        return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QPoint placed = KeepTitleBarOnScreen(QRect(corner, window->size()), frame, screens);
    // A client-area position: the window manager puts the frame around it
    // rather than at it, whatever it knows of the frame at this moment.
    window->setGeometry(QRect(placed, window->size()));
}
