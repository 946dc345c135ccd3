#include "verify/ScanProfile.h"

#include "verify/Grades.h"
#include "verify/ItfDecode.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A run of samples on one side of GT, and its edges where the profile
// crosses GT, found between two samples by straight-line interpolation.
struct Segment {
    std::size_t first = 0;
    std::size_t last = 0;
    bool dark = false;
    double from = 0;
    double to = 0;
};

std::vector<Segment> segmentsOf(const Profile& p, double gt, std::size_t lo, std::size_t hi)
{
    const std::vector<double>& r = p.reflectance;
    std::vector<Segment> segments {{lo, lo, r[lo] < gt, p.s(lo), p.s(lo)}};
    for (std::size_t i = lo + 1; i <= hi; ++i) {
        if ((r[i] < gt) == segments.back().dark) {
            segments.back().last = i;
            continue;
        }
        const double edge = p.s(i - 1) + p.step * (r[i - 1] - gt) / (r[i - 1] - r[i]);
        segments.back().to = edge;
        segments.push_back({i, i, r[i] < gt, edge, edge});
    }
    segments.back().to = p.s(hi);
    return segments;
}

// The sample index nearest s, within the profile.
std::size_t indexAt(const Profile& p, double s)
{
    const double i = std::round((s - p.s0) / p.step);
    return std::size_t(std::clamp(i, 0.0, double(p.reflectance.size() - 1)));
}

struct Extremes {
    double low = 100;
    double high = 0;
};

Extremes extremesOf(const std::vector<double>& r, std::size_t first, std::size_t last)
{
    Extremes e;
    for (std::size_t i = first; i <= last; ++i) {
        e.low = std::min(e.low, r[i]);
        e.high = std::max(e.high, r[i]);
    }
    return e;
}

// The symbol's bars among the segments: the dark one whose leading edge is
// nearest the start the rows found, and the one whose trailing edge is
// nearest the stop, each within 3X; nothing when either is missing.
struct Found {
    std::size_t first;
    std::size_t last;
};

std::optional<Found> findSymbol(const std::vector<Segment>& segments, const Expected& expected)
{
    std::optional<std::size_t> first;
    std::optional<std::size_t> last;
    double bestFirst = 3 * expected.narrow;
    double bestLast = 3 * expected.narrow;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if (!segments[k].dark)
            continue;
        if (std::abs(segments[k].from) <= bestFirst) {
            bestFirst = std::abs(segments[k].from);
            first = k;
        }
        if (std::abs(segments[k].to - expected.length) <= bestLast) {
            bestLast = std::abs(segments[k].to - expected.length);
            last = k;
        }
    }
    if (!first || !last || *last <= *first)
        return std::nullopt;
    return Found {*first, *last};
}

ItfReading readSymbol(const std::vector<Segment>& segments, const Found& found)
{
    std::vector<double> widths;
    for (std::size_t k = found.first; k <= found.last; ++k)
        widths.push_back(segments[k].to - segments[k].from);
    return ReadItf(widths);
}

}  // namespace

namespace {

// The element's reflectance non-uniformity over samples [first, last]: for
// a bar, its highest peak above its lowest valley; for a space, its highest
// peak above its lowest valley turned over (the valleys inside it). A peak
// is a sample that rises above the lowest sample on each side of it within
// the element by more than noise: the image's grain on an edge's slope
// is no peak.
double nonUniformity(const std::vector<double>& r, std::size_t first, std::size_t last, bool dark, double noise)
{
    if (last < first + 2)
        return 0;
    const double sign = dark ? 1 : -1;
    const std::size_t n = last - first + 1;
    std::vector<double> after(n, HUGE_VAL);  // the lowest after each sample
    for (std::size_t i = n - 1; i-- > 0;)
        after[i] = std::min(after[i + 1], sign * r[first + i + 1]);
    double before = sign * r[first];
    double lowest = std::min(before, after[0]);
    double peak = -HUGE_VAL;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double v = sign * r[first + i];
        if (v - before > noise && v - after[i] > noise)
            peak = std::max(peak, v);
        before = std::min(before, v);
    }
    return peak > lowest ? peak - lowest : 0;
}

// GT from Rmin and Rmax over the window, the elements it gives, and the
// symbol read from them.
struct Reading {
    std::size_t lo = 0;
    std::size_t hi = 0;
    Extremes extremes;
    std::vector<Segment> segments;
    std::optional<Found> found;
    ItfReading itf;
};

Reading readWindow(const Profile& p, const Expected& expected, double from, double to)
{
    Reading reading;
    reading.lo = indexAt(p, from);
    reading.hi = indexAt(p, to);
    reading.extremes = extremesOf(p.reflectance, reading.lo, reading.hi);
    const double gt = (reading.extremes.low + reading.extremes.high) / 2;
    reading.segments = segmentsOf(p, gt, 0, p.reflectance.size() - 1);
    reading.found = findSymbol(reading.segments, expected);
    if (reading.found)
        reading.itf = readSymbol(reading.segments, *reading.found);
    return reading;
}

// The quiet zones in X: from the symbol's first and last bar to the nearest
// other dark element, or to the end of the profile.
void measureQuietZones(const Profile& p, const Reading& reading, double narrow, ScanGrade& g)
{
    const std::vector<Segment>& segments = reading.segments;
    double left = p.s(0);
    for (std::size_t k = 0; k < reading.found->first; ++k) {
        if (segments[k].dark)
            left = segments[k].to;
    }
    double right = p.s(p.reflectance.size() - 1);
    for (std::size_t k = segments.size(); k-- > reading.found->last + 1;) {
        if (segments[k].dark)
            right = segments[k].from;
    }
    g.quietLeft = (segments[reading.found->first].from - left) / narrow;
    g.quietRight = (right - segments[reading.found->last].to) / narrow;
}

// ECmin and ERNmax over the elements inside the window, the quiet zones
// (taken as spaces) included.
void measureElements(const Profile& p, const Reading& reading, ScanGrade& g)
{
    const std::vector<double>& r = p.reflectance;
    const double noise = 0.01 * g.symbolContrast;
    std::optional<double> previous;  // the extreme of the element before
    bool previousDark = false;
    g.minEdgeContrast = g.symbolContrast;
    double ern = 0;
    for (const Segment& segment : reading.segments) {
        const std::size_t first = std::max(segment.first, reading.lo);
        const std::size_t last = std::min(segment.last, reading.hi);
        if (first > last)
            continue;
        const Extremes e = extremesOf(r, first, last);
        const double extreme = segment.dark ? e.low : e.high;
        if (previous && previousDark != segment.dark)
            g.minEdgeContrast = std::min(g.minEdgeContrast, std::abs(extreme - *previous));
        previous = extreme;
        previousDark = segment.dark;
        ern = std::max(ern, nonUniformity(r, first, last, segment.dark, noise));
    }
    g.defects = g.symbolContrast > 0 ? 100 * ern / g.symbolContrast : 0;
    g.modulation = g.symbolContrast > 0 ? 100 * g.minEdgeContrast / g.symbolContrast : 0;
}

void gradeParameters(ScanGrade& g)
{
    g.symbolContrastGrade = GradeSymbolContrast(g.symbolContrast);
    g.minReflectanceGrade = PassGrade(g.minReflectance <= 0.5 * g.maxReflectance);
    g.minEdgeContrastGrade = PassGrade(g.minEdgeContrast >= 15);
    g.modulationGrade = GradeModulation(g.modulation);
    g.defectsGrade = GradeDefects(g.defects);
    g.decodabilityGrade = g.decoded ? GradeDecodability(g.decodability) : 0;
    g.decodeGrade = PassGrade(g.decoded);
    g.quietZoneGrade = PassGrade(g.quietLeft >= kQuietZone - 1e-6 && g.quietRight >= kQuietZone - 1e-6);
    g.grade = 4.0;
    for (const ParameterGrade& parameter : ParameterGrades(g)) {
        if (parameter.grade < g.grade) {
            g.grade = parameter.grade;
            g.lowest = parameter.name;
        }
    }
}

}  // namespace

std::array<ParameterGrade, 8> ParameterGrades(const ScanGrade& g)
{
    return {{
        {"decode", g.decodeGrade},
        {"symbol contrast", g.symbolContrastGrade},
        {"minimum reflectance", g.minReflectanceGrade},
        {"minimum edge contrast", g.minEdgeContrastGrade},
        {"modulation", g.modulationGrade},
        {"defects", g.defectsGrade},
        {"decodability", g.decodabilityGrade},
        {"quiet zone", g.quietZoneGrade},
    }};
}

ScanGrade GradeProfile(const Profile& profile, const Expected& expected)
{
    ScanGrade g;
    if (profile.reflectance.size() < 2)
        return g;
    Reading reading =
        readWindow(profile, expected, -kQuietZone * expected.narrow, expected.length + kQuietZone * expected.narrow);
    // Once the symbol is read, the window is 10 of its own X past its ends.
    if (reading.found) {
        const double narrow = reading.itf.decoded ? reading.itf.narrow : expected.narrow;
        reading = readWindow(profile, expected, reading.segments[reading.found->first].from - kQuietZone * narrow,
            reading.segments[reading.found->last].to + kQuietZone * narrow);
    }
    g.minReflectance = reading.extremes.low;
    g.maxReflectance = reading.extremes.high;
    g.symbolContrast = g.maxReflectance - g.minReflectance;
    measureElements(profile, reading, g);
    if (reading.found) {
        g.decoded = reading.itf.decoded && reading.itf.digits == expected.digits;
        g.digits = reading.itf.digits;
        g.narrow = reading.itf.decoded ? reading.itf.narrow : expected.narrow;
        g.wideToNarrow = reading.itf.wideToNarrow;
        g.decodability = g.decoded ? 100 * reading.itf.decodability : 0;
        measureQuietZones(profile, reading, g.narrow, g);
    }
    gradeParameters(g);
    return g;
}
