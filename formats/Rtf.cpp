/*
 * Writes text runs as RTF: a font table of each distinct family in order of first use, then each
 * run as a group naming its font's index and size, its text escaped one character at a time.
 */
#include "formats/Rtf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

void appendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        // Font names are bytes as given, so only RTF's three control characters need a backslash.
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
}

void appendHex(std::string& out, unsigned value)
{
    char buffer[8];
    // Only the low byte is written; "\'hh" and its terminator fit the eight bytes.
    std::snprintf(buffer, sizeof buffer, "\\'%02x", value & 0xFF);
    out += buffer;
}

}  // namespace

void AppendRtfText(std::string& out, std::u16string_view text)
{
    for (char16_t c : text) {
        if (c == u'\n') {
            out += "\\par\n";
        } else if (c == u'\t') {
            out += "\\tab ";
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c >= 0xA0 && c <= 0xFF) {
            // Windows-1252 and Latin-1 agree here: the barcode's pairs 90 to 99.
            appendHex(out, c);
        } else if (c >= 0x20) {
            // \uN takes a signed 16-bit number; '?' is for readers without Unicode.
            out += "\\u" + std::to_string(static_cast<int16_t>(c)) + "?";
        }
    }
}

std::string WriteRtf(const std::vector<TextRun>& runs)
{
    std::vector<std::string> fonts;
    for (const TextRun& run : runs) {
        if (std::find(fonts.begin(), fonts.end(), run.family) == fonts.end())
            fonts.push_back(run.family);
    }
    // A font is still needed with no runs, so that \deff0 names one.
    if (fonts.empty())
        fonts.push_back("Arial");

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
        appendEscaped(out, fonts[i]);
        out += ";}";
    }
    out += "}\n\\pard\\plain ";
    for (const TextRun& run : runs) {
        // Always found, since the loop above added every run's family.
        const auto font = std::find(fonts.begin(), fonts.end(), run.family) - fonts.begin();
        // \fs counts half-points: 10.5 points becomes 21.
        const long halfPoints = std::lround(run.pointSize * 2);
        out += "{\\f" + std::to_string(font) + "\\fs" + std::to_string(halfPoints);
        if (run.noProofing)
            out += kRtfNoProofing;
        out += " ";
        AppendRtfText(out, run.text);
        out += "}";
    }
    // No closing \par: the barcode pastes into the line where the cursor is.
    out += "\n}\n";
    return out;
}
