#include "settings/IniFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Windows-1252's 0x80..0x9F; the rest of its upper half is Latin-1.
constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool hasHighBytes(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text += QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// Nothing when the text holds a character that Windows-1252 has not.
std::optional<QByteArray> encodeWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes += char(u);
            continue;
        }
        const auto* found = std::find(kCp1252High.begin(), kCp1252High.end(), u);
        if (found == kCp1252High.end())
            return std::nullopt;
        bytes += char(0x80 + (found - kCp1252High.begin()));
    }
    return bytes;
}

// The code unit at byte offset at, in the file's width and order.
char16_t unitAt(const QByteArray& bytes, qsizetype at, IniFile::Encoding encoding)
{
    const auto byte = [&](qsizetype i) { return char16_t(static_cast<unsigned char>(bytes[i])); };
    switch (encoding) {
    case IniFile::Encoding::Utf16LE:
        return char16_t(byte(at) | byte(at + 1) << 8);
    case IniFile::Encoding::Utf16BE:
        return char16_t(byte(at) << 8 | byte(at + 1));
    default:
        return byte(at);
    }
}

// One past the line feed that ends the line starting at start, or the end.
qsizetype lineEnd(const QByteArray& bytes, qsizetype start, IniFile::Encoding encoding)
{
    if (encoding != IniFile::Encoding::Utf16LE && encoding != IniFile::Encoding::Utf16BE) {
        const qsizetype end = bytes.indexOf('\n', start);
        return end < 0 ? bytes.size() : end + 1;
    }
    for (qsizetype at = start; at + 1 < bytes.size(); at += 2) {
        if (unitAt(bytes, at, encoding) == u'\n')
            return at + 2;
    }
    return bytes.size();
}

// In an 8-bit file a line is UTF-8 when it decodes as such and is otherwise
// taken as Windows-1252, so that lines an older version wrote in UTF-8 into a
// Windows-1252 file still read right (and are written back in Windows-1252).
QString decodeLine(const QByteArray& bytes, IniFile::Encoding encoding)
{
    switch (encoding) {
    case IniFile::Encoding::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless).decode(bytes);
    case IniFile::Encoding::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless).decode(bytes);
    default:
        break;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeWindows1252(bytes) : text;
}

bool endsLine(const QByteArray& raw, IniFile::Encoding encoding)
{
    const qsizetype unit = encoding == IniFile::Encoding::Utf16LE || encoding == IniFile::Encoding::Utf16BE ? 2 : 1;
    return raw.size() >= unit && raw.size() % unit == 0 && unitAt(raw, raw.size() - unit, encoding) == u'\n';
}

std::optional<QByteArray> encodeText(const QString& text, IniFile::Encoding encoding)
{
    switch (encoding) {
    case IniFile::Encoding::Windows1252:
        return encodeWindows1252(text);
    case IniFile::Encoding::Utf16LE:
        return QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
    case IniFile::Encoding::Utf16BE:
        return QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
    case IniFile::Encoding::Utf8:
        break;
    }
    return text.toUtf8();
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
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value.left(IniFile::kMaxValueLength);
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The value as written: quoted when blanks or quotes at its ends would
// otherwise be lost on reading, and on one line whatever it holds.
QString encodeValue(QString value)
{
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    const bool needsQuotes = !value.isEmpty()
        && (isBlank(value.front()) || isBlank(value.back()) || value.front() == u'"' || value.front() == u'\'');
    return needsQuotes ? u'"' + value + u'"' : value;
}

// A short write (the disk filled up halfway) is tried again, so that the
// failure comes with the system's reason rather than none.
bool writeAll(QFileDevice& file, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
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
    if (digits.isEmpty() || digits.size() > 10)
        return false;
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    if (!ok || digits.startsWith(u'+') || digits.startsWith(u'-'))
        return false;
    // Hexadecimal covers the 32 bits as they stand; decimal must fit signed.
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull)
            return false;
        const auto bits = static_cast<qint32>(static_cast<quint32>(magnitude));
        value = negative ? -bits : bits;
        return true;
    }
    if (magnitude > (negative ? 2147483648ull : 2147483647ull))
        return false;
    value = negative ? int(-qint64(magnitude)) : int(magnitude);
    return true;
}

IniFile::IniFile(const QString& path)
    : m_path(path)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    // A folder in the file's place reads as no file; writing it then fails.
    if (!file.exists() || QFileInfo(path).isDir())
        return;
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        m_readError = QCoreApplication::translate("IniFile", "Unable to read %1: %2").arg(path, file.errorString());
        return;
    }
    readLines(bytes);
}

void IniFile::readLines(QByteArray bytes)
{
    qsizetype start = 0;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        m_encoding = bytes.startsWith("\xFF") ? Encoding::Utf16LE : Encoding::Utf16BE;
        m_bom = bytes.left(2);
        start = 2;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        m_bom = bytes.left(3);
        start = 3;
    } else if (!isUtf8(bytes)) {
        m_encoding = Encoding::Windows1252;
    }
    const bool wide = m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE;
    const qsizetype unit = wide ? 2 : 1;
    // Half a character at the end of a UTF-16 file is no text; kept, it
    // would shift every line added after it.
    if (wide && (bytes.size() - start) % 2 != 0)
        bytes.chop(1);
    while (start < bytes.size()) {
        qsizetype end = lineEnd(bytes, start, m_encoding);
        Line line;
        line.raw = bytes.mid(start, end - start);
        QByteArray content = line.raw;
        const bool ends = content.size() >= unit && unitAt(content, content.size() - unit, m_encoding) == u'\n';
        if (ends)
            content.chop(unit);
        // A carriage return ends the line before a line feed, and the file.
        const bool crlf = (ends || end == bytes.size()) && content.size() >= unit
            && unitAt(content, content.size() - unit, m_encoding) == u'\r';
        if (crlf)
            content.chop(unit);
        line.text = decodeLine(content, m_encoding);
        if (m_lines.isEmpty() && crlf)
            m_newline = QStringLiteral("\r\n");
        m_lines.append(line);
        start = end;
    }
}

qsizetype IniFile::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const std::optional<QString> name = headerName(m_lines[i].text);
        if (name && sameName(*name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype header, const QString& key) const
{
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
    for (qsizetype i = header + 1; i < m_lines.size() && !headerName(m_lines[i].text); ++i) {
        if (keyOf(m_lines[i].text))
            end = i + 1;
    }
    return end;
}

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
    return ParseIniInteger(readString(section, key, QString()), value) ? value : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

std::optional<IniFile::Line> IniFile::makeLine(const QString& text) const
{
    std::optional<QByteArray> raw = encodeText(text + m_newline, m_encoding);
    if (!raw)
        return std::nullopt;
    // Windows-1252 bytes that also form UTF-8 ("Ã©") would read back as the
    // UTF-8 text: such a value cannot be kept in a Windows-1252 file.
    if (m_encoding == Encoding::Windows1252 && hasHighBytes(*raw) && isUtf8(*raw))
        return std::nullopt;
    return Line {*raw, text};
}

QString IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    if (!m_readError.isEmpty())
        return m_readError;
    const QString encoded = encodeValue(value);
    const std::optional<Line> header = makeLine(u'[' + section + u']');
    const std::optional<Line> added = makeLine(key + u'=' + encoded);
    const auto cannotHold = [this](const QString& text) {
        return QCoreApplication::translate(
            "IniFile", "Unable to write to %1: \"%2\" has characters that its Windows-1252 encoding cannot hold")
            .arg(m_path, text);
    };
    if (!header || !added)
        return cannotHold(value);
    const QList<Line> before = m_lines;
    // The last line may lack its line ending; whatever follows needs one.
    const auto endLastLine = [this] {
        if (m_lines.isEmpty() || endsLine(m_lines.last().raw, m_encoding))
            return;
        // A last line ending in a carriage return needs only the line feed.
        QByteArray& raw = m_lines.last().raw;
        const qsizetype unit = m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE ? 2 : 1;
        const bool endsInCr =
            raw.size() >= unit && raw.size() % unit == 0 && unitAt(raw, raw.size() - unit, m_encoding) == u'\r';
        raw += *encodeText(endsInCr ? QStringLiteral("\n") : m_newline, m_encoding);
    };
    qsizetype at = findSection(section);
    if (at < 0) {
        endLastLine();
        m_lines.append(*header);
        m_lines.append(*added);
    } else if (const qsizetype line = findKey(at, key); line >= 0) {
        // The key keeps its place and its spelling.
        const std::optional<Line> changed = makeLine(*keyOf(m_lines[line].text) + u'=' + encoded);
        if (!changed)
            return cannotHold(value);
        m_lines[line] = *changed;
    } else {
        const qsizetype end = sectionEnd(at);
        if (end == m_lines.size())
            endLastLine();
        m_lines.insert(end, *added);
    }
    if (m_encoding == Encoding::Windows1252)
        reencodeUtf8Lines();
    QString error = save();
    if (!error.isEmpty())
        m_lines = before;  // what is on disk
    return error;
}

QString IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

QString IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Lines an older version wrote in UTF-8 into a Windows-1252 file go back to
// the file's own encoding, so that no file holds two.
void IniFile::reencodeUtf8Lines()
{
    for (Line& line : m_lines) {
        const bool ended = endsLine(line.raw, m_encoding);
        const bool crlf = line.raw.endsWith("\r\n");
        const QByteArray ending = crlf ? "\r\n" : ended ? "\n" : "";
        const std::optional<QByteArray> bytes = encodeWindows1252(line.text);
        if (bytes && !isUtf8(*bytes) && *bytes + ending != line.raw && hasHighBytes(line.raw))
            line.raw = *bytes + ending;
    }
}

QString IniFile::save()
{
    // Unbuffered, so that a write the disk refuses fails here: a buffered one
    // would fail only in commit's flush, which still puts the half file in place.
    QSaveFile file(m_path);
    bool ok = !m_path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    ok = ok && writeAll(file, m_bom);
    for (qsizetype i = 0; ok && i < m_lines.size(); ++i)
        ok = writeAll(file, m_lines[i].raw);
    if (ok && file.flush() && file.commit())
        return {};
    const QString reason = file.errorString();
    file.cancelWriting();
    if (m_path.isEmpty() || reason.isEmpty())
        return QCoreApplication::translate("IniFile", "Unable to write to %1").arg(m_path);
    return QCoreApplication::translate("IniFile", "Unable to write to %1: %2").arg(m_path, reason);
}
