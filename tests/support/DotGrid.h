#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <set>
#include <string>
#include <vector>

// Files made for a printer's dot grid, rasterised as its raster filter does
// it and measured, for the tests of everything drawn with --dpi.

enum class Rasteriser { Ghostscript, Poppler };
const char* nameOf(Rasteriser by);

// The pages of a PDF or EPS file in grey at dpi, without smoothing of
// graphics or text, as a printer's raster filter makes them; none when the
// program fails.
std::vector<QImage> rasterise(const QString& file, Rasteriser by, int dpi);

// The widths a barcode's elements are planned at, in dots.
struct PlannedDots {
    int narrow;
    int wide;
    int reduction;  // taken from every bar, given to every space
};
// Worked out afresh: the nominal narrow element, 1/17 em (the fonts'
// module), rounded to whole dots and never under two; the wide one the
// fonts' 2.5 times it, rounded, within GS1's 2.25 to 3.0.
PlannedDots plannedDots(int points, int dpi, int reduction);

// The widths of the bars and of the spaces between them, on every scan line
// through the bars of the code in a region.
struct ElementWidths {
    std::set<int> bars;
    std::set<int> spaces;
    int lines = 0;
};
ElementWidths measureElements(const QImage& grey, const QRect& region);

// Empty when the widths are those of one of the plans; else what they are.
std::string checkElementWidths(const ElementWidths& widths, const std::vector<PlannedDots>& plans);

// Empty when both ZXing and zbar read the digits in the region.
std::string checkReaders(const QImage& grey, const QRect& region, const std::string& digits);

// The plans the command told on standard error for each size ("at 203 dpi,
// 16 points: narrow 3 dots ..."), worked out afresh; what does not match
// them is added to problem.
std::vector<PlannedDots> toldDotPlans(const QString& err, int dpi, int reduction, std::string& problem);
