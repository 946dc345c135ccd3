#pragma once

#include <QPoint>

class QWidget;

// Whether the program may place its windows. A Wayland compositor places
// every window itself and tells a program no positions: there, the
// functions below leave windows where the compositor puts them.
bool WindowsArePlaceable();

// Centres a window on the screen it is on.
void centreOnScreen(QWidget* window);
// The client-area corner of window centred on its screen, where it stands
// or not.
QPoint centredCorner(const QWidget* window);

// Places a dialog at a fixed offset from the main window's top-left corner,
// both measured on the frame.
void placeBeside(QWidget* dialog, const QWidget* mainWindow, QPoint offset);
// Puts a window's frame corner at frameCorner, moved into the screen it
// lands on where it would reach past that screen's edges. Until the window manager has
// framed the window (its first showing), its frame is taken to be as wide as
// reference's.
void placeFrameAt(QWidget* window, QPoint frameCorner, const QWidget* reference);

// The corner a window is saved and restored by: its client area's, which is
// the same with any window manager or none, where the frame's is known only
// once a window manager has decorated the window.
QPoint savedCorner(const QWidget* window);
// Puts the client area's corner at corner, moved into the nearest screen
// when the framed window would not lie wholly inside one.
void restoreCorner(QWidget* window, QPoint corner);
