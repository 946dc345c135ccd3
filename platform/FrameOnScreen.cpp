/*
 * Works out where a window's client area goes so that its frame fits on a screen. The client
 * rectangle, clamped against overflow, is grown by the frame margins. If a screen holds it whole,
 * the corner stays. Otherwise the screen nearest a point on the title bar is chosen, and the frame
 * is clamped into it. Adding back the frame's left and top margins turns the result into a client
 * corner.
 */
#include "platform/FrameOnScreen.h"

#include <algorithm>
#include <limits>

namespace {

// Height of the client's top strip taken as the title bar when the frame has no top margin.
constexpr int kStripWithoutFrame = 20;
// Far beyond any desktop, and far from overflowing.
constexpr int kFar = 1 << 24;

// Distance from a point to a rectangle, zero inside it.
qint64 distance(const QRect& rect, QPoint point)
{
    // Each axis gap is the largest of the two one-sided gaps and zero. For rect 0..99 and point
    // x=110, dx is 11. Squared distances order the screens without a square root.
    const qint64 dx = std::max({rect.left() - point.x(), 0, point.x() - rect.right()});
    const qint64 dy = std::max({rect.top() - point.y(), 0, point.y() - rect.bottom()});
    return dx * dx + dy * dy;
}

}  // namespace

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
    // Without a frame, a client 8 high gives min(20, 8) = 8, and one of height 0 gives 1.
    const int barHeight = frame.top() > 0 ? frame.top() : std::min(kStripWithoutFrame, std::max(size.height(), 1));
    const QPoint bar(outer.left() + outer.width() / 2, outer.top() + barHeight / 2);
    const QRect* nearest = &screens.first();
    qint64 best = std::numeric_limits<qint64>::max();
    for (const QRect& screen : screens) {
        // A strict less-than keeps the earlier screen on ties.
        if (const qint64 d = distance(screen, bar); d < best) {
            best = d;
            nearest = &screen;
        }
    }
    // The min puts the right edge on the screen's right edge, then the max pulls the left edge
    // back, so a too-wide window starts at the screen's left. For screen 0..1919, left 1800 and
    // width 400: min(1800, 1520) = 1520.
    const int left = std::max(nearest->left(), std::min(outer.left(), nearest->right() + 1 - outer.width()));
    const int top = std::max(nearest->top(), std::min(outer.top(), nearest->bottom() + 1 - outer.height()));
    return QPoint(left + frame.left(), top + frame.top());
}
