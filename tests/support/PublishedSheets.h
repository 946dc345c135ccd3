#pragma once

// The label sheets as the label makers publish them, in inches, kept apart
// from the program's own sheet table so that the tests judge it: left and
// top margin, horizontal and vertical pitch, label size.
struct PublishedSheet {
    const char* product;
    const char* file;  // the supplied template
    int columns, rows;
    double left, top, hPitch, vPitch, width, height;

    // The middle of a label (from 0, row by row), in inches from the page's corner.
    double centreX(int label) const
    {
        const int column = label % columns;
        return left + column * hPitch + width / 2;
    }
    double centreY(int label) const
    {
        const int row = label / columns;
        return top + row * vPitch + height / 2;
    }
};

inline constexpr PublishedSheet kPublishedSheets[] = {
    {"5167", "quenly167.rtf", 4, 20, 0.28125, 0.5, 2.0625, 0.5, 1.75, 0.5},
    {"6570", "quenly570.rtf", 4, 8, 0.46875, 0.5, 1.9375, 1.25, 1.75, 1.25},
    {"5160", "quenly060.rtf", 3, 10, 0.1875, 0.5, 2.75, 1.0, 2.625, 1.0},
    {"5161", "quenly161.rtf", 2, 10, 0.15625, 0.5, 4.1875, 1.0, 4.0, 1.0},
    {"5162", "quenly162.rtf", 2, 7, 0.15625, 5.0 / 6, 4.1875, 4.0 / 3, 4.0, 4.0 / 3},
    {"5197", "quenly197.rtf", 2, 6, 0.1875, 1.0, 4.125, 1.5, 4.0, 1.5},
    {"5163", "quenly163.rtf", 2, 5, 0.15625, 0.5, 4.1875, 2.0, 4.0, 2.0},
    {"5164", "quenly164.rtf", 2, 3, 0.15625, 0.5, 4.1875, 10.0 / 3, 4.0, 10.0 / 3},
};
