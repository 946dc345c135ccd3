#include "cli/EncodeRequest.h"

#include "encoding/FontSelection.h"
#include "output/ImageFormat.h"
#include "output/LabelTemplates.h"

#include "StrivoVersion.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr std::string_view kUsage =
    "Usage: strivo-encode [OPTIONS] DATA...\n"
    "       strivo-encode [OPTIONS] --batch FILE\n"
    "       strivo-encode [OPTIONS] --family\n"
    "       strivo-encode [OPTIONS] [--paper letter|a4] --sample FILE.pdf DATA\n"
    "       strivo-encode [OPTIONS] [--dpi N] [--points N] --export FILE (DATA | --batch LIST)\n"
    "       strivo-encode [OPTIONS] [--points N] [--first N] [--copies N] [--outlines]\n"
    "                     --labels STOCK --sheet FILE (DATA... | --batch LIST)\n";

constexpr std::string_view kHelp =
    "Prints the string that, set in a Strivo barcode font, prints an Interleaved\n"
    "2 of 5 or ITF-14 barcode of DATA. Only the digits of DATA count.\n"
    "\n"
    "Options:\n"
    "  --type standard|human|itf14  kind of barcode (default standard)\n"
    "  --bearer                     bearer bars; for itf14 the closed box\n"
    "  --checksum                   add the modulo 10 check digit (itf14 always has one)\n"
    "  --height b|c|d|e|f           bar height letter, b shortest (default d)\n"
    "  --family                     print the font family for the options (no DATA)\n"
    "  --digits                     print the encoded digits instead of the font string\n"
    "  --batch FILE                 encode each line of FILE (- for standard input)\n"
    "  --sample FILE.pdf            write the sample page of DATA: six sizes of the barcode\n"
    "  --paper letter|a4            paper of the sample page (default letter)\n"
    "  --export FILE                write the barcode as an image: .bmp, .gif, .jpg or .png;\n"
    "                               with --batch, %n in FILE is the line number (00001)\n"
    "                               and %d the encoded digits\n"
    "  --dpi 300|600|900|1200       image resolution (default 600)\n"
    "  --points N                   point size the image is scaled from (default 24);\n"
    "                               on labels, the size of every barcode (default the\n"
    "                               largest that fits each label)\n"
    "  --labels STOCK               lay the codes out on label sheets: 5167, 6570, 5160,\n"
    "                               5161, 5162, 5197, 5163 or 5164 (US Letter)\n"
    "  --sheet FILE                 the sheets' file: .pdf to print, .rtf to edit;\n"
    "                               a --batch line DATA<TAB>CAPTION prints a caption\n"
    "  --first N                    start on label N of the first sheet (default 1)\n"
    "  --copies N                   N labels of each code (default 1)\n"
    "  --outlines                   draw the labels' outlines, for a test on plain paper\n"
    "  --                           end of options\n"
    "  --help                       show this help\n"
    "  --version                    show the version\n"
    "\n"
    "Exit status: 0 success, 1 an item could not be encoded or a file could not be\n"
    "read or written, 2 usage error.\n";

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
    case 'b':
        height = HeightLetter::B;
        return true;
    case 'c':
        height = HeightLetter::C;
        return true;
    case 'd':
        height = HeightLetter::D;
        return true;
    case 'e':
        height = HeightLetter::E;
        return true;
    case 'f':
        height = HeightLetter::F;
        return true;
    default:
        return false;
    }
}

bool parseWhole(std::string_view value, int low, int high, int& result)
{
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int number = std::atoi(std::string(value).c_str());
    if (number < low || number > high)
        return false;
    result = number;
    return true;
}

ParsedRequest usage(std::FILE* err, const std::string& problem) { return {std::nullopt, UsageError(err, problem)}; }

}  // namespace

int UsageError(std::FILE* err, const std::string& problem)
{
    std::fprintf(
        err, "strivo-encode: %s\nstrivo-encode: Try 'strivo-encode --help' for more information.\n", problem.c_str());
    return 2;
}

int ReportError(std::FILE* err, std::string_view message)
{
    std::fprintf(err, "strivo-encode: %.*s\n", int(message.size()), message.data());
    return 1;
}

int ReportItemError(std::FILE* err, const char* what, std::size_t number, std::string_view error)
{
    std::fprintf(err, "strivo-encode: %s %zu: %.*s\n", what, number, int(error.size()), error.data());
    return 1;
}

int ReportFileError(std::FILE* err, const char* verb, const std::string& name, int errnum)
{
    std::fprintf(err, "strivo-encode: cannot %s %s: %s\n", verb, name.c_str(), std::strerror(errnum));
    return 1;
}

std::FILE* OpenBatch(const std::string& name, std::FILE* in, std::FILE* err)
{
    if (name == "-")
        return in;
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file)
        ReportFileError(err, "open", name, errno);
    return file;
}

int FinishOutput(std::FILE* out, std::FILE* err, int failedErrno)
{
    errno = 0;
    const bool flushed = std::fflush(out) == 0;
    if (flushed && !failedErrno && !std::ferror(out))
        return 0;
    const int reason = failedErrno ? failedErrno : errno ? errno : EIO;
    std::fprintf(err, "strivo-encode: cannot write the output: %s\n", std::strerror(reason));
    return 1;
}

ParsedRequest ParseEncodeRequest(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    Request request;
    bool family = false;
    bool digits = false;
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
        const auto needs = [&](const char* what) { return usage(err, std::string(name) + " needs " + what); };

        if (name == "--help") {
            std::fprintf(out, "%.*s\n%.*s", int(kUsage.size()), kUsage.data(), int(kHelp.size()), kHelp.data());
            return {std::nullopt, FinishOutput(out, err)};
        }
        if (name == "--version") {
            std::fprintf(out, "strivo-encode %s\n", kVersion);
            return {std::nullopt, FinishOutput(out, err)};
        }
        if (name == "--type") {
            if (!takeValue())
                return needs("a value");
            if (!parseType(value, request.options.kind))
                return usage(err, "unknown --type '" + std::string(value) + "' (standard, human or itf14)");
        } else if (name == "--height") {
            if (!takeValue())
                return needs("a value");
            if (!parseHeight(value, request.options.height))
                return usage(err, "unknown --height '" + std::string(value) + "' (b, c, d, e or f)");
        } else if (name == "--batch") {
            if (!takeValue())
                return needs("a file name");
            request.batch = std::string(value);
        } else if (name == "--sample") {
            if (!takeValue() || value.empty())
                return needs("a PDF file name");
            request.sample = std::string(value);
        } else if (name == "--paper") {
            if (!takeValue())
                return needs("a value");
            if (value != "letter" && value != "a4")
                return usage(err, "unknown --paper '" + std::string(value) + "' (letter or a4)");
            request.paper = std::string(value);
        } else if (name == "--export") {
            if (!takeValue() || value.empty())
                return needs("an image file name");
            request.exportPattern = std::string(value);
        } else if (name == "--dpi") {
            if (!takeValue())
                return needs("a value");
            if (value != "300" && value != "600" && value != "900" && value != "1200")
                return usage(err, "unknown --dpi '" + std::string(value) + "' (300, 600, 900 or 1200)");
            request.dpi = std::atoi(std::string(value).c_str());
        } else if (name == "--points") {
            if (!takeValue())
                return needs("a value");
            if (!parseWhole(value, 1, kMaxExportPoints, request.options.pointSize))
                return usage(err, "--points takes a whole number from 1 to " + std::to_string(kMaxExportPoints));
            request.pointsGiven = true;
        } else if (name == "--labels") {
            if (!takeValue())
                return needs("a label stock");
            if (!FindLabelSheet(value)) {
                std::string stocks;
                for (const LabelSheet& sheet : kLabelSheets)
                    stocks += (stocks.empty() ? "" : ", ") + std::string(sheet.product);
                return usage(err, "unknown --labels '" + std::string(value) + "' (" + stocks + ")");
            }
            request.labels = std::string(value);
        } else if (name == "--sheet") {
            if (!takeValue() || value.empty())
                return needs("a file name");
            request.sheet = std::string(value);
        } else if (name == "--first") {
            if (!takeValue())
                return needs("a value");
            int most = 0;
            for (const LabelSheet& sheet : kLabelSheets)
                most = std::max(most, sheet.labelsPerSheet());
            if (!parseWhole(value, 1, most, request.firstLabel))
                return usage(err, "--first takes a label number from 1 to the labels on a sheet");
        } else if (name == "--copies") {
            if (!takeValue())
                return needs("a value");
            if (!parseWhole(value, 1, kMaxCopies, request.copies))
                return usage(err, "--copies takes a whole number from 1 to " + std::to_string(kMaxCopies));
        } else if (hasValue) {
            return usage(err, "option '" + std::string(name) + "' takes no value");
        } else if (name == "--bearer") {
            request.options.bearer = true;
        } else if (name == "--checksum") {
            request.options.checksum = true;
        } else if (name == "--family") {
            family = true;
        } else if (name == "--digits") {
            digits = true;
        } else if (name == "--outlines") {
            request.outlines = true;
        } else {
            return usage(err, "unknown option '" + std::string(arg) + "'");
        }
    }

    // What the command would otherwise leave out without a word is an error.
    if (family) {
        if (digits || request.batch || request.sample || request.exportPattern || request.labels
            || !request.data.empty())
            return usage(err, "--family takes no DATA, --batch, --digits, --sample, --export or --labels");
        request.print = Print::Family;
        return {request, 0};
    }
    if (digits)
        request.print = Print::Digits;
    if (request.sample && request.exportPattern)
        return usage(err, "give --sample or --export, not both");
    if (request.sample && (request.batch || request.data.size() != 1 || request.print != Print::FontString))
        return usage(err, "--sample takes one DATA and no --batch or --digits");
    if (request.exportPattern) {
        if (request.print != Print::FontString)
            return usage(err, "--export makes images, not --digits");
        if (!request.batch && request.data.size() > 1)
            return usage(err, "--export takes one DATA, or --batch");
        if (!ImageFormatOfName(*request.exportPattern))
            return usage(err, "--export needs a file name ending in .bmp, .gif, .jpg or .png");
    }
    if (request.labels || request.sheet) {
        if (!request.labels || !request.sheet)
            return usage(err, "--labels and --sheet go together");
        if (request.sample || request.exportPattern || request.print != Print::FontString)
            return usage(err, "--labels takes no --sample, --export or --digits");
        const std::string suffix = FileSuffixOf(*request.sheet);
        if (suffix != "pdf" && suffix != "rtf")
            return usage(err, "--sheet needs a file name ending in .pdf or .rtf");
        const LabelSheet& stock = *FindLabelSheet(*request.labels);
        if (request.firstLabel > stock.labelsPerSheet())
            return usage(err,
                "--first takes a label number from 1 to " + std::to_string(stock.labelsPerSheet()) + " for "
                    + *request.labels);
    } else if (request.firstLabel != 1 || request.copies != 1 || request.outlines) {
        return usage(err, "--first, --copies and --outlines go with --labels");
    }
    if (request.batch && !request.data.empty())
        return usage(err, "give DATA or --batch, not both");
    if (!request.batch && request.data.empty())
        return usage(err, "no DATA to encode");
    return {request, 0};
}

std::string ExportFileName(std::string_view pattern, std::size_t lineNumber, std::string_view digits)
{
    std::string name;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == 'n') {
                char number[32];
                std::snprintf(number, sizeof number, "%05zu", lineNumber);
                name += number;
                ++i;
                continue;
            }
            if (next == 'd' || next == '%') {
                name += next == 'd' ? std::string(digits) : std::string("%");
                ++i;
                continue;
            }
        }
        name += pattern[i];
    }
    return name;
}
