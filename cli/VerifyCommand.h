#pragma once

#include "cli/EncodeRequest.h"
#include "verify/GreyImage.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// strivo-encode --verify IMAGE and --export ... --verify-after: the grade of
// an image, printed as a table or as JSON.

// Reads an image file: the image, the error, or neither when it leaves the
// file to strivo-render (strivo-encode reads PNG files itself, Qt the rest).
using ImageLoader = std::function<LoadedImage(const std::string& path)>;

// Grades the --verify image and prints its report on out; the exit status
// (0 when it reaches --min-grade, 1 below it, when no symbol is found or
// the file cannot be read), or nothing when load leaves the file to another.
std::optional<int> VerifyImageFile(const Request& request, const ImageLoader& load, std::FILE* out, std::FILE* err);

// One written image's grade for --verify-after, which must read the digits
// written: its line (text or JSON), or its error, and whether it falls short
// of --min-grade.
struct GradedFile {
    std::string line;
    std::string error;
    bool shortfall = false;
};
GradedFile GradeWrittenFile(
    const Request& request, const std::string& path, const std::string& digits, LoadedImage loaded);

// Prints the files' grades in order (files not written are left out);
// returns 1 when any fell short, else 0.
int PrintGradedFiles(const Request& request, const std::vector<GradedFile>& files, std::FILE* out, std::FILE* err);
