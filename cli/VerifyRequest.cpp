/*
 * Parses the grading options and checks how they combine with the rest of a request. Each Set
 * function parses one option's value into VerifyRequest and returns the message for a bad value,
 * or empty. Every Set function except SetLengths also marks the request as tuned.
 * CheckVerifyRequest runs once the whole command line has been read, because it judges the tuned
 * flag, the lengths and the other options together. VerifyRuleOf then picks the symbol rule the
 * grader checks.
 */
#include "cli/VerifyRequest.h"

#include "cli/EncodeRequest.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A number of the form 12 or 12.5, and nothing else.
std::optional<double> plainNumber(std::string_view value)
{
    // With no dot, the whole text is the whole part: "12.5" splits into "12" and "5". The text
    // "12." fails because its part after the dot is empty, ".5" fails because its whole part is
    // empty, and "-1" or "1.2.3" fail on a character that is not a digit.
    const std::size_t dot = value.find('.');
    const std::string_view whole = value.substr(0, dot);
    const std::string_view part = dot == std::string_view::npos ? std::string_view() : value.substr(dot + 1);
    const auto digits = [](std::string_view s) { return s.find_first_not_of("0123456789") == std::string_view::npos; };
    if (whole.empty() || whole.size() > 6 || !digits(whole) || !digits(part)
        || (dot != std::string_view::npos && part.empty()))
        return std::nullopt;
    // strtod gets a terminated copy because a string_view need not end in a null; the checks above
    // leave only digits and one dot for it to read.
    return std::strtod(std::string(value).c_str(), nullptr);
}

// Whether the request asks for anything but grading: DATA, a batch, other
// output, or options that make or export a barcode (--type and --checksum
// say what symbol to grade).
bool asksForMore(const Request& r)
{
    const BarcodeOptions& o = r.options;
    // Any departure from the defaults counts as output: paper "letter", first label 1, one copy
    // and height D.
    const bool output = !r.data.empty() || r.batch || r.sample || r.exportPattern || r.labels || r.sheet || r.format
        || r.transparent || r.paper != "letter" || r.firstLabel != 1 || r.copies != 1 || r.outlines;
    const bool barcode =
        r.dpiGiven || r.pointsGiven || r.barReduction || o.bearer || o.height != HeightLetter::D || o.indicator;
    return output || barcode;
}

// When no --type is given, grading assumes ITF-14.
bool gradesItf14(const Request& r) { return !r.typeGiven || r.options.kind == BarcodeKind::Itf14; }

// The longest symbol a length may name, in digits.
constexpr std::size_t kMaxLength = 100;

}  // namespace

std::string SetAperture(std::string_view value, VerifyRequest& verify)
{
    const std::optional<double> mils = plainNumber(value);
    // plainNumber never yields a negative number. The test against int rejects fractions such as
    // 10.5, and the lower bound rejects 0.
    if (!mils || *mils < 1 || *mils > 50 || *mils != int(*mils))
        return "--aperture takes the aperture's diameter in thousandths of an inch, 1 to 50 (GS1: 10 or 20)";
    verify.options.aperture = int(*mils);
    verify.tuned = true;
    return {};
}

std::string SetMinGrade(std::string_view value, VerifyRequest& verify)
{
    const std::optional<double> grade = plainNumber(value);
    // No lower bound is needed here, since plainNumber never yields a number below 0.
    if (!grade || *grade > 4)
        return "--min-grade takes a grade from 0.0 to 4.0";
    verify.minGrade = *grade;
    verify.tuned = true;
    return {};
}

std::string SetCalibration(std::string_view value, VerifyRequest& verify)
{
    const char* problem = "--calibrate takes two grey levels (0 to 255) and the reflectance (percent) each stands for, "
                          "as 20=5.3,235=86.5";
    // Only the first comma splits the value: "20=5.3,235=86.5" becomes "20=5.3" and "235=86.5". A
    // second comma lands in the second half and fails plainNumber there.
    const std::size_t comma = value.find(',');
    if (comma == std::string_view::npos)
        return problem;
    double grey[2];
    double percent[2];
    const std::string_view halves[2] = {value.substr(0, comma), value.substr(comma + 1)};
    for (int i = 0; i < 2; ++i) {
        const std::size_t equals = halves[i].find('=');
        if (equals == std::string_view::npos)
            return problem;
        const std::optional<double> g = plainNumber(halves[i].substr(0, equals));
        const std::optional<double> p = plainNumber(halves[i].substr(equals + 1));
        if (!g || !p || *g > 255 || *p > 100)
            return problem;
        grey[i] = *g;
        percent[i] = *p;
    }
    if (grey[0] == grey[1])
        return problem;
    verify.options.calibration = {grey[0], percent[0], grey[1], percent[1]};
    verify.tuned = true;
    return {};
}

std::string SetLengths(std::string_view value, VerifyRequest& verify)
{
    const char* problem = "--length takes the number of digits a whole symbol has, even (Interleaved 2 of 5 "
                          "holds digit pairs), or a list of them, as 6 or 6,8";
    std::vector<std::size_t> lengths;
    // Letting from reach the size makes an empty value or a trailing comma yield an empty piece,
    // which fails. For "6,8", the missing second comma is clamped to 3, which gives "8", and from
    // becomes 4, which ends the loop.
    for (std::size_t from = 0; from <= value.size();) {
        const std::size_t comma = std::min(value.find(',', from), value.size());
        const std::optional<double> length = plainNumber(value.substr(from, comma - from));
        // This rejects fractions, odd counts such as 7, and anything outside 2 to 100.
        if (!length || *length != std::size_t(*length) || *length < 2 || *length > double(kMaxLength)
            || std::size_t(*length) % 2 != 0)
            return problem;
        lengths.push_back(std::size_t(*length));
        from = comma + 1;
    }
    // A later --length replaces the earlier list instead of adding to it. Lengths do not mark the
    // request as tuned because they are checked on their own below.
    verify.lengths = std::move(lengths);
    return {};
}

std::string CheckVerifyRequest(const Request& request, bool otherCommand)
{
    const VerifyRequest& verify = request.verify;
    if (verify.image) {
        // With an image to grade, every other command, output, barcode option or --verify-after is
        // refused.
        if (otherCommand || asksForMore(request) || verify.after)
            return "--verify grades the IMAGE as it is: it takes no DATA, --batch, other output or barcode options";
        if (gradesItf14(request) && !verify.lengths.empty())
            return "--length goes with --verify --type standard: ITF-14 has 14 digits";
        if (gradesItf14(request) && request.options.checksum)
            return "--checksum goes with --verify --type standard: ITF-14 always has its check digit";
        if (!gradesItf14(request) && verify.lengths.empty())
            return "--verify --type "
                + std::string(request.options.kind == BarcodeKind::Standard ? "standard" : "human")
                + " needs --length N, the digits a whole symbol has (a list, as 6,8, for several)";
        return {};
    }
    // Past this point there is no --verify image, so any --length is out of place.
    if (!verify.lengths.empty())
        return "--length goes with --verify --type standard";
    if (verify.after) {
        if (!request.exportPattern)
            return "--verify-after goes with --export";
        if (*request.exportPattern == "-")
            return "--verify-after grades the files --export writes, not standard output";
        const std::optional<ImageFormat> format = ExportFormatOf(request, *request.exportPattern);
        if (format && IsVectorFormat(*format))
            return "--verify-after grades images (.bmp, .gif, .jpg or .png), not vector files";
        return {};
    }
    // Reached only when neither --verify nor --verify-after is given, so options that only tune
    // grading have nothing to act on.
    if (verify.tuned)
        return "--aperture, --calibrate, --json and --min-grade go with --verify or --verify-after";
    return {};
}

SymbolRule VerifyRuleOf(const Request& request)
{
    if (gradesItf14(request))
        return Itf14Rule();
    // Other types use the given lengths and the checksum flag, with the rule's last member left
    // empty.
    return {request.verify.lengths, request.options.checksum, {}};
}
