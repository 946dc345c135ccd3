/*
 * Turns an export request into one job per barcode, then makes each job's file and reports the
 * errors in line order. CollectExportJobs builds the jobs from the batch's lines or from the
 * single DATA, and refuses a batch whose lines share a file name before anything is written.
 * MakeExportFiles runs a caller-given maker for each job on up to two threads and merges its
 * failures with the reading errors. ExportVectorFiles joins the two for vector output from the
 * font's outlines. It returns nullopt, leaving the export to another path, when the type is not
 * vector or the outlines cannot be read.
 */
#include "cli/ExportJobs.h"

#include "cli/BatchText.h"

#include "encoding/FontSelection.h"
#include "formats/AtomicFileWriter.h"
#include "formats/FontFolder.h"
#include "formats/FontOutlines.h"
#include "formats/VectorFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <thread>
#include <unordered_map>

namespace {

// Reads the batch as strivo-encode does: one item per line (BatchList), a
// caption after a tab ignored.
bool readJobs(
    const Request& request, std::FILE* in, std::FILE* err, std::vector<ExportJob>& jobs, std::vector<ItemError>& errors)
{
    BatchList list(*request.batch, in, err);
    if (!list.isOpen())
        return false;
    // A bad line or a failed encoding is recorded and skipped, so every faulty line is reported
    // and the good ones are still exported.
    for (BatchItem item; list.next(item);) {
        if (!item.error.empty()) {
            errors.push_back({item.number, std::string(item.error)});
            continue;
        }
        const EncodeResult result = EncodeBarcode(LineData(item.text), request.options);
        if (!result.ok()) {
            errors.push_back({item.number, ErrorText(result)});
            continue;
        }
        jobs.push_back({item.number, ExportFileName(*request.exportPattern, item.number, result.barcode.digits),
            result.barcode.fontString, result.barcode.digits});
    }
    // Only the list's own failure makes this false; errors on single lines do not.
    return list.finish();
}

// "2 and 5", "2, 5 and 7"; a long list ends in how many more there are.
std::string lineList(const std::vector<std::size_t>& lines)
{
    constexpr std::size_t kShown = 4;
    // Up to four lines are listed in full. More than four show the first three and a count:
    // {2,5,7,9,11} gives "2, 5, 7 and 2 more". At least two lines are needed, since one alone
    // would leave nothing before " and ".
    const std::size_t shown = lines.size() > kShown ? kShown - 1 : lines.size() - 1;
    std::string list;
    for (std::size_t i = 0; i < shown; ++i)
        list += (i ? ", " : "") + std::to_string(lines[i]);
    if (lines.size() > kShown)
        return list + " and " + std::to_string(lines.size() - shown) + " more";
    return list + " and " + std::to_string(lines.back());
}

// A file of one line replaced by the file of a later one would be lost
// without a word: a pattern that gives two lines one name is refused before
// anything is written. False after naming every clash.
bool namesAreOwn(const std::string& pattern, const std::vector<ExportJob>& jobs, std::FILE* err)
{
    // The keys are views of the jobs' paths, so jobs must not change while the map is in use.
    std::unordered_map<std::string_view, std::vector<std::size_t>> linesOf;
    std::vector<std::string_view> clashing;  // in the order of their second line
    for (const ExportJob& job : jobs) {
        std::vector<std::size_t>& lines = linesOf[job.path];
        lines.push_back(job.line);
        // A name is listed once, when its second line appears, however many lines share it.
        if (lines.size() == 2)
            clashing.push_back(job.path);
    }
    for (const std::string_view name : clashing) {
        ReportError(
            err, pattern + " gives lines " + lineList(linesOf[name]) + " the same file name " + std::string(name));
    }
    return clashing.empty();
}

}  // namespace

bool CollectExportJobs(
    const Request& request, std::FILE* in, std::FILE* err, std::vector<ExportJob>& jobs, std::vector<ItemError>& errors)
{
    if (request.batch)
        return readJobs(request, in, err, jobs, errors) && namesAreOwn(*request.exportPattern, jobs, err);
    const EncodeResult result = EncodeBarcode(request.data[0], request.options);
    if (!result.ok()) {
        ReportError(err, ErrorText(result));
        return false;
    }
    jobs.push_back({0, *request.exportPattern, result.barcode.fontString, result.barcode.digits});
    return true;
}

std::string ExportTypeError(const std::string& path, bool vectors)
{
    if (path == "-")
        return {};  // standard output, a single file of the type its request names
    const std::optional<ImageFormat> format = ImageFormatOfName(path);
    if (!format)
        return path + " does not end in .bmp, .gif, .jpg, .png, .svg, .eps or .pdf";
    // One run makes either vector or raster files only, as the caller's renderer decides. A file
    // of the other kind is that line's error.
    if (IsVectorFormat(*format) != vectors)
        return path + " is not of the type of the other files";
    return {};
}

int MakeExportFiles(const std::vector<ExportJob>& jobs, std::vector<ItemError> errors, std::FILE* err,
    const std::function<std::string(const ExportJob&)>& make)
{
    // One slot per job, so each thread writes only the slots of the indices it took.
    std::vector<std::string> writeErrors(jobs.size());
    std::atomic<std::size_t> next {0};
    const auto work = [&] {
        // The atomic counter hands each index to exactly one worker.
        for (std::size_t i; (i = next++) < jobs.size();) {
            // A huge barcode that does not fit in memory is the error of
            // its own file; the others are still made.
            try {
                writeErrors[i] = make(jobs[i]);
            } catch (const std::bad_alloc&) {
                writeErrors[i] = std::string(kNotEnoughMemory);
            }
        }
    };
    std::thread helper;
    // A second thread is started only for more than one job; the calling thread always works too.
    if (jobs.size() > 1)
        helper = std::thread(work);
    work();
    if (helper.joinable())
        helper.join();

    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!writeErrors[i].empty())
            errors.push_back({jobs[i].line, std::move(writeErrors[i])});
    }
    // Errors from reading and from writing come from different lines, because a line with a
    // reading error makes no job, so sorting by line puts them in one order.
    std::sort(errors.begin(), errors.end(), [](const ItemError& a, const ItemError& b) { return a.line < b.line; });
    for (const ItemError& error : errors) {
        if (error.line == 0)
            ReportError(err, error.text);
        else
            ReportItemError(err, "line", error.line, error.text);
    }
    return errors.empty() ? 0 : 1;
}

std::optional<DotPlan> ExportDotPlan(const Request& request)
{
    // Without --dpi there is no dot grid.
    if (!request.dpiGiven)
        return std::nullopt;
    // For --export with --dpi, checkCombination has already refused a plan that fails.
    return PlanPrinterDots(request.options.pointSize, request.dpi, request.barReduction).plan;
}

std::optional<int> ExportVectorFiles(
    const Request& request, const std::string& fontFolder, std::FILE* in, std::FILE* err)
{
    const std::optional<ImageFormat> batchFormat = ExportFormatOf(request, *request.exportPattern);
    // An empty result leaves raster output, or a font whose outlines cannot be read, to another
    // path.
    if (!batchFormat || !IsVectorFormat(*batchFormat))
        return std::nullopt;
    std::optional<FontOutlines> font = ReadBarcodeOutlines(fontFolder, SelectFontFamily(request.options));
    if (!font)
        return std::nullopt;

    std::vector<ExportJob> jobs;
    std::vector<ItemError> errors;
    if (!CollectExportJobs(request, in, err, jobs, errors))
        return 1;
    VectorRenderer renderer(std::move(*font), request.options.pointSize, ExportDotPlan(request));
    return MakeExportFiles(jobs, std::move(errors), err, [&](const ExportJob& job) {
        if (std::string error = ExportTypeError(job.path, true); !error.empty())
            return error;
        const ImageFormat format = *ExportFormatOf(request, job.path);
        return WriteWholeFile(renderer.render(job.fontString, format, request.transparent), job.path);
    });
}
