// WriteRtf on any text: a small reader gets the same characters back.
#include "FuzzCheck.h"
#include "formats/Rtf.h"

#include <cctype>
#include <cstdint>
#include <string>

namespace {

// Reads the text of our RTF: skips the font table, turns \par and \tab back
// into characters, \'hh and \uN? into code points, \\ \{ \} into themselves.
std::u16string readRtf(const std::string& rtf)
{
    std::u16string text;
    size_t i = 0;
    int depth = 0;
    // Holds the brace depth at which the font table group opened, so that group's contents, the
    // family names included, are skipped until the matching close brace.
    int skipDepth = -1;  // inside the font table
    // Set by \plain: nothing before it, the document header, is taken as text.
    bool afterHeader = false;
    while (i < rtf.size()) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
            ++i;
            // Only a group whose first word is \fonttbl starts the skip; other groups are read
            // normally.
            if (rtf.compare(i, 8, "\\fonttbl") == 0)
                skipDepth = depth;
            continue;
        }
        if (c == '}') {
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
            ++i;
            continue;
        }
        // The writer's raw line breaks are only layout; a real newline comes back through \par.
        if (c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '\\') {
            const char next = rtf[i + 1];
            if (next == '\\' || next == '{' || next == '}') {
                if (skipDepth < 0 && afterHeader)
                    text.push_back(static_cast<unsigned char>(next));
                i += 2;
                continue;
            }
            if (next == '\'') {
                // Two hex digits give one byte, taken as the code point, so \'a1 reads as U+00A1.
                const int value = std::stoi(rtf.substr(i + 2, 2), nullptr, 16);
                if (skipDepth < 0)
                    text.push_back(char16_t(value));
                i += 4;
                continue;
            }
            size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            size_t k = j;
            // A parameter may start with a minus sign and is kept as the word's number.
            if (k < rtf.size() && (rtf[k] == '-' || std::isdigit(static_cast<unsigned char>(rtf[k])))) {
                ++k;
                while (k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k])))
                    ++k;
            }
            const std::string number = rtf.substr(j, k - j);
            if (k < rtf.size() && rtf[k] == ' ')
                ++k;  // the delimiting space belongs to the control word
            if (word == "plain")
                afterHeader = true;
            if (skipDepth < 0 && afterHeader) {
                if (word == "par")
                    text.push_back(u'\n');
                else if (word == "tab")
                    text.push_back(u'\t');
                else if (word == "u") {
                    // The cast reduces N modulo 65536, so a negative N maps to the unit 65536 + N.
                    text.push_back(static_cast<char16_t>(std::stoi(number)));
                    ++k;  // the '?' for readers without Unicode
                }
            }
            i = k;
            continue;
        }
        if (skipDepth < 0 && afterHeader)
            text.push_back(static_cast<unsigned char>(c));
        ++i;
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::u16string text;
    // Each pair of input bytes is one UTF-16 code unit, low byte first; an odd last byte is
    // dropped.
    for (size_t i = 0; i + 1 < size; i += 2) {
        const char16_t c = char16_t(data[i] | data[i + 1] << 8);
        if (c >= 0x20 || c == u'\n' || c == u'\t')  // the writer drops other controls
            text.push_back(c);
    }
    // The family comes from the same bytes, 0 to 16 of them (empty when size is a multiple of 17),
    // and Arial when there are none.
    const std::string family = size ? std::string(reinterpret_cast<const char*>(data), size % 17) : "Arial";
    const std::string rtf = WriteRtf({{text, family, 24}});
    // The reader must return exactly the filtered text, controls dropped before writing.
    FUZZ_CHECK(readRtf(rtf) == text);
    return 0;
}
