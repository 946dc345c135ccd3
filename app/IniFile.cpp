/*
 * Keeps an INI file as raw lines, each with its bytes and its decoded text, so that a save
 * rewrites untouched lines byte for byte. Lookups scan the decoded text for headers and key=value
 * lines, and match names without regard to case. Each write edits the line list, then saves the
 * whole file through a save file and returns an empty string or an error message. ParseIniInteger
 * turns stored text into the integers the read helpers return.
 */
#include "app/IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <array>
#include <optional>

namespace {

// Windows-1252's 0x80..0x9F; the rest of its upper half is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A line is UTF-8 when it decodes as such; otherwise it is taken as Windows-1252.
QString decodeLine(const QByteArray& bytes)
{
    // Stateless, so each line is judged alone: one file may mix UTF-8 lines with Windows-1252
    // lines.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    // Bytes outside 0x80..0x9F map to the code point of the same value; only those inside that
    // range go through the table.
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(QStringView text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start]))
        ++start;
    while (end > start && isBlank(text[end - 1]))
        --end;
    return text.mid(start, end - start).toString();
}

// The section named by a header line; nothing for other lines. A header
// without its closing bracket runs to the end of the line.
std::optional<QString> headerName(const QString& line)
{
    // For example "  [ Main ]  " gives "Main", and "[Main" also gives "Main".
    const QString trimmed = trimBlanks(line);
    if (!trimmed.startsWith(u'['))
        return std::nullopt;
    qsizetype close = trimmed.indexOf(u']');
    if (close < 0)
        close = trimmed.size();
    return trimBlanks(QStringView(trimmed).mid(1, close - 1));
}

bool isComment(const QString& line)
{
    const QString trimmed = trimBlanks(line);
    return trimmed.startsWith(u';') || trimmed.startsWith(u'#');
}

// The key of a key=value line; nothing for other lines.
std::optional<QString> keyOf(const QString& line)
{
    // Headers and comments are ruled out first, so "[a=b]" and ";a=b" have no key, while "=x"
    // gives an empty key.
    if (isComment(line) || headerName(line))
        return std::nullopt;
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0)
        return std::nullopt;
    return trimBlanks(QStringView(line).left(equals));
}

QString valueOf(const QString& line)
{
    QString value = trimBlanks(QStringView(line).mid(line.indexOf(u'=') + 1));
    // A matching pair of quotes is dropped once, so a value written as a quote, two blanks, hi,
    // two blanks and a quote keeps its blanks; a lone quote character stays as it is.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(IniFile::kMaxValueLength);
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The value as written: quoted when blanks or quotes at its ends would
// otherwise be lost on reading, and on one line whatever it holds.
QString encodeValue(QString value)
{
    // Line breaks become spaces, because a value over several lines would read back as stray
    // lines.
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    // Quoting a value that starts with a quote keeps it whole: "a is written wrapped in one more
    // pair, and reading strips only that outer pair.
    const bool needsQuotes = !value.isEmpty() &&
                             (isBlank(value.front()) || isBlank(value.back()) || value.front() == u'"' ||
                              value.front() == u'\'');
    return needsQuotes ? u'"' + value + u'"' : value;
}

}  // namespace

bool ParseIniInteger(const QString& text, int& value)
{
    QString digits = trimBlanks(text);
    bool negative = false;
    if (digits.startsWith(u'-') || digits.startsWith(u'+')) {
        negative = digits.front() == u'-';
        digits.remove(0, 1);
    }
    int base = 10;
    if (digits.startsWith(u"0x", Qt::CaseInsensitive)) {
        base = 16;
        digits.remove(0, 2);
    } else if (digits.startsWith(u'$')) {
        base = 16;
        digits.remove(0, 1);
    }
    // More than 10 characters after the prefixes is refused before any conversion.
    if (digits.isEmpty() || digits.size() > 10)
        return false;
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    // Only one sign is taken, so "--5" or "-+5" is refused here, whatever the conversion made of
    // it.
    if (!ok || digits.startsWith(u'+') || digits.startsWith(u'-'))
        return false;
    // Hexadecimal covers the 32 bits as they stand; decimal must fit signed.
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull)
            return false;
        // The 32 bits are read as signed: "0xFFFFFFFF" gives -1.
        const auto bits = static_cast<qint32>(static_cast<quint32>(magnitude));
        value = negative ? -bits : bits;
        return true;
    }
    // The negative limit is one larger so "-2147483648" is accepted, and the negation is done in
    // 64 bits so it cannot overflow.
    if (magnitude > (negative ? 2147483648ull : 2147483647ull))
        return false;
    value = negative ? int(-qint64(magnitude)) : int(magnitude);
    return true;
}

IniFile::IniFile(const QString& path)
    : m_path(path)
{
    QFile file(path);
    // A file that cannot be opened leaves the line list empty, so every read gives its fallback.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    QByteArray bytes = file.readAll();
    // The three-byte prefix is set aside in m_bom, so lookups never see it, and save writes it
    // back first.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_bom = bytes.left(3);
        bytes.remove(0, 3);
    }
    qsizetype start = 0;
    while (start < bytes.size()) {
        // Each raw line keeps its own ending, either \n, \r\n or none for a last line without one,
        // so unchanged lines save byte for byte.
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        Line line;
        line.raw = bytes.mid(start, end - start);
        QByteArray content = line.raw;
        if (content.endsWith('\n'))
            content.chop(1);
        if (content.endsWith('\r'))
            content.chop(1);
        line.text = decodeLine(content);
        // Only the first line's ending decides the ending of the lines this object writes;
        // otherwise m_newline keeps its initial value.
        if (m_lines.isEmpty() && line.raw.endsWith("\r\n"))
            m_newline = "\r\n";
        m_lines.append(line);
        start = end;
    }
}

qsizetype IniFile::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        // The first matching header wins; a later header with the same name is never reached.
        const std::optional<QString> name = headerName(m_lines[i].text);
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype header, const QString& key) const
{
    // The scan stops at the next header, so a key belongs only to the section above it.
    for (qsizetype i = header + 1; i < m_lines.size() && !headerName(m_lines[i].text); ++i) {
        const std::optional<QString> name = keyOf(m_lines[i].text);
        if (name && sameName(*name, key))
            return i;
    }
    return -1;
}

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    qsizetype end = header + 1;
    // Ends just past the last key line, so comments and blank lines after a section's keys stay
    // after a new key; a section with no keys gives the line after its header.
    for (qsizetype i = header + 1; i < m_lines.size() && !headerName(m_lines[i].text); ++i) {
        if (keyOf(m_lines[i].text))
            end = i + 1;
    }
    return end;
}

// A header with no key lines counts as absent.
bool IniFile::sectionExists(const QString& section) const { return !keys(section).isEmpty(); }

QList<QString> IniFile::keys(const QString& section) const
{
    QList<QString> names;
    const qsizetype header = findSection(section);
    if (header < 0)
        return names;
    for (qsizetype i = header + 1; i < m_lines.size() && !headerName(m_lines[i].text); ++i) {
        if (const std::optional<QString> name = keyOf(m_lines[i].text))
            names.append(*name);
    }
    return names;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype header = findSection(section);
    const qsizetype line = header < 0 ? -1 : findKey(header, key);
    return line < 0 ? fallback : valueOf(m_lines[line].text);
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    int value = 0;
    // A missing key and an unparsable value such as "yes" both give the fallback.
    return ParseIniInteger(readString(section, key, QString()), value) ? value : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // Any nonzero integer is true, so "0x10" reads as true.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

// New lines are stored as UTF-8 with the file's line ending, whatever encoding the line they
// replace had.
IniFile::Line IniFile::makeLine(const QString& text) const { return {text.toUtf8() + m_newline, text}; }

QString IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    const QString text = key + u'=' + encodeValue(value);
    // The last line may lack its line ending; whatever follows needs one.
    const auto endLastLine = [this] {
        if (!m_lines.isEmpty() && !m_lines.last().raw.endsWith('\n'))
            m_lines.last().raw += m_newline;
    };
    qsizetype header = findSection(section);
    if (header < 0) {
        endLastLine();
        m_lines.append(makeLine(u'[' + section + u']'));
        m_lines.append(makeLine(text));
    } else if (const qsizetype line = findKey(header, key); line >= 0) {
        // The key keeps its place and its spelling.
        m_lines[line] = makeLine(*keyOf(m_lines[line].text) + u'=' + encodeValue(value));
    } else {
        const qsizetype at = sectionEnd(header);
        if (at == m_lines.size())
            endLastLine();
        m_lines.insert(at, makeLine(text));
    }
    // The edit stays in memory even when the save fails, so the next write saves it again.
    return save();
}

QString IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

QString IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString IniFile::save()
{
    // Unbuffered, so that a write the disk refuses fails here: a buffered one
    // would fail only in commit's flush, which still puts the half file in place.
    QSaveFile file(m_path);
    bool ok = !m_path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    ok = ok && file.write(m_bom) == m_bom.size();
    for (qsizetype i = 0; ok && i < m_lines.size(); ++i)
        ok = file.write(m_lines[i].raw) == m_lines[i].raw.size();
    if (ok && file.flush() && file.commit())
        return {};
    // Discards the temporary file, so the file on disk stays as it was.
    file.cancelWriting();
    return QStringLiteral("Unable to write to %1").arg(m_path);
}
