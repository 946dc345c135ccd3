#include "formats/LabelTemplates.h"

#include "formats/Rtf.h"

namespace {

std::string n(long value) { return std::to_string(value); }

// Inches with two decimals, or three where those are exact (2.625).
std::string inches(int twips)
{
    const bool thousandths = InchDecimals(twips) == 3;
    const int scale = thousandths ? 1000 : 100;
    const long value = (long(twips) * scale + 720) / 1440;
    std::string fraction = n(value % scale);
    fraction.insert(0, (thousandths ? 3 : 2) - fraction.size(), '0');
    return n(value / scale) + "." + fraction;
}

// bottomMargin in twips.
std::string documentStart(const LabelSheet& sheet, std::string_view barcodeFamily, int bottomMargin)
{
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\n{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}";
    if (!barcodeFamily.empty()) {
        rtf += "{\\f1\\fnil\\fcharset0 ";
        AppendRtfText(rtf, std::u16string(barcodeFamily.begin(), barcodeFamily.end()));  // ASCII
        rtf += ";}";
    }
    return rtf
        + "}\n"
          "{\\info{\\title Strivo labels "
        + std::string(sheet.product)
        + "}}\n"
          // US Letter; the grid starts at the sheet's own margins.
          "\\paperw12240\\paperh15840\\margl"
        + n(sheet.leftMargin) + "\\margr0\\margt" + n(sheet.topMargin) + "\\margb" + n(bottomMargin) + "\n";
}

// One table row of labels; body(column) gives the RTF inside each label's
// cell after its paragraph's start.
template <typename Body>
std::string tableRow(const LabelSheet& sheet, bool outlines, Body&& body)
{
    // An exact row height (negative \trrh) that pasted content cannot stretch,
    // and no default cell padding to move a cell's edges.
    std::string rtf = "\\trowd\\trgaph0\\trleft0\\trrh-" + n(sheet.labelHeight)
        + "\\trpaddl0\\trpaddr0\\trpaddt0\\trpaddb0\\trpaddfl3\\trpaddfr3\\trpaddft3\\trpaddfb3\n";
    const std::string border = outlines ? "\\clbrdrt\\brdrs\\brdrw5\\clbrdrl\\brdrs\\brdrw5"
                                          "\\clbrdrb\\brdrs\\brdrw5\\clbrdrr\\brdrs\\brdrw5"
                                        : "";
    int right = 0;
    for (int column = 0; column < sheet.columns; ++column) {
        right += sheet.labelWidth;
        rtf += border + "\\clvertalc\\cellx" + n(right) + "\n";
        if (column + 1 < sheet.columns) {
            right += sheet.columnGap;  // the gap between labels is a cell of its own
            rtf += "\\cellx" + n(right) + "\n";
        }
    }
    for (int column = 0; column < sheet.columns; ++column) {
        rtf += "\\pard\\intbl\\qc\\li72\\ri72";
        rtf += body(column) + "\\cell\n";
        if (column + 1 < sheet.columns)
            rtf += "\\pard\\intbl\\cell\n";
    }
    return rtf + "\\row\n";
}

// A 1 pt paragraph after the grid: a full-height grid would otherwise push
// the document's last paragraph onto a blank second page.
constexpr std::string_view kDocumentEnd = "\\pard\\plain\\fs2\\sl-20\\slmult0\\par\n}\n";

}  // namespace

const LabelSheet* FindLabelSheet(std::string_view product)
{
    for (const LabelSheet& sheet : kLabelSheets) {
        if (sheet.product == product)
            return &sheet;
    }
    return nullptr;
}

int InchDecimals(int twips) { return twips * 1000 % 1440 == 0 && twips * 100 % 1440 != 0 ? 3 : 2; }

std::string LabelSizeCaption(const LabelSheet& sheet)
{
    return inches(sheet.labelWidth) + " x " + inches(sheet.labelHeight);
}

LabelBox LabelPosition(const LabelSheet& sheet, int label)
{
    const int row = label / sheet.columns;
    const int column = label % sheet.columns;
    return {
        sheet.leftMargin + column * (sheet.labelWidth + sheet.columnGap), sheet.topMargin + row * sheet.labelHeight};
}

std::string LabelSheetRtf::start() const
{
    // The bottom margin leaves room for a sheet's rows and the last 1 pt
    // paragraph but not for another row: the table of many sheets runs on
    // to the next page exactly where a sheet ends.
    const int bottom = 15840 - m_sheet.topMargin - m_sheet.rows * m_sheet.labelHeight - 20;
    return documentStart(m_sheet, m_style.barcodeFamily, bottom);
}

std::string LabelSheetRtf::row(const LabelCell* cells, int count) const
{
    const std::string captionLine = "\\sl-" + n(m_style.captionLineTwips) + "\\slmult0";
    return tableRow(m_sheet, m_style.outlines, [&](int column) {
        if (column >= count || cells[column].barcode.empty())
            return std::string("\\f0\\fs20 ");
        const LabelCell& cell = cells[column];
        std::string body;
        const bool caption = !cell.caption.empty();
        if (cell.spaceAbove > 0)
            body += "\\sl-" + n(cell.spaceAbove) + "\\slmult0\\f0\\fs2\\par\\pard\\intbl\\qc\\li72\\ri72";
        body += "{\\f1\\fs" + n(2L * cell.pointSize) + std::string(kRtfNoProofing) + " ";
        AppendRtfText(body, cell.barcode);
        body += "}";
        if (caption) {
            body +=
                "\\par\\pard\\intbl\\qc\\li72\\ri72" + captionLine + "\\f0\\fs" + n(m_style.captionHalfPoints) + " ";
            AppendRtfText(body, cell.caption);
        }
        return body;
    });
}

std::string LabelSheetRtf::end() const { return std::string(kDocumentEnd); }

std::string LabelTemplateRtf(const LabelSheet& sheet, std::string_view marker)
{
    std::string rtf = documentStart(sheet, {}, 0);
    for (int row = 0; row < sheet.rows; ++row) {
        rtf += tableRow(sheet, false, [&](int column) {
            std::string body = "\\f0\\fs20 ";
            if (row == 0 && column == 0) {
                // A comment, which word processors show beside the page and do not print.
                body += "{\\*\\atnid S}{\\*\\atnauthor Strivo}\\chatn{\\*\\annotation\\pard\\plain\\f0\\fs20 "
                        "Paste your bar code into each label: click in a label and press Ctrl+V "
                        "(Edit, Paste). Then print this page on label sheet "
                    + std::string(sheet.product) + ".}";
            }
            return body + std::string(marker);
        });
    }
    return rtf + std::string(kDocumentEnd);
}
