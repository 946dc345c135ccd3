#pragma once

#include <array>
#include <string>
#include <string_view>

// US Letter label stocks and the RTF templates that lay a table cell exactly
// over each label. Plain C++: the build generates the files with it.

struct LabelSheet {
    std::string_view product;  // the stock number printed on the box
    std::string_view file;     // the template's file name
    int columns;
    int rows;
    // In twips (1/1440 inch): every figure of these stocks is a whole number of them.
    int labelWidth;
    int labelHeight;
    int leftMargin;
    int topMargin;
    int columnGap;  // horizontal pitch minus label width; rows have no gap
};

// The eight supplied stocks, in the label dialog's order (L1 to L8).
inline constexpr std::array<LabelSheet, 8> kLabelSheets = {{
    {"5167", "quenly167.rtf", 4, 20, 2520, 720, 405, 720, 450},
    {"6570", "quenly570.rtf", 4, 8, 2520, 1800, 675, 720, 270},
    {"5160", "quenly060.rtf", 3, 10, 3780, 1440, 270, 720, 180},
    {"5161", "quenly161.rtf", 2, 10, 5760, 1440, 225, 720, 270},
    {"5162", "quenly162.rtf", 2, 7, 5760, 1920, 225, 1200, 270},
    {"5197", "quenly197.rtf", 2, 6, 5760, 2160, 270, 1440, 180},
    {"5163", "quenly163.rtf", 2, 5, 5760, 2880, 225, 720, 270},
    {"5164", "quenly164.rtf", 2, 3, 5760, 4800, 225, 720, 270},
}};

// The template: one table row per label row, a cell of exact size per label
// with an empty centred paragraph to paste into, and a note to the user that
// shows on screen but does not print. marker, when given, is written into
// every label (for checking the layout).
std::string LabelTemplateRtf(const LabelSheet& sheet, std::string_view marker = {});
