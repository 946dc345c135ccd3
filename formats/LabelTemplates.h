#pragma once

#include "encoding/FontSelection.h"

#include <array>
#include <string>
#include <string_view>

// US Letter label stocks and the RTF templates that lay a table cell exactly
// over each label. Plain C++: the build generates the files with it.

struct LabelSheet {
    std::string_view product;  // the stock number printed on the box
    std::string_view file;  // the template's file name
    int columns;
    int rows;
    // In twips (1/1440 inch): every figure of these stocks is a whole number of them.
    int labelWidth;
    int labelHeight;
    int leftMargin;
    int topMargin;
    int columnGap;  // horizontal pitch minus label width; rows have no gap
    int cornerRadius;

    int labelsPerSheet() const { return columns * rows; }
};

// The eight supplied stocks, in the label dialog's order (L1 to L8).
inline constexpr std::array<LabelSheet, 8> kLabelSheets = {{
    {"5167", "quenly167.rtf", 4, 20, 2520, 720, 405, 720, 450, 90},
    {"6570", "quenly570.rtf", 4, 8, 2520, 1800, 675, 720, 270, 90},
    {"5160", "quenly060.rtf", 3, 10, 3780, 1440, 270, 720, 180, 90},
    {"5161", "quenly161.rtf", 2, 10, 5760, 1440, 225, 720, 270, 90},
    {"5162", "quenly162.rtf", 2, 7, 5760, 1920, 225, 1200, 270, 90},
    {"5197", "quenly197.rtf", 2, 6, 5760, 2160, 270, 1440, 180, 90},
    {"5163", "quenly163.rtf", 2, 5, 5760, 2880, 225, 720, 270, 180},
    {"5164", "quenly164.rtf", 2, 3, 5760, 4800, 225, 720, 270, 180},
}};

// The label dialog's choices by number, as the settings keep them: 1 up to
// the number of stocks for the stocks in the table's order, then this one for
// the user's own template.
inline constexpr int kCustomLabelChoice = int(kLabelSheets.size()) + 1;

// GS1's smallest narrow bar for ITF-14 (GS1 General Specifications, its
// table of ITF-14 symbol sizes), in millimetres.
inline constexpr double kItf14MinimumNarrowBar = 0.495;

// The narrow bar of a barcode set at a point size, in millimetres.
constexpr double NarrowBarMillimetres(int pointSize) { return pointSize * 25.4 / 72 / kModulesPerEm; }

// The stock with that product number, or none.
const LabelSheet* FindLabelSheet(std::string_view product);

// The label size in inches as the English label dialog shows it:
// "1.75 x 0.50", "2.625 x 1.00", "4.00 x 1.33" (two decimals unless three
// are exact).
std::string LabelSizeCaption(const LabelSheet& sheet);
// The decimals a length is shown with in inches: 3 where they are exact and
// 2 are not, 2 otherwise.
int InchDecimals(int twips);

// Where a label lies on its sheet, in twips from the page's top-left corner;
// labels count from 0 in reading order, row by row.
struct LabelBox {
    int left;
    int top;
};
LabelBox LabelPosition(const LabelSheet& sheet, int label);

// One label of a filled sheet in RTF. An empty barcode leaves the label
// empty.
struct LabelCell {
    std::u16string_view barcode;
    int pointSize = 0;
    std::u16string_view caption;  // one line
    // An empty line above the barcode that balances what hangs below its
    // bars (human-readable digits, the caption), so that the bars stand in
    // the middle of the label.
    int spaceAbove = 0;  // twips
};

// The look of the labels of a filled sheet.
struct LabelRtfStyle {
    std::string_view barcodeFamily;  // UTF-8
    int captionHalfPoints = 14;
    int captionLineTwips = 0;  // the caption's line under the barcode, its gap above included
    bool outlines = false;  // thin cell borders, for a test print on plain paper
};

// A filled sheet as RTF in pieces, so that a long list streams to its file:
// start(), then row() for every row of every sheet, then end(). Each sheet
// fills a page of its own.
class LabelSheetRtf {
public:
    LabelSheetRtf(const LabelSheet& sheet, const LabelRtfStyle& style)
        : m_sheet(sheet)
        , m_style(style)
    {
    }

    std::string start() const;
    // The next row of labels, its columns left to right; missing ones stay
    // empty.
    std::string row(const LabelCell* cells, int count) const;
    std::string end() const;

private:
    const LabelSheet& m_sheet;
    LabelRtfStyle m_style;
};

// The template: one table row per label row, a cell of exact size per label
// with an empty centred paragraph to paste into, and a note to the user that
// shows on screen but does not print. marker, when given, is written into
// every label (for checking the layout).
std::string LabelTemplateRtf(const LabelSheet& sheet, std::string_view marker = {});
