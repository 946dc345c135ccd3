#pragma once

#include <QString>

// The program's folder in the user's Documents folder, "<Documents>/Strivo/".
// Callers ask the desktop for the Documents folder anew each time. Empty when
// the Documents folder is (it cannot be determined) or a path in it would
// pass the system's limit: both count as a missing folder.
QString DataFolderPath(const QString& documents);

// The file of settings and tips in it: the program file's name without its
// extension, then "tips.ini" ("strivotips.ini" for the program "strivo").
// Empty under the same conditions.
QString SettingsFilePath(const QString& documents, const QString& programName);

// A file of the data folder (a label template, say), or empty as above.
QString DataFilePath(const QString& documents, const QString& fileName);
