#pragma once

#include <QByteArray>
#include <QString>

// The settings file is only ever a regular file (or a link to one). A named
// pipe, a device or a socket in its place would block the program at start
// or never end a read, and replacing it would destroy what it is: such a
// file is refused, never opened to wait, and never replaced.

struct FileBytes {
    bool exists = false;  // false for a missing file and for a folder
    QByteArray bytes;
    QString reason;  // why a file that is there could not be read
};

// Reads the file whole. A folder in its place reads as no file.
FileBytes ReadRegularFile(const QString& path);

// Empty when a new file may be put in path's place: nothing is there, a
// folder is (the save then fails with its own reason), or a regular file,
// directly or through links. Otherwise the reason it may not.
QString ReplaceableReason(const QString& path);

// "not a regular file", in the user's language.
QString NotRegularReason();
