#pragma once

#include <QString>
#include <QStringList>

// Lays the installation's data files into the user's data folder without
// touching what the user has: missing files are copied, and the tips file
// gets only the tips (and the tip count) it lacks. Returns what went wrong,
// one line per file; empty when all is in place.
//
// The installation's tips in other languages lie beside the English ones,
// "strivotips_de.ini" beside "strivotips.ini"; the first of the user's
// languages (as QLocale::uiLanguages gives them, "de-DE") that has its own
// goes in under the English file's name, and the others stay out.
QStringList InstallDataFolder(
    const QString& sourceFolder, const QString& dataFolder, const QStringList& languages = {});
