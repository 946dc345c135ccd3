#pragma once

#include "formats/LabelTemplates.h"

#include <QFont>
#include <QRawFont>
#include <QString>

#include <memory>
#include <optional>

class DotBarcodePainter;
class QPainter;

// Sheets of labels filled from a list, one barcode per label, as PDF or RTF.

// The caption under a barcode: a small plain face.
inline constexpr int kCaptionPoints = 5;

// A barcode family and the caption face measured for fitting barcodes into
// labels. The barcode fonts' text cell is exactly their ink, quiet zones and
// human-readable digits included, so a string's advance (with the bearer
// bars' small overhang at its ends) and the font's ascent and descent are
// what must fit. The bars (with their bearers) stand
// in the middle of the label; the digits and the caption hang below them.
// The family is measured from the program's own font file, whatever the
// desktop offers under its name: a stand-in face would fit other sizes.
class LabelFitter {
public:
    explicit LabelFitter(const QString& family);

    const QString& family() const { return m_family; }
    // The barcode's text cell at a point size, in points.
    double barcodeWidth(const QString& barcode, int points) const;
    double barcodeAscent(int points) const { return points * m_ascent; }
    double barcodeDescent(int points) const { return points * m_descent; }
    // How far the middle of the bars lies above the baseline.
    double barsMiddle(int points) const { return points * m_barsMiddle; }
    // What reaches below the middle of the bars more than above it: the
    // room to leave above the text cell for the bars to stand in the middle.
    double spaceAbove(bool captioned, int points) const;

    // The caption's line (with the gap above it) and its width, in points.
    double captionLine() const { return m_captionLine; }
    double captionWidth(const QString& caption) const;
    double captionAscent() const { return m_captionAscent; }

    // The largest whole point size at which the barcode, in the middle of
    // the label, and the caption under it keep 1/16 in inside every edge of
    // the label; 0 when none does.
    int largestSize(const LabelSheet& sheet, const QString& barcode, const QString& caption) const;
    // Whether they do so as the painter draws the barcode on a printer's
    // dots, which may make it a little larger or smaller than its size.
    bool fitsOnDots(
        const LabelSheet& sheet, const DotBarcodePainter& dots, const QString& barcode, const QString& caption) const;

private:
    QString m_family;
    QRawFont m_barcodeFont;  // at kUnit pixels: per point, times kUnit
    QFont m_captionFont;
    double m_ascent = 0;  // per point of size, in points
    double m_descent = 0;
    double m_barsMiddle = 0;
    double m_captionLine = 0;
    double m_captionAscent = 0;
};

// One label's content.
struct SheetLabel {
    QString barcode;  // the font string
    int pointSize = 0;
    QString caption;  // may be empty
    // Its barcode on a printer's dot grid, on a device of the printer's
    // resolution; without it, set in the barcode font.
    const DotBarcodePainter* dots = nullptr;
};

// Paints a label's barcode and caption centred in label `slot` (from 0, in
// reading order) of a page of the sheet on the painter's device.
void PaintSheetLabel(
    QPainter& painter, const LabelSheet& sheet, int slot, const SheetLabel& label, const LabelFitter& fitter);
// Thin outlines of every label of a page, for a test print on plain paper.
void PaintLabelOutlines(QPainter& painter, const LabelSheet& sheet);

enum class SheetFormat { Pdf, Rtf };
// By the file name's extension, .pdf or .rtf; nothing for any other.
std::optional<SheetFormat> SheetFormatOf(const QString& path);

struct SheetOptions {
    int firstLabel = 1;  // of the first sheet, from 1: a partly used sheet
    bool outlines = false;
    int dpi = 0;  // a PDF's pixels are the dots of a printer of this resolution; 0: twips
};

// A file of filled sheets, written aside and put in place by finish() only
// when whole. Labels go on in reading order over as many sheets as they
// need; memory does not grow with their number.
class LabelSheetFile {
public:
    virtual ~LabelSheetFile() = default;

    // Lays out the next label. False once writing has failed.
    virtual bool add(const SheetLabel& label) = 0;
    // Completes the file and puts it in place; the error, naming the file,
    // or empty.
    virtual QString finish() = 0;

    // A file of the format its name gives.
    static std::unique_ptr<LabelSheetFile> create(const QString& path, SheetFormat format, const LabelSheet& sheet,
        const LabelFitter& fitter, const SheetOptions& options);
};
