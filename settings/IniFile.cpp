/*
 * Reads an INI file into one byte buffer plus a vector of Line records: each is either a slice of
 * m_bytes or, with a negative start, an entry of m_written added since reading. Lookups walk
 * m_lines, comparing case-folded name hashes first and then the decoded names without regard to
 * case. Writes go through change, which builds lines with makeLine and records each replacement or
 * insertion in m_changes so that undo can restore m_lines. writeStrings applies every value and
 * then calls save. save streams the untouched runs of original bytes and the new lines into a
 * QSaveFile, committed only when every write succeeded.
 */
#include "settings/IniFile.h"

#include "messages/WriteError.h"
#include "settings/IniText.h"
#include "settings/RegularFile.h"

#include <QCoreApplication>
#include <QSaveFile>

#include <algorithm>
#include <optional>

using namespace initext;

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Only spaces and tabs count as blanks here, unlike QString::trimmed, which also strips other
// whitespace.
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

QString valueOf(const QString& line)
{
    // Everything after the first '=' is the value, so "Name = a=b" gives "a=b". Callers pass only
    // key lines, which always hold an '='.
    QString value = trimBlanks(QStringView(line).mid(line.indexOf(u'=') + 1));
    // Only one pair of matching quotes is stripped: "\"x\"" gives x, while "'x\"" and a lone "\""
    // stay as they are.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    // Longer values are cut to kMaxValueLength characters on reading; the whole value is still
    // kept in the file.
    return value.left(IniFile::kMaxValueLength);
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The value as written: quoted when blanks or quotes at its ends would
// otherwise be lost on reading, and on one line whatever it holds.
QString encodeValue(QString value)
{
    // Line breaks become spaces, because a break would end the key's line and start a new one.
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    // A value opening with a quote is quoted as well, so that one pair comes off on reading: the
    // value "x" with its quotes is written as ""x"" and reads back as "x"; " a" is written as " a"
    // in quotes and keeps its blank.
    const bool needsQuotes = !value.isEmpty()
        && (isBlank(value.front()) || isBlank(value.back()) || value.front() == u'"' || value.front() == u'\'');
    return needsQuotes ? u'"' + value + u'"' : value;
}

// A short write (the disk filled up halfway) is tried again, so that the
// failure comes with the system's reason rather than none.
bool writeAll(QFileDevice& file, QByteArrayView bytes)
{
    // QFileDevice::write may take fewer bytes than offered, so the loop slices off what it wrote.
    // A zero or negative result leaves the reason in the device's errorString.
    while (!bytes.isEmpty()) {
        const qint64 written = file.write(bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}

}  // namespace

// Worked cases: " 42 " gives 42, "-0x10" gives -16, "$FF" gives 255, and "12abc" fails.
bool ParseIniInteger(const QString& text, int& value)
{
    QString digits = trimBlanks(text);
    bool negative = false;
    // The sign comes before any hex prefix, so "0x-5" fails while "-0x5" is accepted.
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
    // Ten digits cover the longest accepted decimal, 2147483648. Longer text fails before
    // conversion, whatever its leading zeros.
    if (digits.isEmpty() || digits.size() > 10)
        return false;
    bool ok = false;
    const qulonglong magnitude = digits.toULongLong(&ok, base);
    // toULongLong would take a sign of its own, so a second sign, as in "--5" or "-+5", is
    // rejected here.
    if (!ok || digits.startsWith(u'+') || digits.startsWith(u'-'))
        return false;
    // Hexadecimal covers the 32 bits as they stand; decimal must fit signed.
    if (base == 16) {
        // A hex number is kept as its 32-bit pattern: "0xFFFFFFFF" gives -1 and "0x80000000" gives
        // INT_MIN.
        if (magnitude > 0xFFFFFFFFull)
            return false;
        const auto bits = static_cast<qint32>(static_cast<quint32>(magnitude));
        value = negative ? -bits : bits;
        return true;
    }
    // A decimal number must fit a signed int: "-2147483648" is accepted, "2147483648" is not.
    if (magnitude > (negative ? 2147483648ull : 2147483647ull))
        return false;
    // The negation is done in 64 bits, so 2147483648 negates to INT_MIN without passing through an
    // out-of-range int.
    value = negative ? int(-qint64(magnitude)) : int(magnitude);
    return true;
}

IniFile::IniFile(const QString& path)
    : m_path(path)
{
    // An empty path reads nothing and sets no read error. Any later save then fails, because save
    // checks for an empty path.
    if (path.isEmpty())
        return;
    FileBytes file = ReadRegularFile(path);
    // A reason from ReadRegularFile becomes m_readError, and writeStrings then refuses every
    // write.
    if (!file.reason.isEmpty()) {
        m_readError = QCoreApplication::translate("IniFile", "Unable to read %1: %2").arg(path, file.reason);
        return;
    }
    // A file that does not exist leaves m_lines empty, and the first write creates it.
    if (file.exists)
        readLines(std::move(file.bytes));
}

void IniFile::readLines(QByteArray bytes)
{
    qsizetype start = 0;
    // A leading FF FE selects UTF-16LE and FE FF selects UTF-16BE; EF BB BF marks UTF-8. Bytes
    // without a mark that are not valid UTF-8 are taken as Windows-1252. Any mark is kept in m_bom
    // so that save writes it back first.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        m_encoding = bytes.startsWith("\xFF") ? Encoding::Utf16LE : Encoding::Utf16BE;
        start = 2;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        start = 3;
    } else if (!isUtf8(bytes)) {
        m_encoding = Encoding::Windows1252;
    }
    m_bom = bytes.left(start);
    // Half a character at the end of a UTF-16 file is no text; kept, it
    // would shift every line added after it.
    if (isWide(m_encoding) && (bytes.size() - start) % 2 != 0)
        bytes.chop(1);
    m_bytes = std::move(bytes);
    // Room for the lines a step adds: adding one does not copy the index.
    if (!isWide(m_encoding))
        m_lines.reserve(size_t(std::count(m_bytes.cbegin() + start, m_bytes.cend(), '\n') + 64));
    // Each line's slice includes its '\n'; only the last one may lack it.
    while (start < m_bytes.size()) {
        const qsizetype end = lineEnd(m_bytes, start, m_encoding);
        m_lines.push_back(indexLine(start, end - start));
        start = end;
    }
    if (!m_lines.empty()) {
        // A new line ends as the first line does.
        const QByteArrayView first = rawOf(m_lines.front());
        const qsizetype ending = endsLine(first, m_encoding) ? unitSize(m_encoding) : 0;
        // A first line whose content plus its '\n' is shorter than its bytes had a '\r' stripped.
        // For example, "a=1\r\n" is 5 bytes, its content 3 plus an ending of 1 makes 4, and new
        // lines then use "\r\n".
        if (contentOf(first, m_lines.size() == 1, m_encoding).size() + ending < first.size())
            m_newline = QStringLiteral("\r\n");
    }
}

IniFile::Line IniFile::indexLine(qint64 start, qint64 size) const
{
    Line line {start, size};
    const QByteArrayView raw = rawOf(line);
    // Only a line read from the file can be last in it. contentOf drops a lone trailing '\r' only
    // on that line or before a '\n'.
    const Units units(contentOf(raw, start >= 0 && start + size == m_bytes.size(), m_encoding), m_encoding);
    const Named named = parseLine(units);
    // parseLine returns 0, 1 and 2, matching Other, Header and Key. Only headers and keys get a
    // name hash.
    line.kind = Kind(named.kind);
    if (named.kind != 0)
        line.nameHash = foldedHash(units, named.from, named.to);
    // A line flagged here is valid UTF-8 with high bytes inside a Windows-1252 file; save writes
    // it back through savedRaw.
    line.utf8InWindows = m_encoding == Encoding::Windows1252 && units.utf8 && hasHighBytes(raw);
    return line;
}

QByteArrayView IniFile::rawOf(const Line& line) const
{
    // A start of -1 maps to m_written[0], -2 to m_written[1], and so on.
    if (line.start < 0)
        return m_written[size_t(-1 - line.start)].raw;
    return QByteArrayView(m_bytes).sliced(line.start, line.size);
}

QString IniFile::textOf(const Line& line) const
{
    // A written line returns the text it was made from, without its line ending. A read line is
    // decoded from its bytes with the ending removed.
    if (line.start < 0)
        return m_written[size_t(-1 - line.start)].text;
    return decodeLine(contentOf(rawOf(line), line.start + line.size == m_bytes.size(), m_encoding), m_encoding);
}

QString IniFile::nameOf(const Line& line) const
{
    const bool last = line.start >= 0 && line.start + line.size == m_bytes.size();
    const Units units(contentOf(rawOf(line), last, m_encoding), m_encoding);
    const Named named = parseLine(units);
    return units.decode(named.from, named.to);
}

qsizetype IniFile::find(qsizetype from, Kind kind, const QString& name) const
{
    // The cheap hash comparison runs first; the decoded name is compared only when the hashes
    // agree, because two different names may share a hash.
    const quint32 hash = foldedHash(name);
    for (auto i = size_t(from); i < m_lines.size(); ++i) {
        const Line& line = m_lines[i];
        // A key search stops at the next header, so it never reaches another section. A header
        // search scans the whole file and returns the first match, so keys under a later repeat of
        // the same header are not seen.
        if (kind == Kind::Key && line.kind == Kind::Header)
            return -1;  // the section ends
        if (line.kind == kind && line.nameHash == hash && sameName(nameOf(line), name))
            return qsizetype(i);
    }
    return -1;
}

qsizetype IniFile::findSection(const QString& section) const { return find(0, Kind::Header, section); }

qsizetype IniFile::findKey(qsizetype header, const QString& key) const { return find(header + 1, Kind::Key, key); }

qsizetype IniFile::sectionEnd(qsizetype header) const
{
    // With no keys the end is just past the header. Comments and blank lines after the last key
    // stay after any key added: with the header at 0, a key at 1, a blank line at 2 and the next
    // header at 3, the result is 2.
    auto end = size_t(header + 1);
    for (size_t i = end; i < m_lines.size() && m_lines[i].kind != Kind::Header; ++i) {
        if (m_lines[i].kind == Kind::Key)
            end = i + 1;
    }
    return qsizetype(end);
}

bool IniFile::sectionExists(const QString& section) const
{
    const qsizetype header = findSection(section);
    if (header < 0)
        return false;
    // A header followed only by comments or blank lines counts as no section.
    for (size_t i = size_t(header + 1); i < m_lines.size() && m_lines[i].kind != Kind::Header; ++i) {
        if (m_lines[i].kind == Kind::Key)
            return true;
    }
    return false;
}

QList<QString> IniFile::keys(const QString& section) const
{
    QList<QString> names;
    const qsizetype header = findSection(section);
    if (header < 0)
        return names;
    for (size_t i = size_t(header + 1); i < m_lines.size() && m_lines[i].kind != Kind::Header; ++i) {
        if (m_lines[i].kind == Kind::Key)
            names.append(nameOf(m_lines[i]));
    }
    return names;
}

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const qsizetype header = findSection(section);
    const qsizetype line = header < 0 ? -1 : findKey(header, key);
    // The fallback is used only when the section or key is missing; a key with an empty value
    // returns empty.
    return line < 0 ? fallback : valueOf(textOf(m_lines[size_t(line)]));
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const
{
    int value = 0;
    // Text that does not parse, such as "12abc" or an empty value, gives the fallback.
    return ParseIniInteger(readString(section, key, QString()), value) ? value : fallback;
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const
{
    // Any nonzero integer reads as true; an unparsable value keeps the fallback.
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

std::optional<IniFile::Line> IniFile::makeLine(const QString& text)
{
    // The line carries the file's newline, so it matches the lines around it. It fails only when
    // Windows-1252 cannot hold a character.
    std::optional<QByteArray> raw = encodeText(text + m_newline, m_encoding);
    if (!raw)
        return std::nullopt;
    // Windows-1252 bytes that also form UTF-8 ("Ã©") would read back as the
    // UTF-8 text: such a value cannot be kept in a Windows-1252 file.
    if (m_encoding == Encoding::Windows1252 && hasHighBytes(*raw) && isUtf8(*raw))
        return std::nullopt;
    // The new line is stored in m_written and indexed with a negative start that points back to
    // that entry.
    m_written.push_back({*raw, text});
    return indexLine(-qint64(m_written.size()), raw->size());
}

void IniFile::replaceLine(qsizetype at, const Line& line)
{
    // Each replacement or insertion is logged, so that undo can restore m_lines.
    m_changes.push_back({at, m_lines[size_t(at)]});
    m_lines[size_t(at)] = line;
}

void IniFile::insertLine(qsizetype at, const Line& line)
{
    m_changes.push_back({at, std::nullopt});
    m_lines.insert(m_lines.begin() + at, line);
}

void IniFile::undo()
{
    // Changes are undone newest first. An insertion is erased only after every later change is
    // reversed, so each recorded index still refers to the same place.
    for (auto change = m_changes.rbegin(); change != m_changes.rend(); ++change) {
        if (change->replaced)
            m_lines[size_t(change->at)] = *change->replaced;
        else
            m_lines.erase(m_lines.begin() + change->at);
    }
    m_changes.clear();
}

// The last line may lack its line ending; whatever follows needs one.
void IniFile::endLastLine()
{
    if (m_lines.empty() || endsLine(rawOf(m_lines.back()), m_encoding))
        return;
    const Line& last = m_lines.back();
    QByteArray raw = rawOf(last).toByteArray();
    // A last line ending in a carriage return needs only the line feed.
    const qsizetype unit = unitSize(m_encoding);
    // A file ending in "a=1\r" gets only "\n" and becomes "a=1\r\n"; adding m_newline of "\r\n"
    // would have given "a=1\r\r\n".
    const bool endsInCr =
        raw.size() >= unit && raw.size() % unit == 0 && unitAt(raw, raw.size() - unit, m_encoding) == u'\r';
    // Both endings are ASCII, which every branch of encodeText can encode, so this call always
    // yields bytes.
    raw += *encodeText(endsInCr ? QStringLiteral("\n") : m_newline, m_encoding);
    m_written.push_back({raw, textOf(last)});
    Line ended = last;
    ended.start = -qint64(m_written.size());
    ended.size = raw.size();
    // The ended copy goes in through replaceLine, so undo restores the unended line as well.
    replaceLine(qsizetype(m_lines.size()) - 1, ended);
}

QString IniFile::change(const Value& value)
{
    const QString encoded = encodeValue(value.text);
    // Both lines are made before m_lines is touched, so an unencodable section, key or value fails
    // with nothing to undo.
    const std::optional<Line> header = makeLine(u'[' + value.section + u']');
    const std::optional<Line> added = makeLine(value.key + u'=' + encoded);
    const auto cannotHold = [this, &value] {
        return WriteError(m_path,
            QCoreApplication::translate(
                "WriteError", "\"%1\" has characters that its Windows-1252 encoding cannot hold")
                .arg(value.text));
    };
    if (!header || !added)
        return cannotHold();
    const qsizetype at = findSection(value.section);
    // A missing section is appended at the end of the file, after the last line has been given an
    // ending.
    if (at < 0) {
        endLastLine();
        insertLine(qsizetype(m_lines.size()), *header);
        insertLine(qsizetype(m_lines.size()), *added);
    } else if (const qsizetype line = findKey(at, value.key); line >= 0) {
        // The key keeps its place and its spelling.
        const std::optional<Line> changed = makeLine(nameOf(m_lines[size_t(line)]) + u'=' + encoded);
        if (!changed)
            return cannotHold();
        replaceLine(line, *changed);
    } else {
        const qsizetype end = sectionEnd(at);
        // Only a key added after the file's last line needs that line to be ended first; elsewhere
        // the key is followed by another line.
        if (end == qsizetype(m_lines.size()))
            endLastLine();
        insertLine(end, *added);
    }
    return {};
}

QString IniFile::writeStrings(const QList<Value>& values)
{
    // A file that could not be read is never written, so its contents cannot be replaced by what
    // little was parsed.
    if (!m_readError.isEmpty())
        return m_readError;
    // The log is cleared first, so undo reverses only this call's changes.
    m_changes.clear();
    for (const Value& value : values) {
        if (QString error = change(value); !error.isEmpty()) {
            // Any value that fails undoes every value applied before it, so none of the batch
            // reaches the file.
            undo();
            return error;
        }
    }
    QString error = save();
    // After a failed save, m_lines is restored to the lines that are still on disk.
    if (!error.isEmpty())
        undo();  // what is on disk
    m_changes.clear();
    return error;
}

QString IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    return writeStrings({{section, key, value}});
}

QString IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

QString IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    return writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// The line as saved. Lines an older version wrote in UTF-8 into a
// Windows-1252 file go back to the file's own encoding, so that no file
// holds two.
QByteArray IniFile::savedRaw(qsizetype at) const
{
    // Example: "é" stored as UTF-8 (C3 A9) in a Windows-1252 file decodes as "é" and re-encodes as
    // E9. That byte is not valid UTF-8 and differs from the raw bytes, so E9 plus the line's own
    // ending is written.
    const Line& line = m_lines[size_t(at)];
    const QByteArrayView raw = rawOf(line);
    const bool ended = endsLine(raw, m_encoding);
    const QByteArray ending = raw.endsWith("\r\n") ? "\r\n" : ended ? "\n" : "";
    const std::optional<QByteArray> bytes = encodeWindows1252(textOf(line));
    // The raw bytes are kept when the Windows-1252 form would itself read as UTF-8, when it equals
    // them already, or when they hold no high bytes.
    if (bytes && !isUtf8(*bytes) && *bytes + ending != raw && hasHighBytes(raw))
        return *bytes + ending;
    return raw.toByteArray();
}

QString IniFile::save()
{
    // A reason from ReplaceableReason stops the save before the file is opened.
    if (const QString reason = m_path.isEmpty() ? QString() : ReplaceableReason(m_path); !reason.isEmpty())
        return WriteError(m_path, reason);
    // Unbuffered, so that a write the disk refuses fails here: a buffered one
    // would fail only in commit's flush, which still puts the half file in place.
    QSaveFile file(m_path);
    // An empty path leaves ok false, so the save ends with a write error that has an empty reason.
    bool ok = !m_path.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    ok = ok && writeAll(file, m_bom);
    // Lines that follow each other in the file as read go out as one write.
    qint64 runStart = 0;
    qint64 runEnd = 0;
    const auto flushRun = [&] {
        ok = ok && writeAll(file, QByteArrayView(m_bytes).sliced(runStart, runEnd - runStart));
        runStart = runEnd = 0;
    };
    const auto last = qsizetype(m_lines.size()) - 1;
    for (qsizetype i = 0; ok && i <= last; ++i) {
        const Line& line = m_lines[size_t(i)];
        // In a Windows-1252 file, written lines, lines flagged utf8InWindows and the last line
        // always pass through savedRaw.
        const bool reencode =
            m_encoding == Encoding::Windows1252 && (line.start < 0 || line.utf8InWindows || i == last);
        if (reencode || line.start < 0) {
            flushRun();
            ok = ok && writeAll(file, reencode ? QByteArrayView(savedRaw(i)) : rawOf(line));
            continue;
        }
        // A read line that does not follow the current run (after a replacement, for example) ends
        // the run, which is written out first.
        if (runStart != runEnd && line.start != runEnd)
            flushRun();
        runStart = runStart == runEnd ? line.start : runStart;
        runEnd = line.start + line.size;
    }
    flushRun();
    // Only a successful commit renames the temporary file over the original.
    if (ok && file.flush() && file.commit())
        return {};
    // The reason is read before cancelWriting, which leaves the original file as it was.
    const QString reason = file.errorString();
    file.cancelWriting();
    return WriteError(m_path, m_path.isEmpty() ? QString() : reason);
}
