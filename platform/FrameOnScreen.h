#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>

// Where the client area goes so that the framed window lies wholly inside one
// of screens (their available areas): unchanged when it does, else moved
// into the screen nearest its title bar (frame.top() high above client, or
// the client's top strip without a frame). A window larger than that screen
// keeps its title bar at the screen's top-left.
QPoint KeepFrameOnScreen(const QRect& client, const QMargins& frame, const QList<QRect>& screens);
