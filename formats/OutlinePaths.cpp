#include "formats/OutlinePaths.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

UnitPoint midpoint(UnitPoint a, UnitPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

}  // namespace

long long Thousandths(double units) { return std::llround(units * 1000); }

void AppendThousandths(std::string& out, long long value)
{
    if (value < 0) {
        out += '-';
        value = -value;
    }
    char buffer[32];
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value / 1000).ptr;
    if (int fraction = int(value % 1000); fraction != 0) {
        *end++ = '.';
        for (int unit = 100; fraction != 0; unit /= 10) {
            *end++ = char('0' + fraction / unit);
            fraction %= unit;
        }
    }
    out.append(buffer, end);
}

void AppendWhole(std::string& out, long long value)
{
    char buffer[32];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendWholePair(std::string& out, long long x, long long y)
{
    AppendWhole(out, x);
    out += ' ';
    AppendWhole(out, y);
}

void AppendPair(std::string& out, long long x, long long y)
{
    AppendThousandths(out, x);
    out += ' ';
    AppendThousandths(out, y);
}

std::vector<PathStep> PathStepsOf(const std::vector<FontOutlines::Contour>& contours)
{
    std::vector<PathStep> steps;
    for (const FontOutlines::Contour& contour : contours) {
        const std::size_t n = contour.size();
        if (n < 2)
            continue;  // a lone point draws nothing
        const auto at = [&](std::size_t i) { return UnitPoint {double(contour[i].x), double(contour[i].y)}; };
        // Begin on the curve: at the first point, else the last, else between the two.
        std::size_t first = 0, last = n;
        UnitPoint start = midpoint(at(n - 1), at(0));
        if (contour[0].onCurve) {
            start = at(0);
            first = 1;
        } else if (contour[n - 1].onCurve) {
            start = at(n - 1);
            last = n - 1;
        }
        steps.push_back({'M', {}, start});
        std::optional<UnitPoint> control;
        const auto reach = [&](UnitPoint to) {
            steps.push_back({control ? 'Q' : 'L', control.value_or(to), to});
            control.reset();
        };
        for (std::size_t i = first; i < last; ++i) {
            if (contour[i].onCurve) {
                reach(at(i));
                continue;
            }
            if (control)
                reach(midpoint(*control, at(i)));
            control = at(i);
        }
        reach(start);
    }
    return steps;
}

PathPoint ScaledPoint(UnitPoint p, double scale) { return {Thousandths(p.x * scale), Thousandths(-p.y * scale)}; }

// SVG after the first move: relative steps, h and v where they do, t where a
// curve's control mirrors the last one (as TrueType's implied points make
// it), and no line back to where Z returns anyway.
std::string SvgPathTail(const std::vector<PathStep>& steps, double scale)
{
    std::string out;
    PathPoint start {}, current {};
    // The last control as a reader of the file has it, where the last step was a curve.
    PathPoint lastControl {};
    bool afterCurve = false;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const PathStep& s = steps[i];
        const PathPoint to = ScaledPoint(s.to, scale);
        if (s.type == 'M') {
            if (i > 0) {
                out += "Zm";
                AppendWholePair(out, to.x - start.x, to.y - start.y);
            }
            start = current = to;
            afterCurve = false;
            continue;
        }
        if (s.type == 'Q') {
            const PathPoint control = ScaledPoint(s.control, scale);
            const PathPoint mirrored {2 * current.x - lastControl.x, 2 * current.y - lastControl.y};
            // The mirror is taken from what the file says, so that the
            // control stays within a thousandth along a run of t.
            if (afterCurve && std::llabs(mirrored.x - control.x) <= 1 && std::llabs(mirrored.y - control.y) <= 1) {
                out += 't';
                lastControl = mirrored;
            } else {
                out += 'q';
                AppendWholePair(out, control.x - current.x, control.y - current.y);
                out += ' ';
                lastControl = control;
            }
            afterCurve = true;
            AppendWholePair(out, to.x - current.x, to.y - current.y);
            current = to;
            continue;
        }
        afterCurve = false;
        const bool closes = i + 1 == steps.size() || steps[i + 1].type == 'M';
        if (closes && to.x == start.x && to.y == start.y)
            continue;
        if (to.y == current.y) {
            out += 'h';
            AppendWhole(out, to.x - current.x);
        } else if (to.x == current.x) {
            out += 'v';
            AppendWhole(out, to.y - current.y);
        } else {
            out += 'l';
            AppendWholePair(out, to.x - current.x, to.y - current.y);
        }
        current = to;
    }
    if (!steps.empty())
        out += 'Z';
    return out;
}

// PostScript and PDF share m, l, c and h (the EPS defines them); y up. They
// have no quadratic curves: each becomes the cubic that draws the same.
std::string PostfixPath(const std::vector<PathStep>& steps, double scale)
{
    std::string out;
    UnitPoint current {};
    const auto append = [&](UnitPoint p) {
        const PathPoint q = ScaledPoint(p, scale);
        AppendPair(out, q.x, -q.y);
        out += ' ';
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const PathStep& s = steps[i];
        if (s.type == 'M' && i > 0)
            out += "h\n";
        if (s.type == 'Q') {
            append({current.x + (s.control.x - current.x) * 2 / 3, current.y + (s.control.y - current.y) * 2 / 3});
            append({s.to.x + (s.control.x - s.to.x) * 2 / 3, s.to.y + (s.control.y - s.to.y) * 2 / 3});
        }
        append(s.to);
        out += s.type == 'M' ? "m\n" : s.type == 'L' ? "l\n" : "c\n";
        current = s.to;
    }
    if (!steps.empty())
        out += "h\n";
    return out;
}
