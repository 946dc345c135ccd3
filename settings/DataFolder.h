#pragma once

#include <QString>

class Desktop;

// The program's folder in the user's Documents folder, "<Documents>/Strivo/",
// asked for anew on every call. Empty when the Documents folder cannot be
// determined or a path in it would pass the system's limit: both count as a
// missing folder.
QString DataFolderPath(Desktop& desktop);

// The file of settings and tips in it: the program file's name without its
// extension, then "tips.ini" ("strivotips.ini" for the program "strivo").
// Empty under the same conditions.
QString SettingsFilePath(Desktop& desktop);

// A file of the data folder (a label template, say), or empty as above.
QString DataFilePath(Desktop& desktop, const QString& fileName);
