#pragma once

#include "settings/IniFile.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// The settings file's text encodings: code units, line ends, and the
// Windows-1252 that Qt has no codec for.
namespace initext {

using Encoding = IniFile::Encoding;

inline bool isWide(Encoding encoding) { return encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE; }
inline qsizetype unitSize(Encoding encoding) { return isWide(encoding) ? 2 : 1; }

// The code unit at byte offset at, in the file's width and order.
char16_t unitAt(QByteArrayView bytes, qsizetype at, Encoding encoding);
// One past the line feed that ends the line starting at start, or the end.
qsizetype lineEnd(QByteArrayView bytes, qsizetype start, Encoding encoding);
bool endsLine(QByteArrayView raw, Encoding encoding);
// The line without its ending; a carriage return before the line feed goes
// too, and so does one that ends the file.
QByteArrayView contentOf(QByteArrayView raw, bool lastInFile, Encoding encoding);

bool isUtf8(QByteArrayView bytes);
bool hasHighBytes(QByteArrayView bytes);
QString decodeWindows1252(QByteArrayView bytes);
// Nothing when the text holds a character that Windows-1252 has not.
std::optional<QByteArray> encodeWindows1252(QStringView text);
std::optional<QByteArray> encodeText(const QString& text, Encoding encoding);
// A whole line's text; in an 8-bit file UTF-8 where the line is, else Windows-1252.
QString decodeLine(QByteArrayView content, Encoding encoding);
// A part of a line, decoded as decodeLine decodes the whole (utf8 tells
// which an 8-bit line is).
QString decodePart(QByteArrayView part, Encoding encoding, bool utf8);

// The code units of a line's text as its decoder gives them, which for an
// 8-bit line are its bytes: every character the rules look for is ASCII,
// and no byte of a multi-byte character is.
struct Units {
    Units(QByteArrayView content, Encoding encoding);
    char16_t operator[](qsizetype i) const { return unitAt(bytes, i * unitSize(encoding), encoding); }
    // The first c in from..to, or to.
    qsizetype indexOf(char16_t c, qsizetype from, qsizetype to) const;
    QString decode(qsizetype from, qsizetype to) const;

    QByteArrayView bytes;
    Encoding encoding;
    bool utf8 = false;  // an 8-bit line that is UTF-8
    qsizetype count = 0;
};

// What a line names: a section ("[name]", the bracket may be missing), a key
// ("name=value"), or nothing (a comment, a blank or another line). The name
// is the units from..to, blanks trimmed.
struct Named {
    int kind = 0;  // 0 nothing, 1 section, 2 key
    qsizetype from = 0;
    qsizetype to = 0;
};
Named parseLine(const Units& units);

// A hash that names equal but for letter case share, as QString's
// case-insensitive comparison folds them.
quint32 foldedHash(QStringView name);
quint32 foldedHash(const Units& units, qsizetype from, qsizetype to);

}  // namespace initext
