#pragma once

#include <QPoint>

class QWidget;

// Centres a window on the screen it is on.
void centreOnScreen(QWidget* window);

// Places a dialog at a fixed offset from the main window's top-left corner.
void placeBeside(QWidget* dialog, const QWidget* mainWindow, QPoint offset);
