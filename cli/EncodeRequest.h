#pragma once

#include "cli/VerifyRequest.h"
#include "encoding/BarcodeEncoder.h"
#include "formats/ImageFormat.h"
#include "formats/PrinterResolutions.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The command line of strivo-encode, shared with strivo-render, which makes
// its sample pages, images and label sheets (and vector files where
// strivo-encode cannot read the font file itself).

// What a line of output holds: the font string, the encoded digits, the
// font family, or a GTIN's check digit.
enum class Print { FontString, Digits, Family, GtinCheck };

// Larger barcode images would run to gigabytes.
inline constexpr int kMaxExportPoints = 200;

struct Request {
    BarcodeOptions options {.kind = BarcodeKind::Standard, .pointSize = 24};
    bool typeGiven = false;  // --verify grades ITF-14 unless --type says otherwise
    Print print = Print::FontString;
    std::optional<std::string> batch;
    std::optional<std::string> sample;  // PDF path
    std::string paper = "letter";
    std::optional<std::string> exportPattern;  // image or vector path; with --batch %n and %d expand
    std::optional<ImageFormat> format;  // of --export - (standard output)
    bool transparent = false;  // vector files without their white ground
    int dpi = kDefaultPrinterDpi;
    bool dpiGiven = false;  // vectors, label sheets and sample pages then keep to its dot grid
    int barReduction = 0;  // dots, with --dpi
    bool pointsGiven = false;
    std::optional<std::string> labels;  // the label stock's product number
    std::optional<std::string> sheet;  // its filled sheets: .pdf or .rtf
    int firstLabel = 1;
    int copies = 1;
    bool outlines = false;
    VerifyRequest verify;
    std::vector<std::string_view> data;  // views of argv
};

// Copies of each code on a label sheet, at most.
inline constexpr int kMaxCopies = 100000;

// A request to carry out, or the exit code when there is none: 0 after
// --help and --version (1 when they could not be written), 2 after a usage
// error (already reported on err).
struct ParsedRequest {
    std::optional<Request> request;
    int exitCode = 0;
};
ParsedRequest ParseEncodeRequest(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

// Every line the command writes to standard error starts with its name, so
// that a script's log shows where it came from.

// The problem and a pointer to --help; returns 2.
int UsageError(std::FILE* err, const std::string& problem);
// "strivo-encode: <message>"; returns 1.
int ReportError(std::FILE* err, std::string_view message);
// "strivo-encode: line 3: <error>"; returns 1.
int ReportItemError(std::FILE* err, const char* what, std::size_t number, std::string_view error);
// "strivo-encode: cannot open FILE: <the system's reason>"; returns 1.
int ReportFileError(std::FILE* err, const char* verb, const std::string& name, int errnum);

// Flushes out and reports a write to it that failed, now or earlier with
// failedErrno: a script must not take a cut-off result for a whole one.
// Returns 0, or 1 after the message.
int FinishOutput(std::FILE* out, std::FILE* err, int failedErrno = 0);

// The type of an export file: by its extension, or for "-" (standard
// output) as --format says, PNG by default.
inline std::optional<ImageFormat> ExportFormatOf(const Request& request, std::string_view path)
{
    return path == "-" ? request.format.value_or(ImageFormat::Png) : ImageFormatOfName(path);
}

// The pattern with %n as the five-digit line number, %d as the encoded
// digits and %% as a percent sign.
std::string ExportFileName(std::string_view pattern, std::size_t lineNumber, std::string_view digits);
