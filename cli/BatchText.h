#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a batch list, for every batch mode: UTF-8 with or without a
// byte order mark, or UTF-16 of either byte order with one (as Windows
// editors save "Unicode" text). Whatever it came in, it is read as UTF-8.

// The error of a line that is not text in the list's encoding.
inline constexpr std::string_view kNotText = "not UTF-8 or UTF-16 text";

// Whether bytes are well-formed UTF-8 (no overlong forms, no surrogates,
// nothing past U+10FFFF).
bool IsUtf8Text(std::string_view bytes);

// What of a line is encoded: the part before the first tab, which a
// caption may follow.
inline std::string_view LineData(std::string_view line) { return line.substr(0, line.find('\t')); }

// A list file as UTF-8, each line ended by a line feed: LF, CRLF and a lone
// CR (as "CSV (Macintosh)" saves a list) each end a line. A UTF-16 code unit that is not part of a character
// (a lone surrogate, an odd last byte) comes out as the byte 0xFF, which is
// never UTF-8, so that its line, and only that line, is refused.
class BatchSource {
public:
    explicit BatchSource(std::FILE* file)
        : m_file(file)
    {
    }

    // Up to n (at least 16) bytes of text; 0 only at the end or after a
    // read error.
    std::size_t read(char* into, std::size_t n);
    // The errno of a failed read, 0 when there was none.
    int readErrno() const { return m_readErrno; }

private:
    enum class Encoding { Unknown, Utf8, Utf16Le, Utf16Be };

    void findEncoding();
    std::size_t readRaw(char* into, std::size_t n);
    std::size_t readUtf16(char* into, std::size_t n);
    char* putUnit(char16_t unit, char* out);
    // Turns the line ends of text[0, n) into single LFs in place; returns the new length.
    std::size_t endLinesWithLineFeed(char* text, std::size_t n);

    std::FILE* m_file;
    Encoding m_encoding = Encoding::Unknown;
    char m_peeked[3] = {};  // the bytes read to find the byte order mark and kept
    std::size_t m_peekedCount = 0;
    std::size_t m_peekedUsed = 0;
    std::vector<char> m_raw;  // UTF-16 bytes as read
    char16_t m_highSurrogate = 0;  // waiting for its low half
    bool m_ended = false;
    bool m_afterCr = false;  // the last read ended in a CR, whose LF may come next
    int m_readErrno = 0;
};

// A list's lines one at a time, without their line end.
class BatchLines {
public:
    explicit BatchLines(std::FILE* file)
        : m_source(file)
    {
    }

    // The next line; false at the end of the list.
    bool next(std::string_view& line);
    int readErrno() const { return m_source.readErrno(); }

private:
    BatchSource m_source;
    std::vector<char> m_buffer;
    std::size_t m_start = 0;  // of the unread text in m_buffer
    std::size_t m_end = 0;
    bool m_ended = false;
};

// The batch file named, or in for "-"; nothing after reporting on err why it
// cannot be opened.
std::FILE* OpenBatch(const std::string& name, std::FILE* in, std::FILE* err);

// One line of a batch list.
struct BatchItem {
    std::size_t number = 0;  // from 1
    std::string_view text;  // without its line end
    std::string_view error;  // kNotText for a line that is not text, else empty
};

// The lines of the batch list named on the command line (in for "-"), one
// item at a time, for the commands that take a list line by line. Closes the
// file when it goes.
class BatchList {
public:
    // Reports on err why the list cannot be opened; isOpen() is false then.
    BatchList(const std::string& name, std::FILE* in, std::FILE* err);
    ~BatchList();
    BatchList(const BatchList&) = delete;
    BatchList& operator=(const BatchList&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    // The next line; false at the end of the list.
    bool next(BatchItem& item);
    // After the lines: false after reporting on err that the list could not
    // be read to its end.
    bool finish() const;

private:
    std::string m_name;
    std::FILE* m_in;
    std::FILE* m_err;
    std::FILE* m_file;
    std::optional<BatchLines> m_lines;
    std::size_t m_number = 0;
};
