/*
 * Parses a TrueType font's bytes into per-glyph advances and contours, the family name and a copy
 * of its format 4 character map. fromFile finds each table through the font's directory and hands
 * that lookup to readTables, which parses everything once. glyphFor then searches the kept map on
 * each call, and advance and outline index the parsed vectors. Every read goes through Reader,
 * whose sticky bad flag lets one check after a run of reads reject a damaged font.
 */
#include "formats/FontOutlines.h"

#include <algorithm>
#include <utility>

namespace {

// Big-endian reads that go no further than the bytes: a read past the end
// marks the reader bad and gives 0, so a damaged font ends in one check.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }
    unsigned u8(std::size_t at)
    {
        if (at >= m_bytes.size()) {
            m_bad = true;
            return 0;
        }
        return static_cast<unsigned char>(m_bytes[at]);
    }
    unsigned u16(std::size_t at) { return u8(at) << 8 | u8(at + 1); }
    int s16(std::size_t at) { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) { return std::uint32_t(u16(at)) << 16 | u16(at + 2); }
    std::string_view slice(std::size_t at, std::size_t length)
    {
        // Comparing length with the room left keeps at plus length from overflowing.
        if (at > m_bytes.size() || length > m_bytes.size() - at) {
            m_bad = true;
            return {};
        }
        return m_bytes.substr(at, length);
    }
    std::size_t size() const { return m_bytes.size(); }
    bool bad() const { return m_bad; }

private:
    std::string_view m_bytes;
    bool m_bad = false;
};

// The family name: name 1 of the Windows platform (Unicode BMP), in US
// English where there are several.
std::u16string familyOf(std::string_view table)
{
    // Name records are 12 bytes from offset 6 (platform, encoding, language, name ID, length,
    // offset into the strings, whose start is at offset 4); the text is UTF-16 big-endian, and an
    // odd last byte is dropped.
    Reader name(table);
    const unsigned count = name.u16(2);
    const unsigned strings = name.u16(4);
    std::u16string found;
    for (unsigned i = 0; i < count && !name.bad(); ++i) {
        const std::size_t record = 6 + 12 * std::size_t(i);
        if (name.u16(record) != 3 || name.u16(record + 2) != 1 || name.u16(record + 6) != 1)
            continue;
        Reader text(name.slice(strings + std::size_t(name.u16(record + 10)), name.u16(record + 8)));
        std::u16string family;
        for (std::size_t at = 0; at + 1 < text.size(); at += 2)
            family += char16_t(text.u16(at));
        // The first matching record is kept unless a later one is language 0x409; if several are,
        // the last of them wins.
        if (found.empty() || name.u16(record + 4) == 0x409)
            found = std::move(family);
    }
    return found;
}

// The format 4 subtable for Unicode BMP characters, Windows's or Unicode's own.
std::string unicodeMapOf(std::string_view table)
{
    // Encoding records are 8 bytes from offset 4, ending in a 32-bit subtable offset. The first
    // format 4 subtable in record order is copied whole, using its own length field. Any platform
    // 0 encoding is accepted, but for platform 3 only encoding 1.
    Reader cmap(table);
    const unsigned count = cmap.u16(2);
    for (unsigned i = 0; i < count && !cmap.bad(); ++i) {
        const std::size_t record = 4 + 8 * std::size_t(i);
        const unsigned platform = cmap.u16(record);
        const unsigned encoding = cmap.u16(record + 2);
        if (!(platform == 3 && encoding == 1) && platform != 0)
            continue;
        const std::size_t at = cmap.u32(record + 4);
        if (cmap.u16(at) == 4) {
            const std::string_view subtable = cmap.slice(at, cmap.u16(at + 2));
            if (!cmap.bad())
                return std::string(subtable);
        }
    }
    return {};
}

// One simple glyph's contours; false for a composite or damaged one.
bool readGlyph(std::string_view data, std::vector<FontOutlines::Contour>& contours)
{
    if (data.empty())
        return true;  // a blank: no outline
    Reader glyph(data);
    // A negative contour count marks a composite glyph, which is refused.
    const int contourCount = glyph.s16(0);
    if (contourCount < 0)
        return false;
    std::vector<std::size_t> ends;
    for (int c = 0; c < contourCount; ++c) {
        // End indexes follow the 10-byte header and must rise strictly, so the last one fixes the
        // point count.
        const std::size_t end = glyph.u16(10 + 2 * std::size_t(c));
        if (!ends.empty() && end <= ends.back())
            return false;
        ends.push_back(end);
    }
    const std::size_t pointCount = ends.empty() ? 0 : ends.back() + 1;
    std::size_t at = 10 + 2 * std::size_t(contourCount);
    at += 2 + glyph.u16(at);  // the hinting instructions
    std::vector<unsigned> flags;
    while (flags.size() < pointCount && !glyph.bad()) {
        const unsigned flag = glyph.u8(at++);
        // With flag bit 8 set, the next byte counts extra copies: flag 9 followed by 3 gives four
        // points with flag 9.
        const unsigned repeats = flag & 8 ? glyph.u8(at++) : 0;
        flags.insert(flags.end(), std::size_t(repeats) + 1, flag);
    }
    // Cuts copies that a repeat carried past the last point; if the data ran out, it pads with
    // zero flags, and the reader is already bad.
    flags.resize(pointCount);
    // Each coordinate is a short or long step, or the same as the last.
    const auto coordinates = [&](unsigned shortBit, unsigned sameBit) {
        std::vector<int> values;
        int value = 0;
        for (unsigned flag : flags) {
            // Steps add up to absolute values. A short step of 10 with the same bit set, then a
            // flag with only the same bit, then a long step of -5 give 10, 10, 5.
            if (flag & shortBit) {
                const int step = int(glyph.u8(at++));
                value += flag & sameBit ? step : -step;
            } else if (!(flag & sameBit)) {
                value += glyph.s16(at);
                at += 2;
            }
            values.push_back(value);
        }
        return values;
    };
    // All x values come before all y values, so this order matters because both passes advance the
    // shared at.
    const std::vector<int> xs = coordinates(2, 16);
    const std::vector<int> ys = coordinates(4, 32);
    if (glyph.bad())
        return false;
    std::size_t point = 0;
    for (std::size_t end : ends) {
        FontOutlines::Contour contour;
        for (; point <= end; ++point)
            contour.push_back({xs[point], ys[point], (flags[point] & 1) != 0});
        contours.push_back(std::move(contour));
    }
    return true;
}

}  // namespace

std::optional<FontOutlines> FontOutlines::fromFile(std::string_view bytes)
{
    Reader file(bytes);
    const std::uint32_t version = file.u32(0);
    if (version != 0x00010000 && version != 0x74727565)  // TrueType outlines, not CFF
        return std::nullopt;
    // Table records are 16 bytes from offset 12 (tag, checksum, offset, length), and the directory
    // is scanned afresh for each tag. A missing or out-of-range table gives an empty string, whose
    // reader goes bad on its first read.
    const auto table = [&](std::string_view tag) {
        Reader directory(bytes);
        const unsigned count = directory.u16(4);
        for (unsigned i = 0; i < count && !directory.bad(); ++i) {
            const std::size_t record = 12 + 16 * std::size_t(i);
            if (directory.slice(record, 4) == tag) {
                const std::string_view found = directory.slice(directory.u32(record + 8), directory.u32(record + 12));
                return directory.bad() ? std::string() : std::string(found);
            }
        }
        return std::string();
    };
    return fromTables(table);
}

std::optional<FontOutlines> FontOutlines::fromTables(const std::function<std::string(std::string_view tag)>& table)
{
    FontOutlines font;
    if (!font.readTables(table))
        return std::nullopt;
    return font;
}

bool FontOutlines::readTables(const std::function<std::string(std::string_view tag)>& table)
{
    const std::string headBytes = table("head"), hheaBytes = table("hhea"), maxpBytes = table("maxp");
    const std::string hmtxBytes = table("hmtx"), locaBytes = table("loca"), glyfBytes = table("glyf");
    Reader head(headBytes), hhea(hheaBytes), maxp(maxpBytes), hmtx(hmtxBytes), loca(locaBytes);
    // The offsets follow the standard layouts: units per em at 18 and the loca format at 50 in
    // head; ascender, descender and full metric count at 4, 6 and 34 in hhea; glyph count at 4 in
    // maxp.
    m_unitsPerEm = int(head.u16(18));
    const bool longOffsets = head.s16(50) == 1;
    m_ascent = hhea.s16(4);
    m_descent = -hhea.s16(6);
    const unsigned metricCount = hhea.u16(34);
    const unsigned glyphCount = maxp.u16(4);
    m_family = familyOf(table("name"));
    m_cmap = unicodeMapOf(table("cmap"));
    if (head.bad() || hhea.bad() || maxp.bad() || m_unitsPerEm <= 0 || metricCount == 0 || m_cmap.empty())
        return false;
    for (unsigned g = 0; g < glyphCount; ++g)
        m_advances.push_back(int(hmtx.u16(4 * std::size_t(std::min(g, metricCount - 1)))));
    const std::string_view glyf(glyfBytes);
    for (std::size_t g = 0; g < glyphCount; ++g) {
        // Short loca entries hold half the offset. Entries g and g+1 bracket the glyph, and equal
        // ones give a blank with no contours.
        const std::size_t start = longOffsets ? loca.u32(4 * g) : 2 * std::size_t(loca.u16(2 * g));
        const std::size_t end = longOffsets ? loca.u32(4 * g + 4) : 2 * std::size_t(loca.u16(2 * g + 2));
        if (end < start || end > glyf.size())
            return false;
        m_outlines.emplace_back();
        if (!readGlyph(glyf.substr(start, end - start), m_outlines.back()))
            return false;
    }
    return !hmtx.bad() && !loca.bad() && glyphCount > 0;
}

std::uint16_t FontOutlines::glyphFor(char16_t c) const
{
    Reader map(m_cmap);
    // The segment count is stored doubled at 6. End codes start at 14, then, after a 2-byte pad,
    // come start codes, deltas and range offsets.
    const std::size_t segments = map.u16(6) / 2;
    const std::size_t starts = 16 + 2 * segments, deltas = starts + 2 * segments, ranges = deltas + 2 * segments;
    for (std::size_t s = 0; s < segments && !map.bad(); ++s) {
        // Segments are sorted by end code, so the first whose end reaches c is the only one that
        // can hold it.
        if (c > map.u16(14 + 2 * s))
            continue;
        const unsigned start = map.u16(starts + 2 * s);
        if (c < start)
            return 0;
        const unsigned delta = map.u16(deltas + 2 * s);
        const unsigned range = map.u16(ranges + 2 * s);
        // A nonzero range offset counts bytes from its own slot into the glyph array. Zero adds
        // the delta to c modulo 65536: with start 0x30 and delta 0xFFE3, c 0x35 gives 53 + 65507 =
        // 65560, which is glyph 24.
        const unsigned glyph = range == 0 ? c : map.u16(ranges + 2 * s + range + 2 * std::size_t(c - start));
        // A zero read from the glyph array means no glyph and takes no delta.
        const std::uint16_t found = glyph == 0 && range != 0 ? 0 : std::uint16_t(glyph + delta);
        return map.bad() || found >= m_outlines.size() ? 0 : found;
    }
    return 0;
}

int FontOutlines::advance(std::uint16_t glyph) const { return glyph < m_advances.size() ? m_advances[glyph] : 0; }

const std::vector<FontOutlines::Contour>& FontOutlines::outline(std::uint16_t glyph) const
{
    // An out-of-range glyph gets a shared empty list, so every result can be iterated.
    static const std::vector<Contour> none;
    return glyph < m_outlines.size() ? m_outlines[glyph] : none;
}
