/*
 * Grades ITF images in two ways. VerifyImageFile reads the one --verify image through the given
 * loader, grades it under the request's rule, prints a table or JSON at once, and then checks the
 * grade against --min-grade. For --verify-after, GradeWrittenFile grades each file just written
 * against the digits it was meant to hold, and keeps its report line and error rather than
 * printing them. PrintGradedFiles later prints the kept results in order, so output from several
 * threads never interleaves.
 */
#include "cli/VerifyCommand.h"

#include "verify/GradeReport.h"

#include <cstdio>

namespace {

// The small tolerance lets a grade that lands a rounding step under the minimum, such as
// 2.4999999999 against 2.5, still count as reaching it.
bool reaches(const SymbolGrade& grade, double minimum) { return grade.grade + 1e-9 >= minimum; }

std::string shortfallOf(const SymbolGrade& grade, const std::string& path, double minimum)
{
    char text[64];
    std::snprintf(text, sizeof text, ", below the minimum %.1f", minimum);
    return path + " grades " + GradeNotation(grade) + text;
}

}  // namespace

std::optional<int> VerifyImageFile(const Request& request, const ImageLoader& load, std::FILE* out, std::FILE* err)
{
    const std::string& path = *request.verify.image;
    LoadedImage loaded = load(path);
    if (!loaded.error.empty())
        return ReportError(err, loaded.error);
    // With no image and no error, the loader leaves the file to another program; returning nothing
    // lets the caller hand it on.
    if (!loaded.image)
        return std::nullopt;
    VerifyOptions options = request.verify.options;
    options.rule = VerifyRuleOf(request);
    const ItfGrade graded = GradeItf(std::move(*loaded.image), options);
    const std::optional<SymbolGrade>& grade = graded.grade;
    if (!grade)
        return ReportError(err, NotFoundText(options.rule, graded.refused, path));
    const std::string report = request.verify.json ? GradeJson(*grade, path) + "\n" : GradeTable(*grade, path);
    std::fputs(report.c_str(), out);
    // The report is finished before the grade is checked, so it stays printed when the grade falls
    // short, and the shortfall's status of 1 then replaces the written status.
    const int written = FinishOutput(out, err);
    if (!reaches(*grade, request.verify.minGrade))
        return ReportError(err, shortfallOf(*grade, path, request.verify.minGrade));
    return written;
}

GradedFile GradeWrittenFile(
    const Request& request, const std::string& path, const std::string& digits, LoadedImage loaded)
{
    GradedFile file;
    // Starting as a shortfall makes both early returns, an unreadable file or no symbol found,
    // count as failures.
    file.shortfall = true;
    if (!loaded.image) {
        file.error = loaded.error.empty() ? "cannot read " + path : loaded.error;
        return file;
    }
    VerifyOptions options = request.verify.options;
    // The rule is given the digits that were encoded, so a symbol that scans but reads other
    // digits is not graded as this file.
    options.rule.digits = digits;
    const ItfGrade graded = GradeItf(std::move(*loaded.image), options);
    const std::optional<SymbolGrade>& grade = graded.grade;
    if (!grade) {
        file.error = NotFoundText(options.rule, graded.refused, path);
        return file;
    }
    // Neither form ends in a newline: PrintGradedFiles adds one to each line.
    file.line = request.verify.json ? GradeJson(*grade, path) : path + ": " + GradeLine(*grade);
    file.shortfall = !reaches(*grade, request.verify.minGrade);
    if (file.shortfall)
        file.error = shortfallOf(*grade, path, request.verify.minGrade);
    return file;
}

int PrintGradedFiles(const Request& request, const std::vector<GradedFile>& files, std::FILE* out, std::FILE* err)
{
    int status = 0;
    bool any = false;
    for (const GradedFile& file : files) {
        // A file that was never written keeps a default GradedFile, with an empty line and error,
        // so it prints nothing and does not change the status.
        if (!file.line.empty()) {
            std::fprintf(out, "%s\n", file.line.c_str());
            any = true;
        }
        if (!file.error.empty())
            status = ReportError(err, file.error);
    }
    // The note follows text lines only, so JSON output stays one JSON object per line.
    if (any && !request.verify.json)
        std::fprintf(out, "Note: %s\n", kNotCertified);
    return FinishOutput(out, err) | status;
}
