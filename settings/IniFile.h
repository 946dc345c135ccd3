#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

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
// cannot be read is never taken for an empty one: every write is refused.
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

    // The keys of a section in file order, for merging files.
    QList<QString> keys(const QString& section) const;

    static constexpr int kMaxValueLength = 2047;

private:
    struct Line {
        QByteArray raw;  // as in the file, line ending included
        QString text;  // decoded, line ending removed
    };
    // Index of the first header of the section, or -1.
    qsizetype findSection(const QString& section) const;
    // Index of the key's line within the section starting at header, or -1.
    qsizetype findKey(qsizetype header, const QString& key) const;
    // One past the section's last key line (where a new key goes).
    qsizetype sectionEnd(qsizetype header) const;
    void readLines(QByteArray bytes);
    // The line in the file's encoding; empty when it cannot hold the text.
    std::optional<Line> makeLine(const QString& text) const;
    void reencodeUtf8Lines();
    QString save();

    QString m_path;
    QString m_readError;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_bom;
    QString m_newline = QStringLiteral("\n");
    QList<Line> m_lines;
};

// Parses a whole number as the settings file does: decimal or, after "0x",
// "0X" or "$", hexadecimal, with an optional sign; fits in 32 bits.
bool ParseIniInteger(const QString& text, int& value);
