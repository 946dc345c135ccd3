#include "cli/ExportJobs.h"

#include "encoding/FontSelection.h"
#include "output/AtomicFileWriter.h"
#include "output/FontFolder.h"
#include "output/FontOutlines.h"
#include "output/VectorFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// Reads the batch as strivo-encode does: one item per line, CRLF or LF, the
// last line with or without its newline.
bool readJobs(
    const Request& request, std::FILE* in, std::FILE* err, std::vector<ExportJob>& jobs, std::vector<ItemError>& errors)
{
    std::FILE* file = OpenBatch(*request.batch, in, err);
    if (!file)
        return false;
    char* buffer = nullptr;
    std::size_t capacity = 0;
    std::size_t line = 0;
    ssize_t length;
    while ((length = getline(&buffer, &capacity, file)) >= 0) {
        ++line;
        std::string_view item(buffer, std::size_t(length));
        const EncodeResult result = EncodeBarcode(item, request.options);
        if (!result.ok()) {
            errors.push_back({line, std::string(result.error)});
            continue;
        }
        jobs.push_back(
            {line, ExportFileName(*request.exportPattern, line, result.barcode.digits), result.barcode.fontString});
    }
    const int readError = std::ferror(file) ? errno : 0;
    std::free(buffer);
    if (file != in)
        std::fclose(file);
    if (readError) {
        ReportFileError(err, "read", *request.batch, readError);
        return false;
    }
    return true;
}

}  // namespace

bool CollectExportJobs(
    const Request& request, std::FILE* in, std::FILE* err, std::vector<ExportJob>& jobs, std::vector<ItemError>& errors)
{
    if (request.batch)
        return readJobs(request, in, err, jobs, errors);
    const EncodeResult result = EncodeBarcode(request.data[0], request.options);
    if (!result.ok()) {
        ReportError(err, result.error);
        return false;
    }
    jobs.push_back({0, *request.exportPattern, result.barcode.fontString});
    return true;
}

std::string ExportTypeError(const std::string& path, bool vectors)
{
    if (path == "-")
        return {};  // standard output, a single file of the type its request names
    const std::optional<ImageFormat> format = ImageFormatOfName(path);
    if (!format)
        return path + " does not end in .bmp, .gif, .jpg, .png, .svg, .eps or .pdf";
    if (IsVectorFormat(*format) != vectors)
        return path + " is not of the type of the other files";
    return {};
}

int MakeExportFiles(const std::vector<ExportJob>& jobs, std::vector<ItemError> errors, std::FILE* err,
    const std::function<std::string(const ExportJob&)>& make)
{
    std::vector<std::string> writeErrors(jobs.size());
    std::atomic<std::size_t> next {0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < jobs.size();)
            writeErrors[i] = make(jobs[i]);
    };
    std::thread helper;
    if (jobs.size() > 1)
        helper = std::thread(work);
    work();
    if (helper.joinable())
        helper.join();

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!writeErrors[i].empty())
            errors.push_back({jobs[i].line, std::move(writeErrors[i])});
    }
    std::sort(errors.begin(), errors.end(), [](const ItemError& a, const ItemError& b) { return a.line < b.line; });
    for (const ItemError& error : errors) {
        if (error.line == 0)
            ReportError(err, error.text);
        else
            ReportItemError(err, "line", error.line, error.text);
    }
    return errors.empty() ? 0 : 1;
}

std::optional<int> ExportVectorFiles(
    const Request& request, const std::string& fontFolder, std::FILE* in, std::FILE* err)
{
    const std::optional<ImageFormat> batchFormat = ExportFormatOf(request, *request.exportPattern);
    if (!batchFormat || !IsVectorFormat(*batchFormat))
        return std::nullopt;
    const std::string family = SelectFontFamily(request.options);
    std::ifstream file(BarcodeFontFileOf(fontFolder, family), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::optional<FontOutlines> font = FontOutlines::fromFile(bytes);
    if (!font || font->familyName() != std::u16string(family.begin(), family.end()))
        return std::nullopt;

    std::vector<ExportJob> jobs;
    std::vector<ItemError> errors;
    if (!CollectExportJobs(request, in, err, jobs, errors))
        return 1;
    VectorRenderer renderer(std::move(*font), request.options.pointSize);
    return MakeExportFiles(jobs, std::move(errors), err, [&](const ExportJob& job) {
        if (std::string error = ExportTypeError(job.path, true); !error.empty())
            return error;
        const ImageFormat format = *ExportFormatOf(request, job.path);
        return WriteWholeFile(renderer.render(job.fontString, format, request.transparent), job.path);
    });
}
