#pragma once

#include <QString>
#include <QStringList>

// Lays the installation's data files into the user's data folder without
// touching what the user has: missing files are copied, and the tips file
// gets only the tips (and the tip count) it lacks. Returns what went wrong,
// one line per file; empty when all is in place.
QStringList InstallDataFolder(const QString& sourceFolder, const QString& dataFolder);
