#pragma once

#include <string>
#include <string_view>
#include <vector>

// A run of text in one font, as the preview holds it.
struct TextRun {
    std::u16string text;
    std::string family;  // UTF-8
    double pointSize = 12;
    // Barcode characters are no language: word processors would mark them
    // as misspelt.
    bool noProofing = false;
};

// Marks a run as no language, so word processors do not check its spelling.
// LibreOffice ignores \noproof alone and takes other "no language" codes
// for a real one; \lang255 with \noproof it reads as none.
inline constexpr std::string_view kRtfNoProofing = "\\lang255\\noproof";

// Appends text as RTF: '\\', '{' and '}' escaped, characters above 127 of
// Windows-1252's upper half as \'hh and others as \uN, '\n' as \par, '\t' as
// \tab.
void AppendRtfText(std::string& out, std::u16string_view text);

// The runs as an RTF document that word processors paste with its fonts:
// a font table naming each family, \fs in half-points, characters above 127
// of Windows-1252's upper half as \'hh and others as \uN. A '\n' in a run
// starts a new paragraph. Runs without proofing carry kRtfNoProofing.
std::string WriteRtf(const std::vector<TextRun>& runs);
