/*
 * Byte-level helpers for IniFile: they read a line as 16-bit units in UTF-16 or in a one-byte
 * encoding, find line ends, strip endings, convert to and from Windows-1252, and decode parts of a
 * line. Units wraps a line's content with its encoding. parseLine uses it to locate a header's or
 * a key's name as unit indexes without decoding the line, and Units::decode turns only those units
 * into text. The two foldedHash overloads give the same hash for ASCII names, and the unit version
 * switches to the text version at the first non-ASCII unit. That way, hashes of names in the file
 * and of names being looked up agree.
 */
#include "settings/IniText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cstring>

namespace initext {

namespace {

    // Windows-1252's 0x80..0x9F; the rest of its upper half is Latin-1.
    constexpr std::array<char16_t, 32> kCp1252High = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

    QString decodeUtf16(QByteArrayView bytes, Encoding encoding, QStringDecoder::Flags flags)
    {
        return QStringDecoder(encoding == Encoding::Utf16LE ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, flags)
            .decode(bytes);
    }

}  // namespace

char16_t unitAt(QByteArrayView bytes, qsizetype at, Encoding encoding)
{
    // The byte is widened through unsigned char, so bytes from 0x80 up give values from 0x80 to
    // 0xFF rather than negative ones.
    const auto byte = [&](qsizetype i) { return char16_t(static_cast<unsigned char>(bytes[i])); };
    switch (encoding) {
    case Encoding::Utf16LE:
        // UTF-16LE puts the low byte first: 0A 00 gives 0x000A.
        return char16_t(byte(at) | byte(at + 1) << 8);
    case Encoding::Utf16BE:
        return char16_t(byte(at) << 8 | byte(at + 1));
    default:
        // In a one-byte encoding a unit is the byte itself.
        return byte(at);
    }
}

qsizetype lineEnd(QByteArrayView bytes, qsizetype start, Encoding encoding)
{
    if (!isWide(encoding)) {
        const void* end = std::memchr(bytes.data() + start, '\n', size_t(bytes.size() - start));
        return end ? static_cast<const char*>(end) - bytes.data() + 1 : bytes.size();
    }
    // The scan steps by 2 from start, so start must fall on a unit boundary. An odd byte left at
    // the end is never examined.
    for (qsizetype at = start; at + 1 < bytes.size(); at += 2) {
        if (unitAt(bytes, at, encoding) == u'\n')
            return at + 2;
    }
    return bytes.size();
}

bool endsLine(QByteArrayView raw, Encoding encoding)
{
    const qsizetype unit = unitSize(encoding);
    // A slice whose size is not a whole number of units never counts as ended.
    return raw.size() >= unit && raw.size() % unit == 0 && unitAt(raw, raw.size() - unit, encoding) == u'\n';
}

QByteArrayView contentOf(QByteArrayView raw, bool lastInFile, Encoding encoding)
{
    const qsizetype unit = unitSize(encoding);
    const bool ends = raw.size() >= unit && unitAt(raw, raw.size() - unit, encoding) == u'\n';
    if (ends)
        raw.chop(unit);
    // A '\r' is stripped only before the '\n' or on the file's last line: "a\r\n" gives "a", and a
    // final "a\r" gives "a".
    if ((ends || lastInFile) && raw.size() >= unit && unitAt(raw, raw.size() - unit, encoding) == u'\r')
        raw.chop(unit);
    return raw;
}

bool isUtf8(QByteArrayView bytes) { return bytes.isValidUtf8(); }

bool hasHighBytes(QByteArrayView bytes)
{
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return c & 0x80; });
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

std::optional<QByteArray> encodeWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // U+00E9 becomes the byte E9. A character in neither the Latin-1 range nor the table, such
        // as U+0100, makes the whole text fail.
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

std::optional<QByteArray> encodeText(const QString& text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Windows1252:
        // Windows-1252 is the only encoding here that can fail; every other branch always returns
        // bytes.
        return encodeWindows1252(text);
    case Encoding::Utf16LE:
        return QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text));
    case Encoding::Utf16BE:
        return QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text));
    case Encoding::Utf8:
        break;
    }
    return text.toUtf8();
}

// Lines an older version wrote in UTF-8 into a Windows-1252 file still read
// right (and are written back in Windows-1252).
QString decodeLine(QByteArrayView content, Encoding encoding)
{
    if (isWide(encoding))
        return decodeUtf16(content, encoding, QStringDecoder::Flag::Stateless);
    // In a Windows-1252 file any line that is valid UTF-8 decodes as UTF-8. Pure ASCII reads the
    // same either way.
    if (isUtf8(content))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless).decode(content);
    return decodeWindows1252(content);
}

QString decodePart(QByteArrayView part, Encoding encoding, bool utf8)
{
    // Within a line a byte-order mark is a character like any other.
    const auto flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    if (isWide(encoding))
        return decodeUtf16(part, encoding, flags);
    // The utf8 flag comes from the whole line, as Units decided, so a part is decoded the way the
    // whole line would be.
    if (utf8)
        return QStringDecoder(QStringDecoder::Utf8, flags).decode(part);
    return decodeWindows1252(part);
}

Units::Units(QByteArrayView content, Encoding encoding)
    : bytes(content)
    , encoding(encoding)
{
    const qsizetype unit = unitSize(encoding);
    // utf8 is false for UTF-16. It is tested on the whole line, so a Windows-1252 line that
    // happens to be valid UTF-8 is treated as UTF-8.
    utf8 = !isWide(encoding) && isUtf8(bytes);
    // The decoder drops a byte-order mark that starts the line.
    if (utf8 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    else if (isWide(encoding) && bytes.size() >= unit && unitAt(bytes, 0, encoding) == 0xFEFF)
        bytes = bytes.sliced(unit);
    // count is in units after any mark is stripped, so the indexes from parseLine match what
    // decode slices.
    count = bytes.size() / unit;
}

qsizetype Units::indexOf(char16_t c, qsizetype from, qsizetype to) const
{
    if (!isWide(encoding)) {
        // A one-byte search for an ASCII character cannot match inside a multi-byte UTF-8
        // sequence, because those bytes are all 0x80 or above.
        const qsizetype at = bytes.first(to).indexOf(char(c), from);
        // "Not found" is reported as to, not -1, so callers can use the result directly as an end
        // index.
        return at < 0 ? to : at;
    }
    while (from < to && (*this)[from] != c)
        ++from;
    return from;
}

QString Units::decode(qsizetype from, qsizetype to) const
{
    const qsizetype unit = unitSize(encoding);
    return decodePart(bytes.sliced(from * unit, (to - from) * unit), encoding, utf8);
}

Named parseLine(const Units& units)
{
    const auto blank = [&](qsizetype i) { return units[i] == u' ' || units[i] == u'\t'; };
    const auto trimmed = [&](int kind, qsizetype from, qsizetype to) {
        while (from < to && blank(from))
            ++from;
        while (to > from && blank(to - 1))
            --to;
        return Named {kind, from, to};
    };
    qsizetype start = 0;
    while (start < units.count && blank(start))
        ++start;
    if (start == units.count)
        return {};
    const char16_t first = units[start];
    // A header's name runs from after '[' to the first ']' and is trimmed. Without a ']' it runs
    // to the end of the trimmed line, so "[ Tips " gives "Tips".
    if (first == u'[') {
        qsizetype end = units.count;
        while (end > start && blank(end - 1))
            --end;
        return trimmed(1, start + 1, units.indexOf(u']', start + 1, end));
    }
    if (first == u';' || first == u'#')
        return {};
    // A key's name is everything before the first '=', trimmed: " Max = 5" gives "Max". A line
    // without '=' counts as Other.
    const qsizetype equals = units.indexOf(u'=', 0, units.count);
    return equals == units.count ? Named {} : trimmed(2, 0, equals);
}

quint32 foldedHash(QStringView name)
{
    quint32 hash = 2166136261u;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        // A surrogate pair is joined so that case folding applies to the full code point.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
        hash = (hash ^ QChar::toCaseFolded(c)) * 16777619u;
    }
    return hash;
}

quint32 foldedHash(const Units& units, qsizetype from, qsizetype to)
{
    quint32 hash = 2166136261u;
    for (qsizetype i = from; i < to; ++i) {
        char16_t c = units[i];
        if (c >= 0x80)
            return foldedHash(units.decode(from, to));
        // For ASCII, lowering A to Z gives the same result as the text overload's case folding, so
        // both overloads produce one hash.
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

}  // namespace initext
