#pragma once

#include "cli/EncodeRequest.h"
#include "formats/PrinterDots.h"

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The files of an --export: one for the single DATA, or one for each line of
// a batch, made on both cores. Shared by strivo-encode, which writes vector
// files itself, and strivo-render, which draws images with Qt.

struct ExportJob {
    std::size_t line = 0;  // 0 for a single DATA
    std::string path;
    std::u16string fontString;
    std::string digits;  // what the bars encode, for --verify-after to check
};

struct ItemError {
    std::size_t line;
    std::string text;
};

// The jobs, and the items that failed to encode; false after reporting why
// there are none (a batch that cannot be read, a DATA that does not encode).
bool CollectExportJobs(const Request& request, std::FILE* in, std::FILE* err, std::vector<ExportJob>& jobs,
    std::vector<ItemError>& errors);

// Why a job's file cannot be made in a batch of vector files (vectors) or
// of images: an unknown extension, or the other kind; empty when it can.
std::string ExportTypeError(const std::string& path, bool vectors);

// The error of a file, or of the command, that memory runs out for.
inline constexpr std::string_view kNotEnoughMemory = "not enough memory";

// Makes each job's file, which returns its error (empty when written), on
// two threads; then reports every failure in line order. The exit status.
int MakeExportFiles(const std::vector<ExportJob>& jobs, std::vector<ItemError> errors, std::FILE* err,
    const std::function<std::string(const ExportJob&)>& make);

// The dot grid vector files keep to: the printer's with --dpi, none without.
std::optional<DotPlan> ExportDotPlan(const Request& request);

// strivo-encode's own vector export, with the barcode font file in
// fontFolder; nothing when the request is not one, or the family's file
// cannot be read there (strivo-render then makes it with Qt).
std::optional<int> ExportVectorFiles(
    const Request& request, const std::string& fontFolder, std::FILE* in, std::FILE* err);
