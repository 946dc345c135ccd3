#include "output/LabelTemplates.h"

std::string LabelTemplateRtf(const LabelSheet& sheet, std::string_view marker)
{
    const auto n = [](int value) { return std::to_string(value); };
    std::string rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
        "{\\info{\\title Strivo labels " + std::string(sheet.product) + "}}\n"
        // US Letter; the grid starts at the sheet's own margins.
        "\\paperw12240\\paperh15840\\margl" + n(sheet.leftMargin) + "\\margr0\\margt" +
        n(sheet.topMargin) + "\\margb0\n";

    for (int row = 0; row < sheet.rows; ++row) {
        // An exact row height (negative \trrh) that pasted content cannot stretch,
        // and no default cell padding to move a cell's edges.
        rtf += "\\trowd\\trgaph0\\trleft0\\trrh-" + n(sheet.labelHeight) +
               "\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3\n";
        int right = 0;
        for (int column = 0; column < sheet.columns; ++column) {
            right += sheet.labelWidth;
            rtf += "\\clvertalc\\cellx" + n(right) + "\n";
            if (column + 1 < sheet.columns) {
                right += sheet.columnGap;  // the gap between labels is a cell of its own
                rtf += "\\cellx" + n(right) + "\n";
            }
        }
        for (int column = 0; column < sheet.columns; ++column) {
            rtf += "\\pard\\intbl\\qc\\li72\\ri72\\f0\\fs20 ";
            if (row == 0 && column == 0) {
                // A comment, which word processors show beside the page and do not print.
                rtf += "{\\*\\atnid S}{\\*\\atnauthor Strivo}\\chatn{\\*\\annotation\\pard\\plain\\f0\\fs20 "
                       "Paste your bar code into each label: click in a label and press Ctrl+V "
                       "(Edit, Paste). Then print this page on label sheet " +
                       std::string(sheet.product) + ".}";
            }
            rtf += std::string(marker) + "\\cell\n";
            if (column + 1 < sheet.columns)
                rtf += "\\pard\\intbl\\cell\n";
        }
        rtf += "\\row\n";
    }
    // A 1 pt paragraph after the grid: a full-height grid would otherwise push
    // the document's last paragraph onto a blank second page.
    rtf += "\\pard\\plain\\fs2\\sl-20\\slmult0\\par\n}\n";
    return rtf;
}
