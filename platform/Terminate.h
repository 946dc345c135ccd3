#pragma once

class QWidget;

// Closes window as the user would (its close handler runs, any open dialog
// is dismissed first) when the program gets SIGTERM, which a desktop sends
// to end a session and which is the only close a window without a title bar
// (no window manager, a compositor without a seat) can get from outside.
// A SIGTERM before the event loop runs, or a second one while the first has
// not yet closed the program, ends it at once.
void CloseOnTerminate(QWidget* window);
