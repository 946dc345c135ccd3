#pragma once

#include <QIcon>
#include <QString>

// An icon of the desktop's theme, looked up when it is first drawn or
// measured rather than when it is made. The first lookup reads the theme's
// index, and the program makes every dialog's buttons at start, before its
// window is drawn. Where the theme has no such icon, the PNG picture at
// fallbackPicture (a resource path), if one is given; with one, the icon
// counts as present without a lookup.
QIcon ThemeIcon(const QString& name, const QString& fallbackPicture = {});
