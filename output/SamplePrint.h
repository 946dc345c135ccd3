#pragma once

class DotBarcodes;
class QPrinter;
class QString;
struct SampleContent;

// Prints the sample pages as one job with an empty title, laid out for the
// printer's resolution and printable area, the barcodes on its dot grid
// where dots is given. A printer that prints to a PDF file replaces the file
// only with a complete document: on failure the file there before stays as
// it was. False when the pages could not be printed, with the reason in
// error (naming the printer or the file, and the system's reason for a file).
bool PrintSamplePage(
    QPrinter& printer, const SampleContent& content, QString* error = nullptr, DotBarcodes* dots = nullptr);
