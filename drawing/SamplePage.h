#pragma once

#include "encoding/BarcodeEncoder.h"

#include <QList>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPoint>
#include <QString>

#include <array>
#include <iterator>

class DotBarcodes;
class QPaintDevice;
class QPainter;

// What the sample page shows, read from the main window when it runs.
struct SampleContent {
    QString input;  // the input field as typed
    QString encoded;  // the output field's font string
    QString family;  // the barcode family for the options set now
    bool humanReadable = false;
    bool itf14 = false;
    bool bearer = false;
    bool checksum = false;
    bool tallest = false;  // height F: the samples need more room
};

// One text of the page: its top-left corner in device pixels on its page.
struct SampleRun {
    QString family;
    bool barcode = false;  // set in a barcode font
    int pointSize = 12;
    QPoint topLeft;
    QString text;
    int page = 0;  // counted from 0
    int leftOut = 0;  // a note in place of the sample of this size, too wide for the page
};

// The six barcode sizes, in points.
inline constexpr int kSampleSizes[] = {16, 20, 24, 28, 32, 36};

// How far down each sample reaches from its top, in device pixels: the
// barcode font's ascent plus descent at the sample's size (the fonts' text
// cell is exactly their ink), or its label's where that is more. One for
// each size of kSampleSizes, in order.
using SampleHeights = std::array<int, std::size(kSampleSizes)>;
// How far right each sample's ink reaches from its left end, in device
// pixels; one for each size of kSampleSizes, in order.
using SampleWidths = std::array<int, std::size(kSampleSizes)>;

// Set in place of a sample that would run past the page's right margin: a
// barcode cut at the paper's edge reads as another, shorter code or not at all.
inline constexpr char kSampleTooWide[] = "too long for the page at this size";

// The page's content for a made barcode: the typed input, the font string
// and the options it was made with. The window and strivo-encode both build
// it here, so a sample reads the same from either.
SampleContent SampleContentFor(const QString& input, const QString& encoded, const BarcodeOptions& options);

// The heights of a family's samples as the device draws them.
SampleHeights MeasureSampleHeights(const QString& family, const QPaintDevice& device);
// The widths of the text's samples in the family as the device draws them.
SampleWidths MeasureSampleWidths(const QString& family, const QString& text, const QPaintDevice& device);

// "Strivo, with bearer bars" and the like, for the "Bar code type: " line.
QString SampleTypeText(const SampleContent& content);

// The page for a device of the given resolution whose printable area is
// pageHeight pixels tall: lines are 1.2 times 12 points apart (vertical
// resolution), margins in tenths of an inch (horizontal resolution). The
// samples stand on their lines where they fit between them. A sample taller
// than the space to the next line pushes the next one down to a tenth of an
// inch below its own bottom, and a sample that would run past the bottom
// starts a new page, under the same lines as the first page. Only the first
// sample of a page stays even if it does not fit: one taller than the whole
// space is printed cut off rather than pushed on from page to page.
// Where pageWidth is given, a sample that would reach into the right margin
// (as wide as the left one) is left out: its label stays, with the note
// kSampleTooWide beside it, and the next sample follows on the lines.
QList<SampleRun> SamplePageLayout(const SampleContent& content, int dpiX, int dpiY, int pageHeight,
    const SampleHeights& heights, int pageWidth = 0, const SampleWidths& widths = {});

// The sizes a layout left out as too wide for the page, smallest first.
QList<int> SamplesLeftOut(const QList<SampleRun>& runs);

// The same for a printer or PDF writer: its resolution, its printable size
// and the samples' sizes measured on it, or as dots draws them.
QList<SampleRun> SamplePageLayout(
    const SampleContent& content, const QPaintDevice& device, DotBarcodes* dots = nullptr);

// Paints the runs in black, each with the top of its text at its point,
// starting a new page of the painter's device for each further page of the
// runs; the barcodes on a printer's dot grid where dots is given (the
// device's pixels its dots). False when the device is not paged or refuses a
// new page, or dots has no painter for a size.
bool PaintSamplePage(QPainter& painter, const QList<SampleRun>& runs, DotBarcodes* dots = nullptr);

// How a sample page's PDF file is set up: a printer that prints to a file
// passes its own choices.
struct SamplePdf {
    QPageLayout layout;
    int resolution = 1200;
    QPagedPaintDevice::PdfVersion version = QPagedPaintDevice::PdfVersion_1_4;
    QString title;
    QString creator;
};

// Writes the pages as a PDF file: made in memory, checked to be whole, then
// put in place of the file, so that on failure the file there before stays
// as it was. The barcodes on the PDF's dot grid where dots is given. Empty,
// or the reason naming the file (and the system's reason); nothing is
// written when the page is too narrow for every sample. leftOut, where
// given, receives the sizes left out as too wide.
QString WriteSamplePagePdf(const QString& path, const SampleContent& content, const SamplePdf& pdf,
    DotBarcodes* dots = nullptr, QList<int>* leftOut = nullptr);

// Why a page is not printed at all: no sample fits its width.
QString NoSampleFitsText();
