#pragma once

#include <QList>
#include <QPoint>
#include <QString>

class QPainter;
class QPrinter;

// What the sample page shows, read from the main window when it runs.
struct SampleContent {
    QString input;    // the input field as typed
    QString encoded;  // the output field's font string
    QString family;   // the barcode family for the options set now
    bool humanReadable = false;
    bool itf14 = false;
    bool bearer = false;
    bool checksum = false;
    bool tallest = false;  // height F: the samples need more room
};

// One text of the page: its top-left corner in device pixels.
struct SampleRun {
    QString family;
    bool barcode = false;  // set in a barcode font
    int pointSize = 12;
    QPoint topLeft;
    QString text;
};

// "Strivo, with bearer bars" and the like, for the "Bar code type: " line.
QString SampleTypeText(const SampleContent& content);

// The whole page for a device of the given resolution: lines are 1.2 times
// 12 points apart (vertical resolution), margins in tenths of an inch
// (horizontal resolution).
QList<SampleRun> SamplePageLayout(const SampleContent& content, int dpiX, int dpiY);

// Paints the runs in black, each with the top of its text at its point.
void PaintSamplePage(QPainter& painter, const QList<SampleRun>& runs);

// Prints the page as one job with an empty title, laid out for the printer's
// resolution. A printer that prints to a PDF file replaces the file only with
// a complete page: on failure the file there before stays as it was. False
// when the page could not be printed, with the reason in error (naming the
// printer or the file, and the system's reason for a file).
bool PrintSamplePage(QPrinter& printer, const SampleContent& content, QString* error = nullptr);

// The six barcode sizes, in points.
inline constexpr int kSampleSizes[] = {16, 20, 24, 28, 32, 36};
