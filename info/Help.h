#pragma once

#include <QList>
#include <QString>
#include <QUrl>

class Desktop;

// The manual, found beside the program's data; the bare name resolved against
// the current folder when it is not installed there.
QString ManualPath();

// The help's pages as HTML, built and installed beside the compiled help:
// bin/../share/strivo/help/index.html.
QString HtmlHelpIndex();

// Hands the first of choices that a program on the desktop opens to it. Where
// none does, tells the user where the manual is, so that help always leads
// somewhere. Returns whether one was opened.
bool OpenHelp(Desktop& desktop, const QList<QUrl>& choices);

// What the user is told when no choice opens.
QString NoHelpViewerText();
