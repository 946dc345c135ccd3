#pragma once

#include <QString>

#include <string>
#include <string_view>

// File names as the file system has them, bytes, carried in a QString
// without loss: valid UTF-8 as its characters, and each byte that is not
// part of valid UTF-8 as the lone surrogate U+DC80 + byte, as Python's
// surrogateescape does. Qt's own conversions put U+FFFD in place of such a
// byte, which names another file.

// The name for Qt's side: strivo-render's command line, bytes.
QString FileNameFromBytes(std::string_view bytes);
// The bytes to open or create: those FileNameFromBytes took, and a name
// from a dialog as UTF-8.
std::string FileNameBytes(const QString& name);
