#include "cli/EncodeCommand.h"

#include "encoding/BarcodeEncoder.h"
#include "encoding/FontSelection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <semaphore>
#include <string_view>
#include <thread>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Usage: strivo-encode [OPTIONS] DATA...\n"
    "       strivo-encode [OPTIONS] --batch FILE\n"
    "       strivo-encode [OPTIONS] --family\n"
    "       strivo-encode [OPTIONS] [--paper letter|a4] --sample FILE.pdf DATA\n";

constexpr std::string_view kHelp =
    "Prints the string that, set in a Strivo barcode font, prints an Interleaved\n"
    "2 of 5 or ITF-14 barcode of DATA. Only the digits of DATA count.\n"
    "\n"
    "Options:\n"
    "  --type standard|human|itf14  kind of barcode (default standard)\n"
    "  --bearer                     bearer bars; for itf14 the closed box\n"
    "  --checksum                   add the modulo 10 check digit (itf14 always has one)\n"
    "  --height b|c|d|e|f           bar height letter, b shortest (default d)\n"
    "  --family                     print the font family for the options instead\n"
    "  --digits                     print the encoded digits instead of the font string\n"
    "  --batch FILE                 encode each line of FILE (- for standard input)\n"
    "  --sample FILE.pdf            write the sample page of DATA: six sizes of the barcode\n"
    "  --paper letter|a4            paper of the sample page (default letter)\n"
    "  --                           end of options\n"
    "  --help                       show this help\n"
    "  --version                    show the version\n"
    "\n"
    "Exit status: 0 success, 1 an item could not be encoded, 2 usage error.\n";

// Small blocks stay in cache and cost few page faults; blocks from
// kParallelBlock up are shared between two threads.
constexpr std::size_t kReadBlock = 256 << 10;
constexpr std::size_t kParallelBlock = 32 << 10;

enum class Print { FontString, Digits, Family };

struct Request {
    BarcodeOptions options{.kind = BarcodeKind::Standard};
    Print print = Print::FontString;
    std::optional<std::string> batch;
    std::optional<std::string> sample;
    std::string paper = "letter";
    std::vector<std::string_view> data;
};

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
    bool writeTo(std::FILE* file)
    {
        const bool ok = m_used == 0 || std::fwrite(m_bytes.data(), 1, m_used, file) == m_used;
        m_used = 0;
        return ok;
    }

private:
    std::vector<char> m_bytes;
    std::size_t m_used = 0;
};

// Encodes items into reused buffers, one output line each.
class Encoder {
public:
    explicit Encoder(const Request& request) : m_request(request) {}

    // Returns the error text, empty on success; a failed item gives an empty line.
    std::string_view encode(std::string_view item, OutputBuffer& output)
    {
        return encodeDigits(std::size_t(FilterDigitsInto(item, digitRoom(item.size())) - m_digits.data()),
                            output);
    }

    // Room to filter n bytes into, and the check digit.
    char* digitRoom(std::size_t n)
    {
        if (m_digits.size() < n + 1)
            m_digits.resize(n + 1);
        return m_digits.data();
    }

    // Encodes the count digits filtered into digitRoom.
    std::string_view encodeDigits(std::size_t count, OutputBuffer& output)
    {
        // Each font character takes at most two bytes of UTF-8; guards add six.
        char* const start = output.room(count + 16);
        char* out = start;
        const std::string_view error =
            EncodeDigitsWith(m_digits.data(), count, m_request.options, [&out](char16_t c) {
                const bool ascii = c < 0x80;
                out[0] = static_cast<char>(ascii ? c : 0xC0 | (c >> 6));
                out[1] = static_cast<char>(0x80 | (c & 0x3F));
                out += ascii ? 1 : 2;
            });
        if (!error.empty())
            out = start;
        else if (m_request.print == Print::Digits)
            out = std::copy_n(m_digits.data(), count, start);
        output.lineDone(out);
        return error;
    }

private:
    const Request& m_request;
    std::vector<char> m_digits;
};

// A run of whole lines of a batch, encoded on its own so that two runs can
// share the work of a block.
struct alignas(128) BatchPart {  // own cache lines: the two halves run side by side
    explicit BatchPart(const Request& request) : encoder(request) {}

    void encodeLines(std::string_view text)
    {
        lines = 0;
        errors.clear();
        const char* p = text.data();
        const char* const end = p + text.size();
        while (p != end) {
            // One pass finds the line end and keeps the digits; a CR is no digit.
            char* const first = encoder.digitRoom(std::size_t(end - p));
            char* digit = first;
            for (; p != end && *p != '\n'; ++p) {
                *digit = *p;
                digit += static_cast<unsigned char>(*p - '0') < 10;
            }
            if (p != end)
                ++p;
            const std::string_view error = encoder.encodeDigits(std::size_t(digit - first), output);
            if (!error.empty())
                errors.emplace_back(lines, error);
            ++lines;
        }
    }

    Encoder encoder;
    OutputBuffer output;
    std::size_t lines = 0;
    std::vector<std::pair<std::size_t, std::string_view>> errors;
};

// A second thread that runs one job at a time, kept for the whole batch.
class HelperThread {
public:
    HelperThread() : m_thread([this] { run(); }) {}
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
    void wait() { m_done.acquire(); }

private:
    void run()
    {
        for (;;) {
            m_start.acquire();
            if (!m_job)
                return;
            m_job();
            m_done.release();
        }
    }

    std::function<void()> m_job;
    std::binary_semaphore m_start{0};
    std::binary_semaphore m_done{0};
    std::thread m_thread;  // last, so that it starts after the semaphores exist
};

int usageError(std::FILE* err, const std::string& problem)
{
    std::fprintf(err, "strivo-encode: %s\n%.*sTry 'strivo-encode --help' for more.\n",
                 problem.c_str(), int(kUsage.size()), kUsage.data());
    return 2;
}

bool parseType(std::string_view value, BarcodeKind& kind)
{
    if (value == "standard")
        kind = BarcodeKind::Standard;
    else if (value == "human")
        kind = BarcodeKind::HumanReadable;
    else if (value == "itf14")
        kind = BarcodeKind::Itf14;
    else
        return false;
    return true;
}

bool parseHeight(std::string_view value, HeightLetter& height)
{
    if (value.size() != 1)
        return false;
    switch (value[0] | 0x20) {
    case 'b': height = HeightLetter::B; return true;
    case 'c': height = HeightLetter::C; return true;
    case 'd': height = HeightLetter::D; return true;
    case 'e': height = HeightLetter::E; return true;
    case 'f': height = HeightLetter::F; return true;
    default: return false;
    }
}

int reportItem(std::FILE* err, const char* what, std::size_t number, std::string_view error)
{
    std::fprintf(err, "%s %zu: %.*s\n", what, number, int(error.size()), error.data());
    return 1;
}

int runBatch(const Request& request, std::FILE* in, std::FILE* out, std::FILE* err)
{
    std::FILE* file = in;
    const std::string& name = *request.batch;
    if (name != "-") {
        file = std::fopen(name.c_str(), "rb");
        if (!file)
            return usageError(err, "cannot open batch file '" + name + "': " + std::strerror(errno));
    }

    int status = 0;
    bool writeFailed = false;
    std::size_t linesDone = 0;
    BatchPart first(request);
    BatchPart second(request);
    const auto finish = [&](BatchPart& part) {
        for (const auto& [line, error] : part.errors)
            status = reportItem(err, "line", linesDone + line + 1, error);
        linesDone += part.lines;
        writeFailed |= !part.output.writeTo(out);
    };
    std::optional<HelperThread> helper;
    // Encodes whole lines; a large block is split at a line end and its two
    // halves encoded side by side.
    const auto encodeBlock = [&](std::string_view lines) {
        const std::size_t middle = lines.size() / 2;
        const std::size_t cut = lines.size() >= kParallelBlock ? lines.find('\n', middle)
                                                              : std::string_view::npos;
        if (cut == std::string_view::npos || cut + 1 == lines.size()) {
            first.encodeLines(lines);
            finish(first);
            return;
        }
        if (!helper)
            helper.emplace();
        helper->start([&] { second.encodeLines(lines.substr(cut + 1)); });
        first.encodeLines(lines.substr(0, cut + 1));
        helper->wait();
        finish(first);
        finish(second);
    };

    std::vector<char> block(kReadBlock);
    std::size_t kept = 0;  // bytes of a line not ended in the previous read
    for (;;) {
        if (block.size() - kept < kReadBlock)
            block.resize(kept + kReadBlock);  // a line longer than a block
        const std::size_t got = std::fread(block.data() + kept, 1, kReadBlock, file);
        if (got == 0)
            break;
        const std::string_view text(block.data(), kept + got);
        const std::size_t lastNewline = text.rfind('\n');
        if (lastNewline == std::string_view::npos) {
            kept = text.size();
            continue;
        }
        encodeBlock(text.substr(0, lastNewline + 1));
        kept = text.size() - lastNewline - 1;
        std::copy(block.begin() + std::ptrdiff_t(lastNewline + 1),
                  block.begin() + std::ptrdiff_t(text.size()), block.begin());
    }
    const bool readFailed = std::ferror(file);
    if (kept > 0)
        encodeBlock(std::string_view(block.data(), kept));  // the last line has no newline
    if (file != in)
        std::fclose(file);
    if (readFailed) {
        std::fprintf(err, "strivo-encode: error reading '%s'\n", name.c_str());
        status = 1;
    }
    if (writeFailed || std::fflush(out) != 0) {
        std::fprintf(err, "strivo-encode: cannot write the output: %s\n", std::strerror(errno));
        status = 1;
    }
    return status;
}

int runSample(const Request& request, std::FILE* err, const SampleLauncher& launch)
{
    if (request.batch || request.data.size() != 1 || request.print != Print::FontString)
        return usageError(err, "--sample takes one DATA and no --batch or --digits");
    const EncodeResult result = EncodeBarcode(request.data[0], request.options);
    if (!result.ok()) {
        std::fprintf(err, "%.*s\n", int(result.error.size()), result.error.data());
        return 1;
    }
    if (!launch) {
        std::fputs("strivo-encode: sample pages are not available here\n", err);
        return 1;
    }
    SampleJob job;
    job.pdfPath = *request.sample;
    job.paper = request.paper;
    job.family = SelectFontFamily(request.options);
    job.input = std::string(request.data[0]);
    job.encoded = ToUtf8(result.barcode.fontString);
    job.humanReadable = request.options.kind == BarcodeKind::HumanReadable;
    job.itf14 = request.options.kind == BarcodeKind::Itf14;
    job.bearer = request.options.bearer;
    job.checksum = request.options.checksum;
    job.tallest = request.options.height == HeightLetter::F;
    return launch(job);
}

}  // namespace

int RunEncodeCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out,
                     std::FILE* err, const SampleLauncher& launchSample)
{
    Request request;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            request.data.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        std::string_view name = arg;
        std::string_view value;
        bool hasValue = false;
        if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        const auto takeValue = [&]() -> bool {
            if (hasValue)
                return true;
            if (i + 1 >= argc)
                return false;
            value = argv[++i];
            return true;
        };

        if (name == "--help") {
            std::fprintf(out, "%.*s\n%.*s", int(kUsage.size()), kUsage.data(), int(kHelp.size()),
                         kHelp.data());
            return 0;
        }
        if (name == "--version") {
            std::fputs("strivo-encode 6.0\n", out);
            return 0;
        }
        if (name == "--type") {
            if (!takeValue())
                return usageError(err, "--type needs a value");
            if (!parseType(value, request.options.kind))
                return usageError(err, "unknown --type '" + std::string(value) +
                                           "' (standard, human or itf14)");
        } else if (name == "--height") {
            if (!takeValue())
                return usageError(err, "--height needs a value");
            if (!parseHeight(value, request.options.height))
                return usageError(err, "unknown --height '" + std::string(value) +
                                           "' (b, c, d, e or f)");
        } else if (name == "--batch") {
            if (!takeValue())
                return usageError(err, "--batch needs a file name");
            request.batch = std::string(value);
        } else if (name == "--sample") {
            if (!takeValue() || value.empty())
                return usageError(err, "--sample needs a PDF file name");
            request.sample = std::string(value);
        } else if (name == "--paper") {
            if (!takeValue())
                return usageError(err, "--paper needs a value");
            if (value != "letter" && value != "a4")
                return usageError(err, "unknown --paper '" + std::string(value) + "' (letter or a4)");
            request.paper = std::string(value);
        } else if (hasValue) {
            return usageError(err, "option '" + std::string(name) + "' takes no value");
        } else if (name == "--bearer") {
            request.options.bearer = true;
        } else if (name == "--checksum") {
            request.options.checksum = true;
        } else if (name == "--family") {
            request.print = Print::Family;
        } else if (name == "--digits") {
            request.print = Print::Digits;
        } else {
            return usageError(err, "unknown option '" + std::string(arg) + "'");
        }
    }

    if (request.print == Print::Family) {
        std::fprintf(out, "%s\n", SelectFontFamily(request.options).c_str());
        return std::fflush(out) == 0 ? 0 : 1;
    }
    if (request.sample)
        return runSample(request, err, launchSample);
    if (request.batch && !request.data.empty())
        return usageError(err, "give DATA or --batch, not both");
    if (!request.batch && request.data.empty())
        return usageError(err, "no DATA to encode");

    if (request.batch)
        return runBatch(request, in, out, err);

    Encoder encoder(request);
    OutputBuffer output;
    int status = 0;
    const bool several = request.data.size() > 1;
    for (std::size_t n = 0; n < request.data.size(); ++n) {
        const std::string_view error = encoder.encode(request.data[n], output);
        if (error.empty())
            continue;
        if (several) {
            status = reportItem(err, "argument", n + 1, error);
        } else {
            output.clear();  // a lone failed item prints nothing but its error
            std::fprintf(err, "%.*s\n", int(error.size()), error.data());
            status = 1;
        }
    }
    if (!output.writeTo(out) || std::fflush(out) != 0) {
        std::fprintf(err, "strivo-encode: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
