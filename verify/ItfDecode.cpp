/*
 * Decodes Interleaved 2 of 5 from element widths and scores how close the decode came to failing.
 * ReadItf checks the width count, reads each ten-width pair with ReadPair and its own threshold,
 * then scores the start and stop against the neighbouring pair. The least margin over every
 * element gives decodability, and running sums of narrow and wide widths give the mean X and the
 * ratio.
 */
#include "verify/ItfDecode.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// ISO/IEC 16390: 1 is wide, 0 narrow, for the digits 0 to 9.
constexpr const char* kPatterns[] = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};

// Running totals and counts of narrow and wide widths, kept so their means can be taken.
struct Sums {
    double narrow = 0;
    int narrowCount = 0;
    double wide = 0;
    int wideCount = 0;

    void add(double width, bool isWide)
    {
        (isWide ? wide : narrow) += width;
        ++(isWide ? wideCount : narrowCount);
    }
};

// The margin of an element read as narrow (or wide) against a pair's reading.
double marginOf(double width, bool wide, const PairReading& pair)
{
    // Positive on the right side of the threshold, negative on the wrong side; with threshold 1.75
    // and ideal margin 0.75, a wide 2.5 gives 1.0.
    return (wide ? width - pair.threshold : pair.threshold - width) / pair.idealMargin;
}

}  // namespace

int DigitOfPattern(const bool wide[5])
{
    for (int digit = 0; digit < 10; ++digit) {
        bool same = true;
        for (int i = 0; i < 5 && same; ++i)
            same = wide[i] == (kPatterns[digit][i] == '1');
        if (same)
            return digit;
    }
    return -1;
}

std::optional<PairReading> ReadPair(std::span<const double, 10> widths)
{
    double sum = 0;
    for (const double w : widths)
        sum += w;
    PairReading reading;
    // A perfect pair at X = 1 and N = 2.5 is 16 wide, giving a threshold of 7 * 16 / 64 = 1.75.
    reading.threshold = 7.0 * sum / 64.0;
    bool wide[10];
    Sums sums;
    for (int i = 0; i < 10; ++i) {
        wide[i] = widths[i] > reading.threshold;
        sums.add(widths[i], wide[i]);
    }
    // Bars and spaces interleave: the first digit in the bars, the second in the spaces.
    bool barWide[5];
    bool spaceWide[5];
    for (int k = 0; k < 5; ++k) {
        barWide[k] = wide[2 * k];
        spaceWide[k] = wide[2 * k + 1];
    }
    reading.bars = DigitOfPattern(barWide);
    reading.spaces = DigitOfPattern(spaceWide);
    if (reading.bars < 0 || reading.spaces < 0)
        return std::nullopt;
    // Once both digits match, each has two wide and three narrow elements, so neither count is
    // zero here.
    reading.idealMargin = (sums.wide / sums.wideCount - sums.narrow / sums.narrowCount) / 2;
    if (reading.idealMargin <= 0)
        return std::nullopt;
    reading.margin = std::numeric_limits<double>::max();
    for (int i = 0; i < 10; ++i)
        reading.margin = std::min(reading.margin, marginOf(widths[i], wide[i], reading));
    return reading;
}

ItfReading ReadItf(std::span<const double> widths)
{
    ItfReading result;
    const std::size_t n = widths.size();
    // One pair needs 4 + 10 + 3 = 17 widths, two pairs 27, and so on.
    if (n < 17 || (n - 7) % 10 != 0)
        return result;
    std::vector<PairReading> pairs;
    // The loop stops before the stop's three widths; for 27 widths it reads pairs at 4 and 14.
    for (std::size_t at = 4; at + 3 < n; at += 10) {
        const std::optional<PairReading> pair = ReadPair(widths.subspan(at).first<10>());
        if (!pair)
            return result;
        pairs.push_back(*pair);
    }
    Sums sums;
    // Starting at 1.0 keeps V at most 1 however wide the margins are.
    double v = 1.0;
    const auto take = [&](double width, bool wide, const PairReading& pair) {
        v = std::min(v, marginOf(width, wide, pair));
        sums.add(width, wide);
    };
    for (std::size_t i = 0; i < 4; ++i)
        take(widths[i], false, pairs.front());
    for (std::size_t p = 0; p < pairs.size(); ++p) {
        result.digits += char('0' + pairs[p].bars);
        result.digits += char('0' + pairs[p].spaces);
        v = std::min(v, pairs[p].margin);
        for (std::size_t i = 0; i < 10; ++i) {
            const double w = widths[4 + 10 * p + i];
            // These margins are already in pairs[p].margin, so only the sums are taken here.
            sums.add(w, w > pairs[p].threshold);
        }
    }
    take(widths[n - 3], true, pairs.back());
    take(widths[n - 2], false, pairs.back());
    take(widths[n - 1], false, pairs.back());
    // The start and stop read against their neighbour: a wide start element
    // or a narrow stop bar is no Interleaved 2 of 5 symbol.
    if (v <= 0)
        return result;
    result.decoded = true;
    result.decodability = std::min(v, 1.0);
    result.narrow = sums.narrow / sums.narrowCount;
    result.wideToNarrow = (sums.wide / sums.wideCount) / result.narrow;
    return result;
}
