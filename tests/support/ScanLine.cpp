/*
 * Measures a barcode along one row of an 8-bit grey image: scanLine splits the row into
 * alternating dark and light runs between the first and last bar, and withoutSides and symbolOn
 * trim such a line down to the elements a test checks.
 */
#include "ScanLine.h"

#include <algorithm>

ScanLine scanLine(const QImage& grey, int y, int left, int right)
{
    ScanLine line;
    const uchar* row = grey.constScanLine(y);
    // Leading light pixels are skipped, so bars[0] is the first dark run.
    int x = left;
    while (x < right && row[x] >= 128)
        ++x;
    while (x < right) {
        const bool bar = row[x] < 128;
        const int start = x;
        while (x < right && (row[x] < 128) == bar)
            ++x;
        if (!bar && x == right)
            break;  // the margin after the last bar
        (bar ? line.bars : line.spaces).push_back(x - start);
    }
    return line;
}

ScanLine scanLine(const QImage& grey, int y) { return scanLine(grey, y, 0, grey.width()); }

ScanLine withoutSides(const ScanLine& line)
{
    if (line.bars.size() < 3)
        return {};
    return {{line.bars.begin() + 1, line.bars.end() - 1}, {line.spaces.begin() + 1, line.spaces.end() - 1}};
}

ScanLine symbolOn(const ScanLine& line)
{
    if (line.bars.empty())
        return {};
    std::vector<int> sorted = line.bars;
    std::nth_element(sorted.begin(), sorted.begin() + std::ptrdiff_t(sorted.size() / 2), sorted.end());
    // The gap is five times the median bar; e.g. bars {1,2,2,2} with spaces {20,1,1} give median 2
    // and gap 10, so the 20 starts a new stretch at bar 1, and bars {2,2,2} with spaces {1,1} come
    // back.
    const int gap = 5 * sorted[sorted.size() / 2];
    // Stretches of bars [first, last] whose spaces between are all at most gap.
    std::size_t bestFirst = 0, bestLast = 0, first = 0;
    for (std::size_t i = 0; i < line.bars.size(); ++i) {
        if (i > 0 && line.spaces[i - 1] > gap)
            first = i;
        // With strict greater, the leftmost of equally long stretches wins.
        if (i - first > bestLast - bestFirst) {
            bestFirst = first;
            bestLast = i;
        }
    }
    return {{line.bars.begin() + std::ptrdiff_t(bestFirst), line.bars.begin() + std::ptrdiff_t(bestLast) + 1},
        {line.spaces.begin() + std::ptrdiff_t(bestFirst), line.spaces.begin() + std::ptrdiff_t(bestLast)}};
}
