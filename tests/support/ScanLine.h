#pragma once

#include <QImage>

#include <vector>

// The bars and spaces of a barcode measured along one row of pixels, for
// the tests that check what was drawn element by element. Dark is below
// 128 in a grey image.

// The widths of the bars and of the spaces between them, left to right,
// from the first bar to the last: one space fewer than bars.
struct ScanLine {
    std::vector<int> bars;
    std::vector<int> spaces;
};

// Row y of a grey image between columns left and right (exclusive).
ScanLine scanLine(const QImage& grey, int y, int left, int right);
// The whole of row y.
ScanLine scanLine(const QImage& grey, int y);

// The line without its first and last bar and the spaces inside them: an
// ITF-14 box's sides and the quiet zones they close in. Empty when nothing
// stands between the two.
ScanLine withoutSides(const ScanLine& line);

// The symbol among other marks on the line: the longest stretch, ending on
// bars, between spaces of more than five times the middle bar's width,
// which the quiet zones are and no space inside a symbol is (an ITF-14
// box's sides stand apart from it too).
ScanLine symbolOn(const ScanLine& line);
