#pragma once

#include <optional>
#include <span>
#include <string>

// The reference decode of Interleaved 2 of 5 (ISO/IEC 16390) on measured
// element widths, and its decodability. Plain C++.
//
// Each pair of digits (five bars and the five spaces between them) is read
// with a threshold of its own, from its own width S: a pair is 4N + 6
// modules wide (N the wide:narrow ratio), and at GS1's target N = 2.5 the
// midpoint between a narrow and a wide element, 1.75 modules, is 7S/64.
// Scaling within the symbol (a printer that speeds up, a curved surface)
// then moves the threshold with the widths. An element wider than the
// threshold is wide; each digit needs exactly two wide elements of its five.
// The start (four narrow elements) is read with the first pair's threshold,
// the stop (wide bar, narrow space, narrow bar) with the last pair's.
//
// Decodability V is the share of the decode's margin that the worst element
// keeps. An element's margin is its distance from its pair's threshold T,
// on the right side of it; the ideal margin is half the distance between the
// pair's mean wide width W and mean narrow width N, (W - N) / 2, which is
// how far a perfect element of the pair would lie from a threshold midway
// between them:
//     V = min over every element e of (T - e) / ((W - N) / 2) for a narrow e,
//                                     (e - T) / ((W - N) / 2) for a wide e,
// taking T, W and N of the element's own pair (for the start and stop, of
// the pair next to them), and cut to 0..1. A perfect symbol at N = 2.5 has
// V = 1; at N = 2 or 3 a little less, as 7S/64 lies off the midpoint there
// (0.94 and 0.97). Both ends of the margin are the pair's own, so that
// V, like the decode, does not change when a pair is scaled.

// One pair read with its threshold: the two digits, or nothing when either
// digit is not two wide elements of five in a known pattern.
struct PairReading {
    int bars = 0;  // the digit the bars encode
    int spaces = 0;  // the digit the spaces encode
    double threshold = 0;  // T
    double idealMargin = 0;  // (W - N) / 2
    double margin = 0;  // the least margin of its elements over the ideal one
};
// widths: bar, space, bar, ... for the ten elements of the pair.
std::optional<PairReading> ReadPair(std::span<const double, 10> widths);

// The digit of five wide (true) or narrow (false) elements; -1 for none.
int DigitOfPattern(const bool wide[5]);

// The whole symbol from its first bar (the start's) to its last (the
// stop's): 4 + 10 per pair + 3 widths.
struct ItfReading {
    bool decoded = false;
    std::string digits;
    double decodability = 0;  // V, 0 to 1; 0 when not decoded
    double narrow = 0;  // the mean narrow element width (the X a reader sees)
    double wideToNarrow = 0;  // the mean wide over the mean narrow width
};
ItfReading ReadItf(std::span<const double> widths);
