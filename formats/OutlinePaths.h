#pragma once

#include "formats/FontOutlines.h"

#include <string>
#include <vector>

// Glyph outlines as the path text of SVG, PostScript and PDF files. Plain
// C++, for strivo-encode's own vector files.

// Coordinates are kept in whole thousandths of the file's unit (of a point,
// a third of a micrometre): exact enough for any printer, short, and free of
// drift when a path is written relative to its previous point.
long long Thousandths(double units);
// "12.5", "-3", "0.125": the thousandths as a decimal number, no trailing zeros.
void AppendThousandths(std::string& out, long long value);
// SVG counts in thousandths of its unit (its viewBox), in whole numbers.
void AppendWhole(std::string& out, long long value);
void AppendWholePair(std::string& out, long long x, long long y);
void AppendPair(std::string& out, long long x, long long y);  // thousandths, as decimals

// A point in whole thousandths, y down.
struct PathPoint {
    long long x;
    long long y;
};

// A point of an outline in font units, y up.
struct UnitPoint {
    double x;
    double y;
};

// One element of a glyph's outline in font units: a move ('M') or line ('L')
// to a point, or a quadratic curve ('Q') through a control to a point.
struct PathStep {
    char type;
    UnitPoint control;
    UnitPoint to;
};

// TrueType contours as moves, lines and curves: two controls in a row have
// an on-curve point between them, and each contour closes where it began.
std::vector<PathStep> PathStepsOf(const std::vector<FontOutlines::Contour>& contours);

// In thousandths of the file's unit, scale of them to a font unit; y down.
PathPoint ScaledPoint(UnitPoint p, double scale);

// SVG after the first move, relative to it.
std::string SvgPathTail(const std::vector<PathStep>& steps, double scale);

// PostScript and PDF share m, l, c and h (the EPS defines them); y up.
std::string PostfixPath(const std::vector<PathStep>& steps, double scale);
