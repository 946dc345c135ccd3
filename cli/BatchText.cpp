/*
 * Turns a batch list file into numbered lines of UTF-8. BatchSource reads the file through stdio
 * and looks once at its first three bytes for a byte order mark. It converts UTF-16 to UTF-8 unit
 * by unit and rewrites CR and CRLF line ends as LF, carrying a waiting high surrogate and a
 * trailing CR from one read to the next. BatchLines keeps a growing buffer of that text and cuts
 * lines at each LF, while BatchList opens the file, numbers the lines and marks those that fail
 * IsUtf8Text. A read error is only remembered, and BatchList::finish reports it after the last
 * line.
 */
#include "cli/BatchText.h"

#include "cli/EncodeRequest.h"
#include "encoding/Utf8Sequence.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

bool IsUtf8Text(std::string_view bytes)
{
    // Each step drops one whole sequence, and an empty input counts as text.
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        // 0 marks a malformed sequence, which would never advance the loop.
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

void BatchSource::findEncoding()
{
    // Three bytes are read because a UTF-8 mark needs three. Bytes past a shorter UTF-16 mark, and
    // all of them when there is no mark, stay in m_peeked for readRaw to hand out.
    m_peekedCount = readRaw(m_peeked, sizeof m_peeked);
    const auto peeked = std::string_view(m_peeked, m_peekedCount);
    // No mark, or fewer than three bytes, means UTF-8.
    m_encoding = Encoding::Utf8;
    if (peeked.starts_with("\xEF\xBB\xBF")) {
        m_peekedUsed = 3;
    } else if (peeked.starts_with("\xFF\xFE")) {
        m_encoding = Encoding::Utf16Le;
        m_peekedUsed = 2;
    } else if (peeked.starts_with("\xFE\xFF")) {
        m_encoding = Encoding::Utf16Be;
        m_peekedUsed = 2;
    }
}

// The list's bytes as they are, the peeked ones first.
std::size_t BatchSource::readRaw(char* into, std::size_t n)
{
    std::size_t got = 0;
    // m_peekedUsed already skips the mark, so only text is handed out.
    while (m_peekedUsed < m_peekedCount && got < n)
        into[got++] = m_peeked[m_peekedUsed++];
    if (got < n && !m_ended && !m_readErrno) {
        const std::size_t want = n - got;
        const std::size_t read = std::fread(into + got, 1, want, m_file);
        got += read;
        // A short fread ends the file for good: later calls give only kept peeked bytes, then 0.
        if (read < want) {
            if (std::ferror(m_file))
                m_readErrno = errno ? errno : EIO;
            m_ended = true;
        }
    }
    return got;
}

std::size_t BatchSource::read(char* into, std::size_t n)
{
    // The mark is looked for on the first call only.
    if (m_encoding == Encoding::Unknown)
        findEncoding();
    for (;;) {
        const std::size_t got = m_encoding == Encoding::Utf8 ? readRaw(into, n) : readUtf16(into, n);
        if (got == 0)
            return 0;
        // Nothing is left only where a read held just the LF of a CRLF.
        if (const std::size_t kept = endLinesWithLineFeed(into, got); kept > 0)
            return kept;
    }
}

std::size_t BatchSource::endLinesWithLineFeed(char* text, std::size_t n)
{
    const char* p = text;
    const char* const end = text + n;
    // n is never 0 here, because read returns before calling on an empty read. Example: a read
    // ending "a\r" gives "a\n" and sets m_afterCr, so a next read of "\nb" gives "b".
    if (m_afterCr && *p == '\n')
        ++p;  // the second half of a CRLF that the previous read ended in
    m_afterCr = false;
    char* out = text;
    while (p != end) {
        const auto* cr = static_cast<const char*>(std::memchr(p, '\r', std::size_t(end - p)));
        const char* const stop = cr ? cr : end;
        // out falls behind p once a CRLF has lost its LF, so each run is moved back with memmove
        // because the ranges may overlap.
        if (out != p)
            std::memmove(out, p, std::size_t(stop - p));
        out += stop - p;
        if (!cr)
            break;
        *out++ = '\n';
        p = cr + 1;
        if (p == end)
            m_afterCr = true;
        else if (*p == '\n')
            ++p;
    }
    return std::size_t(out - text);
}

// One code unit as UTF-8, pairing surrogates; a lone one gives 0xFF.
char* BatchSource::putUnit(char16_t unit, char* out)
{
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (m_highSurrogate) {
        if (low) {
            // Example: D83D then DE00 give 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as F0
            // 9F 98 80.
            const char32_t c = 0x10000 + ((char32_t(m_highSurrogate) - 0xD800) << 10) + (unit - 0xDC00);
            m_highSurrogate = 0;
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
            return out;
        }
        // A high half not followed by a low one is lone: it gives 0xFF, and the new unit is then
        // encoded on its own.
        m_highSurrogate = 0;
        *out++ = char(0xFF);
    }
    if (high) {
        m_highSurrogate = unit;
    } else if (low) {
        *out++ = char(0xFF);
    } else if (unit < 0x80) {
        *out++ = char(unit);
    } else if (unit < 0x800) {
        *out++ = char(0xC0 | (unit >> 6));
        *out++ = char(0x80 | (unit & 0x3F));
    } else {
        *out++ = char(0xE0 | (unit >> 12));
        *out++ = char(0x80 | ((unit >> 6) & 0x3F));
        *out++ = char(0x80 | (unit & 0x3F));
    }
    return out;
}

std::size_t BatchSource::readUtf16(char* into, std::size_t n)
{
    // A unit gives at most three bytes, and two of them four, so n bytes
    // hold the text of 2n/3 bytes, with room for a surrogate left over.
    char* out = into;
    // Loops while nothing came out, as when a read held only a high surrogate. At the end it stops
    // even with nothing, so 0 means the end.
    while (out == into) {
        // With n = 65536, 65528 / 3 * 2 = 43684 bytes are read, which is 21842 units and at most
        // 65526 bytes of UTF-8. The 8 held back cover a pair completed from the previous read and
        // the lone-unit 0xFF bytes.
        const std::size_t want = std::max<std::size_t>(2, (n - 8) / 3 * 2);
        if (m_raw.size() < want)
            m_raw.resize(want);
        const std::size_t got = readRaw(m_raw.data(), want);
        // readRaw fills the even want unless fread came up short, so an odd count comes only at
        // the end.
        const std::size_t whole = got & ~std::size_t(1);
        const bool littleEndian = m_encoding == Encoding::Utf16Le;
        for (std::size_t i = 0; i < whole; i += 2) {
            const auto first = static_cast<unsigned char>(m_raw[i]);
            const auto second = static_cast<unsigned char>(m_raw[i + 1]);
            out = putUnit(char16_t(littleEndian ? first | second << 8 : first << 8 | second), out);
        }
        // A short read is the end: a surrogate still waiting and an odd
        // last byte are both lone.
        if (m_ended && m_highSurrogate) {
            m_highSurrogate = 0;
            *out++ = char(0xFF);
        }
        if (got != whole)
            *out++ = char(0xFF);
        if (m_ended)
            break;
    }
    return std::size_t(out - into);
}

bool BatchLines::next(std::string_view& line)
{
    constexpr std::size_t kBlock = 64 << 10;
    for (;;) {
        const char* const unread = m_buffer.data() + m_start;
        // Nothing is searched while the buffer is empty, so memchr never gets the data of an
        // unallocated vector.
        const void* newline = m_end > m_start ? std::memchr(unread, '\n', m_end - m_start) : nullptr;
        if (newline) {
            const auto length = std::size_t(static_cast<const char*>(newline) - unread);
            line = std::string_view(unread, length);
            // The view points into m_buffer and holds only until the next call, which may move or
            // reallocate the bytes.
            m_start += length + 1;
            return true;
        }
        if (m_ended) {
            line = std::string_view(unread, m_end - m_start);
            m_start = m_end;
            // An empty remainder is the end, so a list ending in a line feed gives no extra empty
            // line. Empty lines before the end still return true.
            return !line.empty();
        }
        // The unread start of a line moves to the front, so the buffer grows only for a line
        // longer than a block.
        std::copy(
            m_buffer.begin() + std::ptrdiff_t(m_start), m_buffer.begin() + std::ptrdiff_t(m_end), m_buffer.begin());
        m_end -= m_start;
        m_start = 0;
        if (m_buffer.size() - m_end < kBlock)
            m_buffer.resize(m_end + kBlock);  // also room for a line longer than a block
        const std::size_t got = m_source.read(m_buffer.data() + m_end, kBlock);
        m_end += got;
        m_ended = got == 0;
    }
}

std::FILE* OpenBatch(const std::string& name, std::FILE* in, std::FILE* err)
{
    if (name == "-")
        return in;
    // Binary mode keeps CR bytes, so BatchSource sees every line end itself.
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file)
        ReportFileError(err, "open", name, errno);
    return file;
}

BatchList::BatchList(const std::string& name, std::FILE* in, std::FILE* err)
    : m_name(name)
    , m_in(in)
    , m_err(err)
    , m_file(OpenBatch(name, in, err))
{
    // Without a file no lines exist, and next returns false at once.
    if (m_file)
        m_lines.emplace(m_file);
}

BatchList::~BatchList()
{
    // in belongs to the caller and stays open.
    if (m_file && m_file != m_in)
        std::fclose(m_file);
}

bool BatchList::next(BatchItem& item)
{
    if (!m_lines || !m_lines->next(item.text))
        return false;
    // Refused lines are numbered too, so the numbers match the file's lines.
    item.number = ++m_number;
    // The check runs on converted text, so a UTF-16 line with a lone unit fails through its 0xFF
    // byte.
    item.error = IsUtf8Text(item.text) ? std::string_view() : kNotText;
    return true;
}

bool BatchList::finish() const
{
    // The read error is known only once reading has stopped, so this belongs after the last call
    // to next.
    const int readError = m_lines ? m_lines->readErrno() : 0;
    if (readError)
        ReportFileError(m_err, "read", m_name, readError);
    return readError == 0;
}
