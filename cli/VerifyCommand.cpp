#include "cli/VerifyCommand.h"

#include "verify/GradeReport.h"

#include <cstdio>

namespace {

std::string notFound(const std::string& path) { return "no Interleaved 2 of 5 symbol found in " + path; }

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
    const LoadedImage loaded = load(path);
    if (!loaded.error.empty())
        return ReportError(err, loaded.error);
    if (!loaded.image)
        return std::nullopt;
    const std::optional<SymbolGrade> grade = GradeItfSymbol(*loaded.image, request.verify.options);
    if (!grade)
        return ReportError(err, notFound(path));
    const std::string report = request.verify.json ? GradeJson(*grade, path) + "\n" : GradeTable(*grade, path);
    std::fputs(report.c_str(), out);
    const int written = FinishOutput(out, err);
    if (!reaches(*grade, request.verify.minGrade))
        return ReportError(err, shortfallOf(*grade, path, request.verify.minGrade));
    return written;
}

GradedFile GradeWrittenFile(const Request& request, const std::string& path, const LoadedImage& loaded)
{
    GradedFile file;
    file.shortfall = true;
    if (!loaded.image) {
        file.error = loaded.error.empty() ? "cannot read " + path : loaded.error;
        return file;
    }
    const std::optional<SymbolGrade> grade = GradeItfSymbol(*loaded.image, request.verify.options);
    if (!grade) {
        file.error = notFound(path);
        return file;
    }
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
        if (!file.line.empty()) {
            std::fprintf(out, "%s\n", file.line.c_str());
            any = true;
        }
        if (!file.error.empty())
            status = ReportError(err, file.error);
    }
    if (any && !request.verify.json)
        std::fprintf(out, "Note: %s\n", kNotCertified);
    return FinishOutput(out, err) | status;
}
