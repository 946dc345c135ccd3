#pragma once

struct Request;

// strivo-encode --labels: the codes of DATA or of the batch laid out on
// sheets of the stock, one label per code, as a PDF or RTF file. Lines that
// fail are reported and skipped. Returns the exit code.
int MakeLabelSheets(const Request& request);
