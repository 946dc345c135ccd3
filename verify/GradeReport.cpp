/*
 * Turns a SymbolGrade into three texts: a fixed-width table with one row per scan and a row of
 * means, a JSON object with the same figures and a scans array, and a one-line summary. format
 * fills a 512-byte buffer with printf-style output; jsonString quotes names and texts for JSON.
 * The table and the JSON both end with the kNotCertified note.
 */
#include "verify/GradeReport.h"

#include "encoding/Utf8Sequence.h"

#include <cstdarg>
#include <cstdio>

namespace {

std::string format(const char* pattern, ...)
{
    // vsnprintf cuts output at 511 characters, so each pattern's result must stay below that; the
    // file name in the table is appended outside format for that reason of length.
    char text[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(text, sizeof text, pattern, args);
    va_end(args);
    return text;
}

// A JSON string: valid UTF-8 as it is, save quotes, backslashes and
// controls. A byte that is not part of valid UTF-8 (a file name is bytes)
// is the lone surrogate escape \udc80 + byte, which JSON's grammar allows and
// Python's os.fsencode turns back into the byte.
std::string jsonString(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A length of 0 is taken as a byte that begins no valid sequence, more than 1 as a whole
        // multi-byte character copied unchanged.
        const std::size_t length = Utf8SequenceLength(std::string_view(text).substr(i));
        if (length == 0) {
            out += format("\\u%04x", 0xDC00 + c);
        } else if (length > 1) {
            out.append(text, i, length);
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            out += format("\\u%04x", c);
        } else {
            out += char(c);
        }
        // An invalid byte still advances by one, so the loop always ends.
        i += length > 0 ? length : 1;
    }
    return out + "\"";
}

const char* passText(bool pass) { return pass ? "pass" : "fail"; }

// With a resolution, sizes are given in millimetres; the aperture number times 0.0254 gives its
// diameter, 10 giving 0.254 mm. Without one, only pixels are shown, against the assumed X of
// kAssumedNarrowMillimetres.
std::string scaleText(const SymbolGrade& g)
{
    if (g.dpi > 0) {
        return format("X          %.3f mm (%.1f pixels at %.0f dpi), wide:narrow %.2f\n"
                      "Aperture   %02d (%.3f mm, %.1f pixels), %d nm\n",
            g.narrowMillimetres, g.narrowPixels, g.dpi, g.wideToNarrow, g.aperture, g.aperture * 0.0254,
            g.aperturePixels, g.wavelength);
    }
    return format("X          %.1f pixels (the image states no print resolution), wide:narrow %.2f\n"
                  "Aperture   %02d (%.1f pixels, as to an X of %.3f mm), %d nm\n",
        g.narrowPixels, g.wideToNarrow, g.aperture, g.aperturePixels, kAssumedNarrowMillimetres, g.wavelength);
}

std::string scanRow(const ScanGrade& s, int number)
{
    // Each field's width lines up under the header written in GradeTable; position is a fraction
    // of the height, shown as a percentage.
    return format("%4d %5.0f%% %5.1f %5.1f %5.1f %6.1f %5.1f %8.1f %7.1f  %-6s %4.1f/%4.1f  %5.1f  %s\n", number,
        100 * s.position, s.minReflectance, s.maxReflectance, s.symbolContrast, s.minEdgeContrast, s.modulation,
        s.defects, s.decodability, passText(s.decoded), s.quietLeft, s.quietRight, s.grade, s.lowest);
}

std::string scanJson(const ScanGrade& s, int number)
{
    return format("{\"scan\":%d,\"height\":%.0f,\"min_reflectance\":%.1f,\"max_reflectance\":%.1f,"
                  "\"symbol_contrast\":%.1f,\"min_edge_contrast\":%.1f,\"modulation\":%.1f,\"defects\":%.1f,"
                  "\"decodability\":%.1f,\"decode\":\"%s\",\"quiet_zone_left\":%.1f,\"quiet_zone_right\":%.1f,"
                  "\"quiet_zone\":\"%s\",\"grade\":%.1f,\"lowest\":%s}",
        number, 100 * s.position, s.minReflectance, s.maxReflectance, s.symbolContrast, s.minEdgeContrast, s.modulation,
        s.defects, s.decodability, passText(s.decoded), s.quietLeft, s.quietRight, passText(s.quietZoneGrade > 0),
        s.grade, *s.lowest ? jsonString(s.lowest).c_str() : "null");
}

}  // namespace

std::string GradeTable(const SymbolGrade& g, const std::string& file)
{
    std::string text = "File       " + file + "\n";
    text += "Symbol     Interleaved 2 of 5 " + g.digits
        + (g.checkDigitHolds ? " (its last digit is its check digit)\n" : " (its last digit is no check digit)\n");
    text += scaleText(g);
    text += "Scan Height  Rmin  Rmax    SC  ECmin   MOD  Defects  Decod.  Decode Quiet (X)  Grade  Lowest\n";
    for (std::size_t i = 0; i < g.scans.size(); ++i)
        text += scanRow(g.scans[i], int(i + 1));
    // The mean row leaves the decode column blank and shows whether the quiet zones passed.
    text += format("Mean        %5.1f %5.1f %5.1f %6.1f %5.1f %8.1f %7.1f  %-6s %-9s  %5.1f\n", g.minReflectance,
        g.maxReflectance, g.symbolContrast, g.minEdgeContrast, g.modulation, g.defects, g.decodability, "",
        passText(g.quietZones), g.grade);
    text += "Grade      " + GradeNotation(g) + " (" + g.letter + ")"
        + (*g.lowest ? std::string(", lowest: ") + g.lowest : "") + "\n";
    return text + "Note       " + kNotCertified + "\n";
}

std::string GradeJson(const SymbolGrade& g, const std::string& file)
{
    std::string json = "{\"file\":" + jsonString(file) + ",\"data\":" + jsonString(g.digits);
    json += format(",\"check_digit\":%s,\"grade\":%.1f,\"letter\":\"%c\",\"aperture\":%d,\"wavelength\":%d,"
                   "\"symbol_contrast\":%.1f,\"min_reflectance\":%.1f,\"max_reflectance\":%.1f,\"min_edge_contrast\":%."
                   "1f,\"modulation\":%.1f,"
                   "\"defects\":%.1f,\"decodability\":%.1f,\"quiet_zone\":\"%s\",",
        g.checkDigitHolds ? "true" : "false", g.grade, g.letter, g.aperture, g.wavelength, g.symbolContrast,
        g.minReflectance, g.maxReflectance, g.minEdgeContrast, g.modulation, g.defects, g.decodability,
        passText(g.quietZones));
    // An unknown resolution gives null for both the dpi and the millimetre size, not zeros.
    json +=
        g.dpi > 0 ? format("\"dpi\":%.0f,\"x_mm\":%.3f,", g.dpi, g.narrowMillimetres) : "\"dpi\":null,\"x_mm\":null,";
    json += format("\"x_pixels\":%.2f,\"wide_to_narrow\":%.2f,\"aperture_pixels\":%.2f,\"lowest\":%s,\"scans\":[",
        g.narrowPixels, g.wideToNarrow, g.aperturePixels, *g.lowest ? jsonString(g.lowest).c_str() : "null");
    for (std::size_t i = 0; i < g.scans.size(); ++i) {
        // A comma goes before every scan but the first.
        if (i)
            json += ',';
        json += scanJson(g.scans[i], int(i + 1));
    }
    return json + "],\"note\":" + jsonString(kNotCertified) + "}";
}

std::string GradeLine(const SymbolGrade& g)
{
    // The notation, the letter in brackets and the digits, then the lowest parameter only when
    // there is one.
    std::string line = GradeNotation(g) + " (" + g.letter + ") " + g.digits;
    if (*g.lowest)
        line += std::string(" (lowest: ") + g.lowest + ")";
    return line;
}
