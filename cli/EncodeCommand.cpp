#include "cli/EncodeCommand.h"

#include "encoding/BarcodeEncoder.h"
#include "encoding/FontSelection.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kUsage =
    "Usage: strivo-encode [OPTIONS] DATA...\n"
    "       strivo-encode [OPTIONS] --batch FILE\n"
    "       strivo-encode [OPTIONS] --family\n";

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
    "  --                           end of options\n"
    "  --help                       show this help\n"
    "  --version                    show the version\n"
    "\n"
    "Exit status: 0 success, 1 an item could not be encoded, 2 usage error.\n";

enum class Print { FontString, Digits, Family };

struct Request {
    BarcodeOptions options{.kind = BarcodeKind::Standard};
    Print print = Print::FontString;
    std::optional<std::string> batch;
    std::vector<std::string_view> data;
};

// Collects output in large blocks: per-line stdio calls would dominate a batch run.
class Writer {
public:
    explicit Writer(std::FILE* file) : m_file(file) { m_buffer.reserve(kBlock * 2); }
    std::string& buffer() { return m_buffer; }
    void lineDone()
    {
        m_buffer.push_back('\n');
        if (m_buffer.size() >= kBlock)
            flush();
    }
    bool flush()
    {
        if (!m_buffer.empty() && std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_file) != m_buffer.size())
            m_failed = true;
        m_buffer.clear();
        if (std::fflush(m_file) != 0)
            m_failed = true;
        return !m_failed;
    }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    std::FILE* m_file;
    std::string m_buffer;
    bool m_failed = false;
};

class Encoder {
public:
    Encoder(const Request& request, Writer& out) : m_request(request), m_out(out) {}

    // Writes one output line; returns the error text, empty on success.
    std::string_view encode(std::string_view item)
    {
        m_digits.clear();
        for (char c : item) {
            if (c >= '0' && c <= '9')
                m_digits.push_back(c);
        }
        const std::string_view error = EncodeDigits(m_digits, m_request.options, m_fontString);
        if (error.empty()) {
            if (m_request.print == Print::Digits)
                m_out.buffer().append(m_digits);
            else
                AppendUtf8(m_fontString, m_out.buffer());
        }
        m_out.lineDone();
        return error;
    }

private:
    const Request& m_request;
    Writer& m_out;
    std::string m_digits;
    std::u16string m_fontString;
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

int runBatch(const Request& request, std::FILE* in, std::FILE* err, Writer& out)
{
    std::FILE* file = in;
    const std::string& name = *request.batch;
    if (name != "-") {
        file = std::fopen(name.c_str(), "rb");
        if (!file)
            return usageError(err, "cannot open batch file '" + name + "': " + std::strerror(errno));
    }

    Encoder encoder(request, out);
    int status = 0;
    std::size_t lineNumber = 0;
    std::string pending;  // a line cut by the end of a block
    std::vector<char> block(1 << 20);
    const auto handleLine = [&](std::string_view line) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view error = encoder.encode(line);
        ++lineNumber;
        if (!error.empty())
            status = reportItem(err, "line", lineNumber, error);
    };

    std::size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
        std::string_view rest(block.data(), got);
        for (std::size_t newline; (newline = rest.find('\n')) != std::string_view::npos;) {
            if (pending.empty()) {
                handleLine(rest.substr(0, newline));
            } else {
                pending.append(rest.substr(0, newline));
                handleLine(pending);
                pending.clear();
            }
            rest.remove_prefix(newline + 1);
        }
        pending.append(rest);
    }
    const bool readFailed = std::ferror(file);
    if (!pending.empty())
        handleLine(pending);
    if (file != in)
        std::fclose(file);
    if (readFailed) {
        std::fprintf(err, "strivo-encode: error reading '%s'\n", name.c_str());
        status = 1;
    }
    return status;
}

}  // namespace

int RunEncodeCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out,
                     std::FILE* err)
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
    if (request.batch && !request.data.empty())
        return usageError(err, "give DATA or --batch, not both");
    if (!request.batch && request.data.empty())
        return usageError(err, "no DATA to encode");

    Writer writer(out);
    int status = 0;
    if (request.batch) {
        status = runBatch(request, in, err, writer);
        if (status == 2)
            return status;
    } else {
        Encoder encoder(request, writer);
        const bool several = request.data.size() > 1;
        for (std::size_t n = 0; n < request.data.size(); ++n) {
            const std::string_view error = encoder.encode(request.data[n]);
            if (error.empty())
                continue;
            if (several) {
                status = reportItem(err, "argument", n + 1, error);
            } else {
                writer.buffer().clear();  // a lone failed item prints nothing but its error
                std::fprintf(err, "%.*s\n", int(error.size()), error.data());
                status = 1;
            }
        }
    }
    if (!writer.flush()) {
        std::fprintf(err, "strivo-encode: cannot write the output: %s\n", std::strerror(errno));
        return 1;
    }
    return status;
}
