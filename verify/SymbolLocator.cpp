#include "verify/SymbolLocator.h"

#include "verify/ItfDecode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace {

// A quiet zone must be 10X; a row takes a light run of 4X or more (or one
// that reaches the image's edge) as one, so that a symbol with a quiet zone
// cut short is still found and graded for it.
constexpr double kQuietRun = 4.0;
// Rows that read the same symbol: at least this many.
constexpr std::size_t kMinRows = 3;

// One row's runs of light and dark as the edges between them, to a
// fraction of a pixel where the grey level crosses the row's threshold.
struct Row {
    std::vector<double> edges;  // edges[0] = 0 and the last the row's end
    bool firstDark = false;
    int threshold = 0;

    std::size_t runs() const { return edges.size() - 1; }
    double width(std::size_t run) const { return edges[run + 1] - edges[run]; }
    bool dark(std::size_t run) const { return (run % 2 == 0) == firstDark; }
};

struct RowHit {
    int y = 0;
    double start = 0;
    double end = 0;
    double narrow = 0;
    std::string digits;
    std::vector<double> edges;  // of the symbol's elements, start to stop
    int threshold = 0;
};

Row readRow(const GreyImage& image, int y)
{
    Row row;
    const std::uint8_t* g = &image.pixels[std::size_t(y) * std::size_t(image.width)];
    const auto [low, high] = std::minmax_element(g, g + image.width);
    row.threshold = (*low + *high + 1) / 2;
    row.edges.push_back(0);
    if (*high - *low < 20) {
        row.edges.push_back(image.width);
        return row;
    }
    row.firstDark = g[0] < row.threshold;
    for (int x = 1; x < image.width; ++x) {
        if ((g[x] < row.threshold) != (g[x - 1] < row.threshold))
            row.edges.push_back(x - 0.5 + double(g[x - 1] - row.threshold) / double(g[x - 1] - g[x]));
    }
    row.edges.push_back(image.width);
    return row;
}

// Whether the light run is a quiet zone for elements of width narrow.
bool quiet(const Row& row, std::size_t run, double narrow)
{
    return run == 0 || run + 1 == row.runs() || row.width(run) >= kQuietRun * narrow;
}

// The symbol whose start is the dark run first, up to its stop; nothing
// when the runs from there are none.
std::optional<RowHit> readFrom(const Row& row, std::size_t first)
{
    if (first == 0 || first + 17 > row.runs())
        return std::nullopt;
    double start = 0;
    for (std::size_t r = first; r < first + 4; ++r)
        start += row.width(r) / 4;
    for (std::size_t r = first; r < first + 4; ++r) {
        if (row.width(r) < 0.5 * start || row.width(r) > 1.5 * start)
            return std::nullopt;
    }
    if (!quiet(row, first - 1, start))
        return std::nullopt;
    std::vector<double> widths(4);
    for (std::size_t r = 0; r < 4; ++r)
        widths[r] = row.width(first + r);
    std::size_t at = first + 4;
    while (at + 3 <= row.runs()) {
        if (widths.size() > 4 && at + 3 < row.runs()) {
            std::vector<double> whole = widths;
            for (std::size_t r = at; r < at + 3; ++r)
                whole.push_back(row.width(r));
            const ItfReading reading = ReadItf(whole);
            if (reading.decoded && quiet(row, at + 3, reading.narrow)) {
                RowHit hit;
                hit.start = row.edges[first];
                hit.end = row.edges[at + 3];
                hit.narrow = reading.narrow;
                hit.digits = reading.digits;
                hit.edges.assign(row.edges.begin() + std::ptrdiff_t(first), row.edges.begin() + std::ptrdiff_t(at + 4));
                hit.threshold = row.threshold;
                return hit;
            }
        }
        if (at + 10 > row.runs())
            break;
        std::array<double, 10> pair;
        for (std::size_t r = 0; r < 10; ++r)
            pair[r] = row.width(at + r);
        if (!ReadPair(pair))
            break;
        widths.insert(widths.end(), pair.begin(), pair.end());
        at += 10;
    }
    return std::nullopt;
}

void findInRow(const GreyImage& image, int y, std::vector<RowHit>& hits)
{
    const Row row = readRow(image, y);
    for (std::size_t r = 1; r + 17 <= row.runs(); ++r) {
        if (!row.dark(r))
            continue;
        if (std::optional<RowHit> hit = readFrom(row, r)) {
            hit->y = y;
            r += hit->edges.size() - 2;
            hits.push_back(std::move(*hit));
        }
    }
}

// Rows that read the same symbol: the same digits, with its start moving
// little from one row to the next.
std::vector<std::vector<const RowHit*>> groupRows(const std::vector<RowHit>& hits)
{
    std::vector<std::vector<const RowHit*>> groups;
    for (const RowHit& hit : hits) {
        std::vector<const RowHit*>* home = nullptr;
        for (std::vector<const RowHit*>& group : groups) {
            const RowHit& last = *group.back();
            const double rows = hit.y - last.y;
            if (last.digits == hit.digits && last.edges.size() == hit.edges.size() && rows <= 4 * hit.narrow + 2
                && std::abs(hit.start - last.start) <= 2 * hit.narrow + 0.2 * rows) {
                home = &group;
                break;
            }
        }
        if (home)
            home->push_back(&hit);
        else
            groups.push_back({&hit});
    }
    return groups;
}

// The slant of the start and stop edges down the rows (one slope for both,
// by least squares) and where they cross the row through y.
struct Edges {
    double slope = 0;
    double startAt = 0;  // at meanY
    double endAt = 0;
    double meanY = 0;
};

Edges fitEdges(const std::vector<const RowHit*>& rows)
{
    Edges edges;
    for (const RowHit* row : rows) {
        edges.meanY += (row->y + 0.5) / double(rows.size());
        edges.startAt += row->start / double(rows.size());
        edges.endAt += row->end / double(rows.size());
    }
    double sumXY = 0;
    double sumYY = 0;
    for (const RowHit* row : rows) {
        const double dy = row->y + 0.5 - edges.meanY;
        sumXY += dy * (row->start - edges.startAt) + dy * (row->end - edges.endAt);
        sumYY += 2 * dy * dy;
    }
    edges.slope = sumYY > 0 ? sumXY / sumYY : 0;
    return edges;
}

// How far the bars reach from the origin along d, one way (step -1 up, +1
// down): as long as most elements of the reference row show the same
// light or dark, over gaps (a void across the bars) up to one X.
double barEnd(const GreyImage& image, const SymbolFrame& frame, const RowHit& reference, int step)
{
    std::vector<double> centres;
    for (std::size_t e = 0; e + 1 < reference.edges.size(); ++e)
        centres.push_back(((reference.edges[e] + reference.edges[e + 1]) / 2 - reference.start) * frame.ux);
    const int gapLimit = std::max(2, int(std::lround(frame.narrow)));
    int last = 0;
    for (int t = step, gap = 0; gap <= gapLimit; t += step) {
        std::size_t same = 0;
        for (std::size_t e = 0; e < centres.size(); ++e) {
            const int x = int(std::floor(frame.x(centres[e], t)));
            const int y = int(std::floor(frame.y(centres[e], t)));
            const bool inside = x >= 0 && y >= 0 && x < image.width && y < image.height;
            same += inside && (image.at(x, y) < reference.threshold) == (e % 2 == 0);
        }
        if (same >= centres.size() * 3 / 4) {
            last = t;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return last + step * 0.5;
}

SymbolFrame frameOf(const GreyImage& image, const std::vector<const RowHit*>& rows)
{
    const Edges edges = fitEdges(rows);
    const RowHit& reference = *rows[rows.size() / 2];
    const double norm = std::hypot(1.0, edges.slope);
    SymbolFrame frame;
    frame.originY = reference.y + 0.5;
    frame.originX = edges.startAt + edges.slope * (frame.originY - edges.meanY);
    frame.ux = 1 / norm;
    frame.uy = -edges.slope / norm;
    frame.dx = edges.slope / norm;
    frame.dy = 1 / norm;
    frame.length = (edges.endAt - edges.startAt) / norm;
    for (const RowHit* row : rows)
        frame.narrow += row->narrow / norm / double(rows.size());
    frame.digits = reference.digits;
    frame.elements = int(reference.edges.size()) - 1;
    frame.top = barEnd(image, frame, reference, -1);
    frame.bottom = barEnd(image, frame, reference, +1);
    return frame;
}

}  // namespace

std::optional<SymbolFrame> LocateItf(const GreyImage& image,
    const std::function<bool(const std::string& digits)>& accepts, std::string* refused, std::size_t* refusedRows)
{
    std::vector<RowHit> hits;
    for (int y = 0; y < image.height; ++y)
        findInRow(image, y, hits);
    const std::vector<std::vector<const RowHit*>> groups = groupRows(hits);
    const std::vector<const RowHit*>* most = nullptr;
    const std::vector<const RowHit*>* mostRefused = nullptr;
    for (const std::vector<const RowHit*>& group : groups) {
        if (group.size() < kMinRows)
            continue;
        const bool taken = !accepts || accepts(group.front()->digits);
        const std::vector<const RowHit*>*& best = taken ? most : mostRefused;
        if (!best || group.size() > best->size())
            best = &group;
    }
    if (most)
        return frameOf(image, *most);
    if (mostRefused && refused)
        *refused = mostRefused->front()->digits;
    if (mostRefused && refusedRows)
        *refusedRows = mostRefused->size();
    return std::nullopt;
}
