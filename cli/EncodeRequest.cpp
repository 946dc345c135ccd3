/*
 * Turns the strivo-encode command line into a Request, and holds the error helpers that start
 * every message with the command's name. ParseEncodeRequest reads argv once. Plain arguments, and
 * everything after "--", become DATA. --help and --version print and end the parse. Every other
 * option goes through parseOption, which looks it up first in the table of value options and then
 * in the table of flags; each entry writes into one shared ParseState. Only after every argument
 * is read does checkCombination test how the options fit together and settle the Print mode, so a
 * malformed option is reported before any clash between options.
 */
#include "cli/EncodeRequest.h"

#include "cli/EncodeHelp.h"
#include "encoding/FontSelection.h"
#include "formats/ImageFormat.h"
#include "formats/LabelTemplates.h"
#include "formats/PrinterDots.h"

#include "StrivoVersion.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// Exact, case-sensitive match; on an unknown value, kind is left as it was.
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
    // Only a single letter is a height; "bb" or "" are refused.
    if (value.size() != 1)
        return false;
    // ORing 0x20 folds an ASCII capital to lower case: 'B' (0x42) becomes 'b' (0x62), so --height
    // B and --height b both give B.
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
    // Only unsigned decimal digits are accepted, with no sign or spaces. At most nine digits keeps
    // atoi within int, since 999999999 is below 2^31. Leading zeros pass here, so "007" reads as
    // 7.
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int number = std::atoi(std::string(value).c_str());
    // Both bounds are inclusive. result is written only on success, so a refused value leaves the
    // earlier setting in place.
    if (number < low || number > high)
        return false;
    result = number;
    return true;
}

// No request, and the exit code 2 that UsageError returns after printing.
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
    // %.* prints exactly the view's length, because a string_view need not end in a null.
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

int FinishOutput(std::FILE* out, std::FILE* err, int failedErrno)
{
    // Cleared so that any errno seen after fflush comes from this flush and not from an older
    // call.
    errno = 0;
    const bool flushed = std::fflush(out) == 0;
    if (flushed && !failedErrno && !std::ferror(out))
        return 0;
    // The reason comes from the earlier failed write if there was one, then the flush's errno, and
    // EIO when the stream's error flag is set but neither gives a reason.
    const int reason = failedErrno ? failedErrno : errno ? errno : EIO;
    std::fprintf(err, "strivo-encode: cannot write the output: %s\n", std::strerror(reason));
    return 1;
}

namespace {

// What the options have set so far.
struct ParseState {
    Request request;
    // family, digits and gtin stay apart from the request because checkCombination sets the Print
    // mode from them only after every option is read.
    bool family = false;
    bool digits = false;
    bool gtin = false;
};

// An option that takes a value: sets it, or returns the problem with it.
struct ValueOption {
    std::string_view name;
    const char* needs;  // what a missing value is called
    bool nonEmpty;  // an empty value counts as missing
    // Returns an empty string when the value is accepted; otherwise the message for UsageError.
    std::string (*apply)(std::string_view value, ParseState& state);
};

std::string setType(std::string_view value, ParseState& s)
{
    // Set even when the value is refused; a refused value ends the parse anyway.
    s.request.typeGiven = true;
    return parseType(value, s.request.options.kind)
        ? std::string()
        : "unknown --type '" + std::string(value) + "' (standard, human or itf14)";
}

std::string setHeight(std::string_view value, ParseState& s)
{
    return parseHeight(value, s.request.options.height)
        ? std::string()
        : "unknown --height '" + std::string(value) + "' (b, c, d, e or f)";
}

std::string setPaper(std::string_view value, ParseState& s)
{
    if (value != "letter" && value != "a4")
        return "unknown --paper '" + std::string(value) + "' (letter or a4)";
    s.request.paper = std::string(value);
    return {};
}

std::string setDpi(std::string_view value, ParseState& s)
{
    int dpi = 0;
    // The leading-zero test refuses forms such as "0300" that parseWhole would read as 300. A
    // value must also be one of the listed printer resolutions.
    if (!parseWhole(value, 1, 100000, dpi) || !IsPrinterDpi(dpi) || value.front() == '0')
        return "unknown --dpi '" + std::string(value) + "' (" + PrinterDpiList(", ", " or ") + ")";
    s.request.dpi = dpi;
    // dpiGiven tells an explicit --dpi apart from the default. checkCombination needs it for
    // --bar-reduction and the export dot plan, and checkLabels needs it for .rtf sheets.
    s.request.dpiGiven = true;
    return {};
}

std::string setBarReduction(std::string_view value, ParseState& s)
{
    // 0 is accepted; checkCombination refuses a nonzero reduction without --dpi.
    return parseWhole(value, 0, 100, s.request.barReduction)
        ? std::string()
        : "--bar-reduction takes a whole number of dots from 0 to 100";
}

std::string setPoints(std::string_view value, ParseState& s)
{
    if (!parseWhole(value, 1, kMaxExportPoints, s.request.options.pointSize))
        return "--points takes a whole number from 1 to " + std::to_string(kMaxExportPoints);
    s.request.pointsGiven = true;
    return {};
}

std::string setFormat(std::string_view value, ParseState& s)
{
    // The "-." prefix turns a bare format name into a file name so it can be read by its
    // extension: "png" becomes "-.png". An unknown name stores an empty format.
    s.request.format = ImageFormatOfName("-." + std::string(value));
    return s.request.format ? std::string()
                            : "unknown --format '" + std::string(value) + "' (bmp, gif, jpg, png, svg, eps or pdf)";
}

std::string setLabels(std::string_view value, ParseState& s)
{
    if (!FindLabelSheet(value)) {
        // The message lists the product number of every stock in kLabelSheets.
        std::string stocks;
        for (const LabelSheet& sheet : kLabelSheets)
            stocks += (stocks.empty() ? "" : ", ") + std::string(sheet.product);
        return "unknown --labels '" + std::string(value) + "' (" + stocks + ")";
    }
    s.request.labels = std::string(value);
    return {};
}

std::string setFirst(std::string_view value, ParseState& s)
{
    // The stock may not be known yet, because --labels can come later. So the bound is the largest
    // sheet of any stock, and checkLabels checks again against the stock chosen.
    int most = 0;
    for (const LabelSheet& sheet : kLabelSheets)
        most = std::max(most, sheet.labelsPerSheet());
    return parseWhole(value, 1, most, s.request.firstLabel)
        ? std::string()
        : "--first takes a label number from 1 to the labels on a sheet";
}

std::string setIndicator(std::string_view value, ParseState& s)
{
    // parseWhole's lower bound of 1 makes a given indicator nonzero, and checkCombination reads a
    // nonzero indicator as "given".
    return parseWhole(value, 1, 9, s.request.options.indicator) ? std::string()
                                                                : "--indicator takes a packaging indicator from 1 to 9";
}

std::string setCopies(std::string_view value, ParseState& s)
{
    return parseWhole(value, 1, kMaxCopies, s.request.copies)
        ? std::string()
        : "--copies takes a whole number from 1 to " + std::to_string(kMaxCopies);
}

// Options that name an output file set nonEmpty, so "--sample=" is reported as a missing value.
// For the others, the setter judges an empty value.
constexpr ValueOption kValueOptions[] = {
    {"--type", "a value", false, setType},
    {"--height", "a value", false, setHeight},
    {"--batch", "a file name", false,
        [](std::string_view v, ParseState& s) {
            s.request.batch = std::string(v);
            return std::string();
        }},
    {"--sample", "a PDF file name", true,
        [](std::string_view v, ParseState& s) {
            s.request.sample = std::string(v);
            return std::string();
        }},
    {"--paper", "a value", false, setPaper},
    {"--export", "an image file name", true,
        [](std::string_view v, ParseState& s) {
            s.request.exportPattern = std::string(v);
            return std::string();
        }},
    {"--format", "a value", false, setFormat},
    {"--dpi", "a value", false, setDpi},
    {"--bar-reduction", "a value", false, setBarReduction},
    {"--points", "a value", false, setPoints},
    {"--labels", "a label stock", false, setLabels},
    {"--sheet", "a file name", true,
        [](std::string_view v, ParseState& s) {
            s.request.sheet = std::string(v);
            return std::string();
        }},
    {"--first", "a value", false, setFirst},
    {"--copies", "a value", false, setCopies},
    {"--indicator", "a value", false, setIndicator},
    {"--verify", "an image file name", true,
        [](std::string_view v, ParseState& s) {
            s.request.verify.image = std::string(v);
            return std::string();
        }},
    {"--aperture", "a value", false,
        [](std::string_view v, ParseState& s) { return SetAperture(v, s.request.verify); }},
    {"--length", "a value", false, [](std::string_view v, ParseState& s) { return SetLengths(v, s.request.verify); }},
    {"--min-grade", "a value", false,
        [](std::string_view v, ParseState& s) { return SetMinGrade(v, s.request.verify); }},
    {"--calibrate", "a value", false,
        [](std::string_view v, ParseState& s) { return SetCalibration(v, s.request.verify); }},
};

// An option that takes no value.
struct FlagOption {
    std::string_view name;
    void (*apply)(ParseState& state);
};

// Each flag only sets a field to true, so giving one twice changes nothing.
constexpr FlagOption kFlagOptions[] = {
    {"--bearer", [](ParseState& s) { s.request.options.bearer = true; }},
    {"--checksum", [](ParseState& s) { s.request.options.checksum = true; }},
    {"--family", [](ParseState& s) { s.family = true; }},
    {"--digits", [](ParseState& s) { s.digits = true; }},
    {"--outlines", [](ParseState& s) { s.request.outlines = true; }},
    {"--transparent", [](ParseState& s) { s.request.transparent = true; }},
    {"--gtin", [](ParseState& s) { s.gtin = true; }},
    {"--verify-after", [](ParseState& s) { s.request.verify.after = true; }},
    {"--json",
        [](ParseState& s) {
            // --json turns on tuned as well as json.
            s.request.verify.json = true;
            s.request.verify.tuned = true;
        }},
};

// --help and --version: what they print, or nothing for any other option.
std::optional<ParsedRequest> informationOption(std::string_view name, std::FILE* out, std::FILE* err)
{
    if (name == "--help") {
        // Longer than the stream's buffer: a write can fail before the flush.
        errno = 0;
        const std::string help = EncodeHelpText();
        const int written = std::fprintf(out, "%s", help.c_str());
        return ParsedRequest {std::nullopt, FinishOutput(out, err, written < 0 ? errno : 0)};
    }
    if (name == "--version") {
        std::fprintf(out, "strivo-encode %s\n", kVersion);
        return ParsedRequest {std::nullopt, FinishOutput(out, err)};
    }
    // An empty optional tells the caller that the name is neither --help nor --version.
    return std::nullopt;
}

// One option at argv[i] (which may take the next argument as its value);
// an empty problem when it is known and well formed.
std::string parseOption(int argc, const char* const* argv, int& i, ParseState& state)
{
    const std::string_view arg = argv[i];
    std::string_view name = arg;
    std::optional<std::string_view> value;
    // Only a "--" option is split at its first '='. "--dpi=300" gives the name "--dpi" and the
    // value "300", and "--sample=" gives an empty value. A single-dash argument stays whole.
    if (const std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
    }
    for (const ValueOption& option : kValueOptions) {
        if (option.name != name)
            continue;
        // With no inline value, the next argument is taken even if it starts with '-': "--batch -"
        // reads "-". Advancing i makes the main loop skip it.
        if (!value && i + 1 < argc)
            value = argv[++i];
        // The value is missing only at the end of argv, or when it is empty and the option demands
        // otherwise.
        if (!value || (option.nonEmpty && value->empty()))
            return std::string(name) + " needs " + option.needs;
        return option.apply(*value, state);
    }
    // Any name not found among the value options that comes with "=value" is refused here, before
    // the flags are searched.
    if (value)
        return "option '" + std::string(name) + "' takes no value";
    for (const FlagOption& option : kFlagOptions) {
        if (option.name == name) {
            option.apply(state);
            return {};
        }
    }
    // The whole argument is quoted, with any "=value".
    return "unknown option '" + std::string(arg) + "'";
}

// What --export and --sample need of the rest; empty when it fits.
std::string checkOutputs(const Request& request)
{
    if (request.sample && request.exportPattern)
        return "give --sample or --export, not both";
    // By this point print is not FontString only after --digits or --gtin, and --gtin with
    // --sample has already been refused.
    if (request.sample && (request.batch || request.data.size() != 1 || request.print != Print::FontString))
        return "--sample takes one DATA and no --batch or --digits";
    if (request.sample && *request.sample != "-" && FileSuffixOf(*request.sample) != "pdf")
        return "--sample needs a file name ending in .pdf, or -";
    // This also refuses --format without --export, because an empty exportPattern compares unequal
    // to "-".
    if (request.format && request.exportPattern != "-")
        return "--format goes with --export -";
    if (request.exportPattern) {
        if (request.print != Print::FontString)
            return "--export makes images, not --digits";
        if (!request.batch && request.data.size() > 1)
            return "--export takes one DATA, or --batch";
        if (request.batch && request.exportPattern == "-")
            return "--export - takes one DATA, not --batch";
        // For "-" the type comes from --format, defaulting to PNG; for a file name, from its
        // extension.
        const std::optional<ImageFormat> format = ExportFormatOf(request, *request.exportPattern);
        if (!format)
            return "--export needs a file name ending in .bmp, .gif, .jpg, .png, .svg, .eps or .pdf";
        if (request.transparent && !IsVectorFormat(*format))
            return "--transparent goes with --export to a .svg, .eps or .pdf file";
    } else if (request.transparent) {
        return "--transparent goes with --export to a .svg, .eps or .pdf file";
    }
    return {};
}

// What --labels needs of the rest; empty when it fits.
std::string checkLabels(const Request& request)
{
    if (!request.labels && !request.sheet) {
        // Without a sheet, the label options must keep their defaults. An explicit "--copies 1"
        // cannot be told apart and passes.
        if (request.firstLabel != 1 || request.copies != 1 || request.outlines)
            return "--first, --copies and --outlines go with --labels";
        return {};
    }
    if (!request.labels || !request.sheet)
        return "--labels and --sheet go together";
    if (request.sample || request.exportPattern || request.print != Print::FontString)
        return "--labels takes no --sample, --export or --digits";
    const std::string suffix = FileSuffixOf(*request.sheet);
    // A sheet of "-" passes, and the .rtf dpi rule below applies only to names ending in rtf.
    if (suffix != "pdf" && suffix != "rtf" && *request.sheet != "-")
        return "--sheet needs a file name ending in .pdf or .rtf, or -";
    if (suffix == "rtf" && request.dpiGiven)
        return "--dpi goes with a .pdf sheet: the word processor draws an .rtf sheet";
    // setLabels stores only a name that FindLabelSheet found, so this lookup finds it again.
    const LabelSheet& stock = *FindLabelSheet(*request.labels);
    // If the chosen stock holds 10 labels but another holds more, --first 12 passes setFirst and
    // is refused here.
    if (request.firstLabel > stock.labelsPerSheet())
        return "--first takes a label number from 1 to " + std::to_string(stock.labelsPerSheet()) + " for "
            + *request.labels;
    return {};
}

// What the command would otherwise leave out without a word is an error;
// empty when the options fit together.
std::string checkCombination(ParseState& state)
{
    Request& request = state.request;
    // The verify check runs first. When --verify names an image, its answer is final, even if
    // empty, and none of the checks below apply.
    if (std::string problem = CheckVerifyRequest(request, state.family || state.digits || state.gtin);
        !problem.empty() || request.verify.image)
        return problem;
    // --family returns before the DATA checks because it encodes nothing.
    if (state.family) {
        if (state.digits || state.gtin || request.batch || request.sample || request.exportPattern || request.labels
            || !request.data.empty())
            return "--family takes no DATA, --batch, --digits, --gtin, --sample, --export or --labels";
        request.print = Print::Family;
        return {};
    }
    // --gtin does not return. It still has to pass the output, label and DATA checks, and the
    // checks that compare print with FontString will then refuse it.
    if (state.gtin) {
        if (state.digits || request.sample || request.exportPattern || request.labels || request.options.indicator)
            return "--gtin takes no --digits, --indicator, --sample, --export or --labels";
        request.print = Print::GtinCheck;
    }
    if (request.options.indicator && request.options.kind != BarcodeKind::Itf14)
        return "--indicator goes with --type itf14";
    if (state.digits)
        request.print = Print::Digits;
    // Output options are checked before label options, and only the first problem is reported.
    for (std::string problem : {checkOutputs(request), checkLabels(request)}) {
        if (!problem.empty())
            return problem;
    }
    if (request.barReduction && !request.dpiGiven)
        return "--bar-reduction goes with --dpi";
    // Planning the dots here reports a size, resolution and reduction that cannot fit before any
    // file is written.
    if (request.exportPattern && (request.dpiGiven || request.barReduction)) {
        const DotPlanResult plan = PlanPrinterDots(request.options.pointSize, request.dpi, request.barReduction);
        if (!plan.plan)
            return plan.error;
    }
    // Exactly one of DATA and --batch must be given.
    if (request.batch && !request.data.empty())
        return "give DATA or --batch, not both";
    if (!request.batch && request.data.empty())
        return "no DATA to encode";
    return {};
}

}  // namespace

ParsedRequest ParseEncodeRequest(int argc, const char* const* argv, std::FILE* out, std::FILE* err)
{
    ParseState state;
    bool optionsEnded = false;
    // Starts at 1 to skip the program name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" is too short to be an option and becomes DATA. After "--", every argument is
        // DATA.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            state.request.data.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (std::optional<ParsedRequest> shown = informationOption(arg.substr(0, arg.find('=')), out, err)) {
            return *shown;
        } else if (const std::string problem = parseOption(argc, argv, i, state); !problem.empty()) {
            return usage(err, problem);
        }
    }
    if (const std::string problem = checkCombination(state); !problem.empty())
        return usage(err, problem);
    // data holds views into argv, so the request must not outlive argv.
    return {state.request, 0};
}

std::string ExportFileName(std::string_view pattern, std::size_t lineNumber, std::string_view digits)
{
    std::string name;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A '%' at the end of the pattern, or before any letter other than n, d or %, is copied as
        // it stands.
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
