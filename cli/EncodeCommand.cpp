#include "cli/EncodeCommand.h"

#include "cli/BatchText.h"
#include "cli/EncodeRequest.h"
#include "cli/ExportJobs.h"
#include "cli/VerifyCommand.h"
#include "encoding/BarcodeEncoder.h"
#include "encoding/FontSelection.h"
#include "formats/PrinterDots.h"
#include "verify/PngFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <semaphore>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Small blocks stay in cache and cost few page faults; blocks from
// kParallelBlock up are shared between two threads. Reads start small and
// grow while they come back full, so that a few lines cost no large buffer.
constexpr std::size_t kFirstRead = 8 << 10;
constexpr std::size_t kReadBlock = 256 << 10;
constexpr std::size_t kParallelBlock = 32 << 10;

// Output lines collected in memory and written in large blocks: per-line
// stdio calls would dominate a batch run.
class OutputBuffer {
public:
    // Where the next n bytes go.
    char* room(std::size_t n)
    {
        if (m_bytes.size() - m_used < n)
            m_bytes.resize(std::max(m_bytes.size() * 2, m_used + n));
        return m_bytes.data() + m_used;
    }
    // Ends the line whose bytes were written up to end (at most the room asked for).
    void lineDone(char* end)
    {
        *end = '\n';
        m_used = static_cast<std::size_t>(end + 1 - m_bytes.data());
    }
    void clear() { m_used = 0; }
    // The errno of a failed write, 0 on success.
    int writeTo(std::FILE* file)
    {
        const bool ok = m_used == 0 || std::fwrite(m_bytes.data(), 1, m_used, file) == m_used;
        m_used = 0;
        return ok ? 0 : errno ? errno : EIO;
    }

private:
    std::vector<char> m_bytes;
    std::size_t m_used = 0;
};

// Encodes items into reused buffers, one output line each.
class Encoder {
public:
    explicit Encoder(const Request& request)
        : m_request(request)
        , m_takesGtin(request.print == Print::GtinCheck || request.options.indicator != 0)
    {
    }

    // Returns the error text, empty on success; a failed item gives an empty line.
    std::string_view encode(std::string_view item, OutputBuffer& output)
    {
        if (const std::string_view error = checkTyped(item, output); !error.empty())
            return error;
        return encodeDigits(std::size_t(FilterDigitsInto(item, digitRoom(item.size())) - m_digits.data()), output);
    }

    // For the GTIN helpers, a GTIN as typed holds digits, spaces and
    // hyphens alone: anything else is refused with an empty line, and
    // typoText() names it. Digits alone are filtered otherwise.
    std::string_view checkTyped(std::string_view item, OutputBuffer& output)
    {
        if (!m_takesGtin)
            return {};
        m_typo = FindGtinTypo(item);
        if (m_typo.place == 0)
            return {};
        output.lineDone(output.room(1));
        return kErrorGtinNotDigit;
    }

    bool takesGtin() const { return m_takesGtin; }
    // The message of the last item checkTyped refused.
    std::string typoText() const { return DescribeGtinTypo(m_typo); }

    // Room to filter n bytes into, and the check digit.
    char* digitRoom(std::size_t n)
    {
        if (m_digits.size() < std::max(n + 1, kGtinRoom))
            m_digits.resize(std::max(n + 1, kGtinRoom));
        return m_digits.data();
    }

    // Encodes the count digits filtered into digitRoom.
    std::string_view encodeDigits(std::size_t count, OutputBuffer& output)
    {
        if (m_request.print == Print::GtinCheck)
            return checkGtin(count, output);
        // Each font character takes at most two bytes of UTF-8; guards add six.
        char* const start = output.room(count + 16);
        char* out = start;
        const std::string_view error = EncodeDigitsWith(
            m_digits.data(), count, m_request.options, [&out](char16_t c) { out = WriteUtf8Char(c, out); });
        if (!error.empty())
            out = start;
        else if (m_request.print == Print::Digits)
            out = std::copy_n(m_digits.data(), count, start);
        output.lineDone(out);
        return error;
    }

    // A line that is not text: an empty line, and why.
    std::string_view refuse(OutputBuffer& output)
    {
        output.lineDone(output.room(1));
        return kNotText;
    }

private:
    // The GTIN's check digit when it is right; a failed one gives an empty line.
    std::string_view checkGtin(std::size_t count, OutputBuffer& output)
    {
        char* out = output.room(2);
        const std::string_view error = CheckGtin(std::string_view(m_digits.data(), count));
        if (error.empty())
            *out++ = m_digits[count - 1];
        output.lineDone(out);
        return error;
    }

    const Request& m_request;
    const bool m_takesGtin;
    GtinTypo m_typo;
    std::vector<char> m_digits;
};

// The rest of a line from p: its digits up to a tab, which starts a
// caption that is not encoded. Returns the line end.
const char* finishLine(const char* p, const char* end, char*& digit)
{
    for (; p != end && *p != '\n' && *p != '\t'; ++p) {
        *digit = *p;
        digit += static_cast<unsigned char>(*p - '0') < 10;
    }
    const void* newline = p == end ? nullptr : std::memchr(p, '\n', std::size_t(end - p));
    return newline ? static_cast<const char*>(newline) : end;
}

// A run of whole lines of a batch, encoded on its own so that two runs can
// share the work of a block.
struct alignas(128) BatchPart {  // own cache lines: the two halves run side by side
    explicit BatchPart(const Request& request)
        : encoder(request)
    {
    }

    void encodeLines(std::string_view text)
    {
        lines = 0;
        errors.clear();
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p != end) {
            // One pass finds the line end (an LF: the source turned CRs
            // into line ends) and keeps the digits. It stops early at the
            // rare bytes that need a closer look: a tab, other controls and
            // bytes past ASCII.
            const char* const lineStart = p;
            char* const first = encoder.digitRoom(std::size_t(end - p));
            char* digit = first;
            for (; p != end && static_cast<signed char>(*p) > '\n'; ++p) {
                *digit = *p;
                digit += static_cast<unsigned char>(*p - '0') < 10;
            }
            bool isText = true;
            if (p != end && *p != '\n') {
                p = finishLine(p, end, digit);
                isText = IsUtf8Text(std::string_view(lineStart, std::size_t(p - lineStart)));
            }
            const std::string_view line(lineStart, std::size_t(p - lineStart));
            if (p != end)
                ++p;
            std::string_view error;
            if (!isText) {
                error = encoder.refuse(output);
            } else {
                if (encoder.takesGtin())  // a caption after a tab is no part of the GTIN
                    error = encoder.checkTyped(LineData(line), output);
                if (error.empty())
                    error = encoder.encodeDigits(std::size_t(digit - first), output);
            }
            if (error == kErrorGtinNotDigit)
                errors.push_back({lines, error, encoder.typoText()});
            else if (!error.empty())
                errors.push_back({lines, error, {}});
            ++lines;
        }
    }

    Encoder encoder;
    OutputBuffer output;
    std::size_t lines = 0;
    // The text of each failed line; a typo's own words in detail.
    struct LineError {
        std::size_t line;
        std::string_view error;
        std::string detail;
    };
    std::vector<LineError> errors;
};

// A second thread that runs one job at a time, kept for the whole batch.
class HelperThread {
public:
    HelperThread()
        : m_thread([this] { run(); })
    {
    }
    ~HelperThread()
    {
        m_job = nullptr;
        m_start.release();
        m_thread.join();
    }
    void start(std::function<void()> job)
    {
        m_job = std::move(job);
        m_start.release();
    }
    // Waits for the job; what it threw (no memory for a huge line) is thrown here.
    void wait()
    {
        m_done.acquire();
        if (std::exception_ptr failure = std::exchange(m_failure, nullptr))
            std::rethrow_exception(failure);
    }

private:
    void run()
    {
        for (;;) {
            m_start.acquire();
            if (!m_job)
                return;
            try {
                m_job();
            } catch (...) {
                m_failure = std::current_exception();
            }
            m_done.release();
        }
    }

    std::function<void()> m_job;
    std::exception_ptr m_failure;
    std::binary_semaphore m_start {0};
    std::binary_semaphore m_done {0};
    std::thread m_thread;  // last, so that it starts after the semaphores exist
};

// A batch run: reads whole lines in blocks, encodes each block (a large one
// in two halves side by side) and writes its output and errors in order.
class BatchRun {
public:
    BatchRun(const Request& request, std::FILE* out, std::FILE* err)
        : m_out(out)
        , m_err(err)
        , m_first(request)
        , m_second(request)
    {
    }

    // Encodes every line of file; returns the read errno, 0 when it read to the end.
    int encodeFile(std::FILE* file)
    {
        BatchSource source(file);
        std::vector<char> block;
        std::size_t readSize = kFirstRead;
        std::size_t kept = 0;  // bytes of a line not ended in the previous read
        while (!m_writeErrno) {
            if (block.size() - kept < readSize)
                block.resize(kept + readSize);  // also makes room for a line longer than a block
            const std::size_t got = source.read(block.data() + kept, readSize);
            if (got == 0)
                break;
            if (readSize < kReadBlock)
                readSize *= 2;
            const std::string_view text(block.data(), kept + got);
            const std::size_t lastNewline = text.rfind('\n');
            if (lastNewline == std::string_view::npos) {
                kept = text.size();
                continue;
            }
            encodeBlock(text.substr(0, lastNewline + 1));
            kept = text.size() - lastNewline - 1;
            std::copy(block.begin() + std::ptrdiff_t(lastNewline + 1), block.begin() + std::ptrdiff_t(text.size()),
                block.begin());
        }
        const int readErrno = source.readErrno();
        if (kept > 0 && !m_writeErrno)
            encodeBlock(std::string_view(block.data(), kept));  // the last line has no newline
        return readErrno;
    }

    int status() const { return m_status; }
    int writeErrno() const { return m_writeErrno; }

private:
    // Encodes whole lines; a large block is split at a line end and its two
    // halves encoded side by side.
    void encodeBlock(std::string_view lines)
    {
        const std::size_t middle = lines.size() / 2;
        const std::size_t cut = lines.size() >= kParallelBlock ? lines.find('\n', middle) : std::string_view::npos;
        if (cut == std::string_view::npos || cut + 1 == lines.size()) {
            m_first.encodeLines(lines);
            finish(m_first);
            return;
        }
        if (!m_helper)
            m_helper.emplace();
        m_helper->start([this, lines, cut] { m_second.encodeLines(lines.substr(cut + 1)); });
        m_first.encodeLines(lines.substr(0, cut + 1));
        m_helper->wait();
        finish(m_first);
        finish(m_second);
    }

    void finish(BatchPart& part)
    {
        for (const auto& [line, error, detail] : part.errors)
            m_status = ReportItemError(m_err, "line", m_linesDone + line + 1, detail.empty() ? error : detail);
        m_linesDone += part.lines;
        if (const int failed = part.output.writeTo(m_out); failed && !m_writeErrno)
            m_writeErrno = failed;  // the first failed write ends the batch
    }

    std::FILE* m_out;
    std::FILE* m_err;
    int m_status = 0;
    int m_writeErrno = 0;
    std::size_t m_linesDone = 0;
    BatchPart m_first;
    BatchPart m_second;
    std::optional<HelperThread> m_helper;  // last: it joins before the parts go
};

int runBatch(const Request& request, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const std::string& name = *request.batch;
    std::FILE* const file = OpenBatch(name, in, err);
    if (!file)
        return 1;
    BatchRun run(request, out, err);
    const int readErrno = run.encodeFile(file);
    if (file != in)
        std::fclose(file);
    int status = run.status();
    if (readErrno)
        status = ReportFileError(err, "read", name, readErrno);
    return FinishOutput(out, err, run.writeErrno()) | status;
}

}  // namespace

int RunEncodeCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err,
    const RenderLauncher& launchRender, const std::string& fontFolder)
{
    const ParsedRequest parsed = ParseEncodeRequest(argc, argv, out, err);
    if (!parsed.request)
        return parsed.exitCode;
    const Request& request = *parsed.request;

    if (request.print == Print::Family) {
        std::fprintf(out, "%s\n", SelectFontFamily(request.options).c_str());
        return FinishOutput(out, err);
    }
    if (request.exportPattern && request.dpiGiven) {
        // What the printer's dots make of the nominal size.
        const DotPlanResult plan = PlanPrinterDots(request.options.pointSize, request.dpi, request.barReduction);
        const std::string description = "at " + std::to_string(request.dpi) + " dpi: " + DescribeDotPlan(*plan.plan);
        ReportError(err, description);
    }
    // PNG files are graded here, without starting Qt; other images by strivo-render.
    if (request.verify.image) {
        if (const std::optional<int> status = VerifyImageFile(request, LoadPngFile, out, err))
            return *status;
    }
    if (request.exportPattern && !fontFolder.empty()) {
        if (const std::optional<int> status = ExportVectorFiles(request, fontFolder, in, err))
            return *status;
    }
    if (request.sample || request.exportPattern || request.labels || request.verify.image) {
        if (!launchRender)
            return ReportError(err, "sample pages, images and labels are not available here");
        std::fflush(out);
        return launchRender(argc, argv);
    }
    if (request.batch)
        return runBatch(request, in, out, err);

    Encoder encoder(request);
    OutputBuffer output;
    int status = 0;
    const bool several = request.data.size() > 1;
    for (std::size_t n = 0; n < request.data.size(); ++n) {
        std::string_view error = encoder.encode(request.data[n], output);
        if (error.empty())
            continue;
        const std::string typo = error == kErrorGtinNotDigit ? encoder.typoText() : std::string();
        if (!typo.empty())
            error = typo;
        if (several) {
            status = ReportItemError(err, "argument", n + 1, error);
        } else {
            output.clear();  // a lone failed item prints nothing but its error
            status = ReportError(err, error);
        }
    }
    return FinishOutput(out, err, output.writeTo(out)) | status;
}
