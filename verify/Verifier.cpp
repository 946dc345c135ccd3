/*
 * Grades an Interleaved 2 of 5 symbol in a grey image. LocateItf finds a symbol the rule accepts,
 * trying the mirrored image when the image itself gives none. gradeAt then samples ten reflectance
 * profiles across the bars through one aperture, grades each with GradeProfile and folds them into
 * means. The refused read carried back is the one read in more rows over the two passes, and
 * NotFoundText turns it into a message.
 */
#include "verify/Verifier.h"

#include "encoding/BarcodeEncoder.h"
#include "verify/Aperture.h"
#include "verify/Grades.h"
#include "verify/SymbolLocator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Each profile k lies at 0.1 + 0.8 * (k + 0.5) / 10 of the bar height: k = 0 gives 0.14, k = 9
// gives 0.86.
constexpr int kScans = 10;
// The profiles reach this far past the symbol's ends, in X, to measure
// the quiet zones a little beyond their 10X.
constexpr double kProfileReach = 15;

// The aperture's diameter in pixels for its reference number (mils).
double aperturePixels(int mils, double dpi, double narrow)
{
    // Thousandths of an inch times dots per inch: 10 mils at 600 dpi is 6 pixels.
    if (dpi > 0)
        return mils * dpi / 1000.0;
    // Without a resolution the aperture keeps its share of X: 10 mils is 0.254 mm, about 0.51 of
    // the assumed 0.495 mm, so about half the measured narrow element in pixels.
    return mils * 0.0254 / kAssumedNarrowMillimetres * narrow;
}

// The profile across the bars at t along them, as far as it stays inside
// the image on either side of the symbol.
Profile sampleProfile(const GreyImage& image, const Aperture& aperture, const SymbolFrame& frame, double t)
{
    Profile profile;
    // The step is the smaller of an eighth of the aperture and a tenth of X, held between 0.05 and
    // 1 pixel.
    profile.step = std::clamp(std::min(aperture.diameter() / 8, frame.narrow / 10), 0.05, 1.0);
    const double reach = kProfileReach * frame.narrow;
    const auto inside = [&](double s) {
        const double x = frame.x(s, t);
        const double y = frame.y(s, t);
        return x >= 0 && y >= 0 && x < image.width && y < image.height;
    };
    // Walks back from the start's leading edge one step at a time, stopping at the reach or at the
    // image's edge, whichever comes first. s0 then records where sample 0 lies.
    double from = 0;
    while (from - profile.step >= -reach && inside(from - profile.step))
        from -= profile.step;
    profile.s0 = from;
    // s is recomputed from the sample count rather than summed, so steps do not drift. The profile
    // ends past the stop's reach or at the first point outside the image.
    for (double s = from; s <= frame.length + reach && inside(s);
         s = from + double(profile.reflectance.size()) * profile.step)
        profile.reflectance.push_back(aperture.read(frame.x(s, t), frame.y(s, t)));
    return profile;
}

void takeMeans(SymbolGrade& grade)
{
    // gradeAt always pushes kScans profiles before calling this, so n is 10 and never zero.
    const double n = double(grade.scans.size());
    double sum = 0;
    grade.quietZones = true;
    for (const ScanGrade& scan : grade.scans) {
        sum += scan.grade;
        grade.symbolContrast += scan.symbolContrast / n;
        grade.minReflectance += scan.minReflectance / n;
        grade.maxReflectance += scan.maxReflectance / n;
        grade.minEdgeContrast += scan.minEdgeContrast / n;
        grade.modulation += scan.modulation / n;
        grade.defects += scan.defects / n;
        grade.decodability += scan.decodability / n;
        grade.quietZones = grade.quietZones && scan.quietZoneGrade > 0;
    }
    grade.grade = CutToTenth(sum / n);
    grade.letter = LetterOf(grade.grade);
    // Only the names are taken from a default profile's parameters; their grades are zeroed to sum
    // means into.
    std::array<ParameterGrade, 8> means = ParameterGrades(ScanGrade {});
    for (ParameterGrade& mean : means)
        mean.grade = 0;
    for (const ScanGrade& scan : grade.scans) {
        const std::array<ParameterGrade, 8> grades = ParameterGrades(scan);
        for (std::size_t i = 0; i < means.size(); ++i)
            means[i].grade += grades[i].grade / n;
    }
    // Starting at 4 leaves lowest empty when every mean is 4. The 1e-9 margin means a tie keeps
    // the earlier parameter.
    double lowest = 4.0;
    for (const ParameterGrade& mean : means) {
        if (mean.grade < lowest - 1e-9) {
            lowest = mean.grade;
            grade.lowest = mean.name;
        }
    }
}

// X and the wide:narrow ratio as the profiles that decode measured them,
// or as the rows found them where none does.
void measureNarrow(SymbolGrade& grade, double rowsNarrow)
{
    // Only profiles that decoded count. With none, X falls back to the rows' estimate and the
    // ratio stays 0.
    int decoded = 0;
    for (const ScanGrade& scan : grade.scans) {
        if (!scan.decoded)
            continue;
        ++decoded;
        grade.narrowPixels += scan.narrow;
        grade.wideToNarrow += scan.wideToNarrow;
    }
    grade.narrowPixels = decoded ? grade.narrowPixels / decoded : rowsNarrow;
    grade.wideToNarrow = decoded ? grade.wideToNarrow / decoded : 0;
}

// Where the image is measured: its resolution, and the aperture in it.
void setScale(SymbolGrade& grade, const GreyImage& image, const VerifyOptions& options, double narrow)
{
    // A resolution under 150 dpi counts as none.
    grade.dpi = image.dpi >= kLowestScanDpi ? image.dpi : 0;
    // With no resolution, X is taken as 0.495 mm. That is below 0.635, so GS1's small aperture
    // applies unless one is set.
    const double millimetres = grade.dpi > 0 ? narrow * 25.4 / grade.dpi : kAssumedNarrowMillimetres;
    grade.aperture = options.aperture > 0   ? options.aperture
        : millimetres >= kLargeXMillimetres ? kApertureLargeX
                                            : kApertureSmallX;
    grade.aperturePixels = aperturePixels(grade.aperture, grade.dpi, narrow);
}

SymbolGrade gradeAt(const GreyImage& image, const SymbolFrame& frame, const VerifyOptions& options)
{
    SymbolGrade grade;
    grade.digits = frame.digits;
    // The check is computed over all digits but the last and compared with the last character.
    grade.checkDigitHolds = grade.digits.size() >= 2
        && ComputeCheckDigit(std::string_view(grade.digits).substr(0, grade.digits.size() - 1)) == grade.digits.back();
    setScale(grade, image, options, frame.narrow);
    const Aperture aperture(image, options.calibration, grade.aperturePixels);
    const Expected expected {frame.length, frame.narrow, frame.digits};
    const double height = frame.bottom - frame.top;
    for (int k = 0; k < kScans; ++k) {
        const double position = 0.1 + 0.8 * (k + 0.5) / kScans;
        ScanGrade scan = GradeProfile(sampleProfile(image, aperture, frame, frame.top + position * height), expected);
        scan.position = position;
        grade.scans.push_back(std::move(scan));
    }
    measureNarrow(grade, frame.narrow);
    if (grade.dpi > 0)
        grade.narrowMillimetres = grade.narrowPixels * 25.4 / grade.dpi;
    takeMeans(grade);
    return grade;
}

// Reverses every row in place, turning the image over left to right.
void mirror(GreyImage& image)
{
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.pixels.begin() + std::ptrdiff_t(y) * image.width;
        std::reverse(row, row + image.width);
    }
}

// The image as it is, then its mirror image (mirror turns it over, a copy
// or the image itself): upside down, the symbol reads from right to left,
// and its mirror image reads like any other.
ItfGrade gradeEitherWay(
    const GreyImage& image, const VerifyOptions& options, const std::function<const GreyImage&()>& mirrored)
{
    ItfGrade result;
    const auto accepts = [&](const std::string& read) { return options.rule.accepts(read); };
    std::size_t refusedRows = 0;
    // The first pass's refused read is kept unless the mirrored pass read a refused symbol in more
    // rows.
    if (const std::optional<SymbolFrame> frame = LocateItf(image, accepts, &result.refused, &refusedRows)) {
        result.grade = gradeAt(image, *frame, options);
        return result;
    }
    const GreyImage& other = mirrored();
    std::string refused;
    std::size_t rows = 0;
    if (const std::optional<SymbolFrame> frame = LocateItf(other, accepts, &refused, &rows)) {
        result.grade = gradeAt(other, *frame, options);
        // A grade was found, so nothing counts as refused.
        result.refused.clear();
        return result;
    }
    if (rows > refusedRows)
        result.refused = refused;
    return result;
}

}  // namespace

bool SymbolRule::accepts(const std::string& read) const
{
    // Known digits override lengths and the check digit: only an exact match is accepted.
    if (!digits.empty())
        return read == digits;
    if (!lengths.empty() && std::find(lengths.begin(), lengths.end(), read.size()) == lengths.end())
        return false;
    return !checkDigit
        || (read.size() >= 2 && ComputeCheckDigit(std::string_view(read).substr(0, read.size() - 1)) == read.back());
}

// Lengths {14}, check digit required, digits unknown.
SymbolRule Itf14Rule() { return {{14}, true, {}}; }

std::optional<SymbolGrade> GradeItfSymbol(const GreyImage& image, const VerifyOptions& options)
{
    return GradeItf(image, options).grade;
}

ItfGrade GradeItf(const GreyImage& image, const VerifyOptions& options)
{
    std::optional<GreyImage> copy;
    // The copy is made only when the first pass finds nothing, and it lives until gradeEitherWay
    // returns.
    return gradeEitherWay(image, options, [&]() -> const GreyImage& {
        copy = image;
        mirror(*copy);
        return *copy;
    });
}

ItfGrade GradeItf(GreyImage&& image, const VerifyOptions& options)
{
    return gradeEitherWay(image, options, [&]() -> const GreyImage& {
        // Here the caller's image itself is turned over, so it comes back mirrored whenever the
        // first pass fails.
        mirror(image);
        return image;
    });
}

std::string NotFoundText(const SymbolRule& rule, const std::string& refused, const std::string& what)
{
    std::string wanted;
    if (!rule.digits.empty()) {
        wanted = "no symbol of " + rule.digits;
    } else if (rule.lengths == Itf14Rule().lengths && rule.checkDigit) {
        wanted = "no ITF-14";
    } else {
        wanted = "no Interleaved 2 of 5 symbol";
        for (std::size_t i = 0; i < rule.lengths.size(); ++i) {
            // Lengths {6, 10, 14} read "of 6, 10 or 14".
            wanted += i == 0 ? " of " : i + 1 == rule.lengths.size() ? " or " : ", ";
            wanted += std::to_string(rule.lengths[i]);
        }
        if (!rule.lengths.empty())
            wanted += " digits";
    }
    std::string text = wanted + " found in " + what;
    if (refused.empty())
        return text;
    std::size_t longest = rule.digits.size();
    for (const std::size_t length : rule.lengths)
        longest = std::max(longest, length);
    // With no known digits and an accepted length, the refusal can only come from the check digit.
    const bool lengthFits = rule.digits.empty()
        && (rule.lengths.empty()
            || std::find(rule.lengths.begin(), rule.lengths.end(), refused.size()) != rule.lengths.end());
    if (lengthFits)
        return text + " (read " + refused + ": its last digit is no check digit)";
    // Known digits of the same length were read as other digits.
    if (refused.size() == rule.digits.size())
        return text + " (read " + refused + " instead)";
    // Shorter than a whole symbol: the likeliest cause is a part of one, cut
    // or blanked between two digit pairs.
    return text + " (read " + std::to_string(refused.size()) + " digits"
        + (refused.size() < longest ? ": part of a symbol?)" : ")");
}

std::string GradeNotation(const SymbolGrade& grade)
{
    char text[64];
    // A grade of 3.5, aperture 10 and 660 nm gives "3.5/10/660"; an aperture of 6 is padded to
    // "06".
    std::snprintf(text, sizeof text, "%.1f/%02d/%d", grade.grade, grade.aperture, grade.wavelength);
    return text;
}
