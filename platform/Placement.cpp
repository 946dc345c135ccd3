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

constexpr int kStripWithoutFrame = 20;
// Far beyond any desktop, and far from overflowing.
constexpr int kFar = 1 << 24;

// Distance from a point to a rectangle, zero inside it.
qint64 distance(const QRect& rect, QPoint point)
{
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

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

QPoint KeepFrameOnScreen(const QRect& client, const QMargins& frame, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return client.topLeft();
    // A corner from a damaged settings file must not overflow the sums below.
    const QPoint corner(std::clamp(client.left(), -kFar, kFar), std::clamp(client.top(), -kFar, kFar));
    const QSize size(std::clamp(client.width(), 0, kFar), std::clamp(client.height(), 0, kFar));
    const QRect outer = QRect(corner, size).marginsAdded(frame);
    for (const QRect& screen : screens) {
        if (screen.contains(outer))
            return client.topLeft();
    }
    const int barHeight = frame.top() > 0 ? frame.top() : std::min(kStripWithoutFrame, std::max(size.height(), 1));
    const QPoint bar(outer.left() + outer.width() / 2, outer.top() + barHeight / 2);
    const QRect* nearest = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        if (const qint64 d = distance(screen, bar); d < best) {
            best = d;
            nearest = &screen;
        }
    }
    const int left = std::max(nearest->left(), std::min(outer.left(), nearest->right() + 1 - outer.width()));
    const int top = std::max(nearest->top(), std::min(outer.top(), nearest->bottom() + 1 - outer.height()));
    return QPoint(left + frame.left(), top + frame.top());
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
