#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// An INI file read and written by the Windows private-profile rules the
// settings and tips files were made for: names match without regard to case,
// values lose surrounding blanks and one pair of quotes, hexadecimal numbers
// after "0x" or "$", keys added at the end of their section.
//
// One object is one step of work: it reads the file when made, and every
// write replaces the file at once, atomically (a temporary file renamed over
// it), keeping every line it does not change byte for byte.
//
// The file keeps the encoding it has: UTF-16 with its byte-order mark as
// Windows programs write it, UTF-8 (with or without its mark), or
// Windows-1252 for a file whose bytes are not UTF-8. A file that exists but
// cannot be read is never taken for an empty one: every write is refused,
// and so is one in place of anything but a regular file (a named pipe, a
// device), which is never opened to wait either.
//
// The file is held once, as its bytes, with a small index of its lines:
// reading and saving take time and memory in proportion to its size.
class IniFile {
public:
    enum class Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };

    explicit IniFile(const QString& path);

    const QString& path() const { return m_path; }
    Encoding encoding() const { return m_encoding; }
    // "Unable to read <path>: <reason>" for a file that is there but could
    // not be read; empty when it was read or does not exist.
    const QString& readError() const { return m_readError; }

    // True when the section holds at least one key.
    bool sectionExists(const QString& section) const;
    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    int readInteger(const QString& section, const QString& key, int fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    // Each returns the error, empty on success: the read error, or "Unable to
    // write to <path>: <reason>". The file is then left as it was.
    QString writeString(const QString& section, const QString& key, const QString& value);
    QString writeInteger(const QString& section, const QString& key, int value);
    QString writeBool(const QString& section, const QString& key, bool value);

    // Several writes in one save: the file then holds all of them or, on an
    // error, none.
    struct Value {
        QString section;
        QString key;
        QString text;
    };
    QString writeStrings(const QList<Value>& values);

    // The keys of a section in file order, for merging files.
    QList<QString> keys(const QString& section) const;

    static constexpr int kMaxValueLength = 2047;

private:
    enum class Kind : quint8 { Other, Header, Key };
    // One line of the file: its bytes in m_bytes, or a line written since,
    // and what it names, hashed without regard to case.
    struct Line {
        qint64 start = 0;  // in m_bytes; for a written line -1 - its index in m_written
        qint64 size = 0;  // line ending included
        quint32 nameHash = 0;
        Kind kind = Kind::Other;
        bool utf8InWindows = false;  // a UTF-8 line an older version left in a Windows-1252 file
    };
    struct Written {
        QByteArray raw;  // line ending included
        QString text;
    };
    // A change to m_lines, undone when the save fails: the line it replaced,
    // or nothing where it inserted one.
    struct Change {
        qsizetype at;
        std::optional<Line> replaced;
    };

    QByteArrayView rawOf(const Line& line) const;
    QString textOf(const Line& line) const;
    QString nameOf(const Line& line) const;
    Line indexLine(qint64 start, qint64 size) const;
    std::optional<Line> makeLine(const QString& text);
    qsizetype find(qsizetype from, Kind kind, const QString& name) const;
    // Index of the first header of the section, or -1.
    qsizetype findSection(const QString& section) const;
    // Index of the key's line within the section starting at header, or -1.
    qsizetype findKey(qsizetype header, const QString& key) const;
    // One past the section's last key line (where a new key goes).
    qsizetype sectionEnd(qsizetype header) const;
    void readLines(QByteArray bytes);
    QString change(const Value& value);
    void replaceLine(qsizetype at, const Line& line);
    void insertLine(qsizetype at, const Line& line);
    void endLastLine();
    void undo();
    QByteArray savedRaw(qsizetype at) const;
    QString save();

    QString m_path;
    QString m_readError;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_bom;
    QString m_newline = QStringLiteral("\n");
    QByteArray m_bytes;
    std::vector<Line> m_lines;
    std::vector<Written> m_written;
    std::vector<Change> m_changes;
};

// Parses a whole number as the settings file does: decimal or, after "0x",
// "0X" or "$", hexadecimal, with an optional sign; fits in 32 bits.
bool ParseIniInteger(const QString& text, int& value);
