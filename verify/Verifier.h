#pragma once

#include "verify/GreyImage.h"
#include "verify/ScanProfile.h"

#include <optional>
#include <string>
#include <vector>

// The print quality grade of an Interleaved 2 of 5 symbol in an image, as
// ISO/IEC 15416 grades a print: ten scan reflectance profiles evenly spread
// over 10% to 90% of the bar height, each read through a circular aperture;
// a profile graded by its lowest parameter, the symbol by the mean of its
// profiles. Plain C++.
//
// An image is not a print: its grade says how it would grade printed
// perfectly, or how a scan or photograph of a print grades in its own light
// and resolution. It is no certified verification.

// GS1's aperture for ITF-14: 10 (0.250 mm) for X under 0.635 mm, 20 from there.
inline constexpr int kApertureSmallX = 10;
inline constexpr int kApertureLargeX = 20;
inline constexpr double kLargeXMillimetres = 0.635;
// Light of 660 nm, the red of a verifier (and of most scanners).
inline constexpr int kWavelength = 660;
// GS1's minimum grade for ITF-14.
inline constexpr double kGs1MinimumGrade = 1.5;
// A stated resolution lower than this is no scan of a print (cameras write
// 72 dpi, a file that states none reads as 96 in many programs): the image
// is then measured by its own narrow element.
inline constexpr double kLowestScanDpi = 150;
// Without a resolution the narrow element is taken as GS1's smallest for
// ITF-14, so that the aperture keeps its share of X.
inline constexpr double kAssumedNarrowMillimetres = 0.495;

// What a whole symbol reads. Interleaved 2 of 5 reads a part of a symbol,
// cut or blanked between two digit pairs, as a symbol of its own (a run of
// narrow elements passes for a start, a wide bar and two narrow elements for
// a stop), so a scanner is set to fixed lengths and GS1 fixes ITF-14 at 14
// digits: a read of another length, or whose check digit does not hold, is
// taken for a part and not graded.
struct SymbolRule {
    std::vector<std::size_t> lengths;  // the digits a whole symbol has; empty: any
    bool checkDigit = false;  // the last digit is the modulo 10 check of the others
    std::string digits;  // the very digits, where they are known (an image just written)

    bool accepts(const std::string& read) const;
};
// GS1's: 14 digits, the last the check digit.
SymbolRule Itf14Rule();

struct VerifyOptions {
    int aperture = 0;  // thousandths of an inch; 0 for GS1's by X
    Calibration calibration {};
    SymbolRule rule {};  // any read, unless set
};

struct SymbolGrade {
    std::string digits;
    bool checkDigitHolds = false;  // the last digit is the modulo 10 check of the others
    double grade = 0;
    char letter = 'F';
    int aperture = 0;
    int wavelength = kWavelength;
    double dpi = 0;  // 0: measured by its narrow element
    double narrowPixels = 0;
    double narrowMillimetres = 0;  // 0 without a resolution
    double aperturePixels = 0;
    double wideToNarrow = 0;
    // The means of the profiles, in percent.
    double symbolContrast = 0;
    double minReflectance = 0;
    double maxReflectance = 0;
    double minEdgeContrast = 0;
    double modulation = 0;
    double defects = 0;
    double decodability = 0;
    bool quietZones = false;  // in every profile
    const char* lowest = "";  // the parameter with the lowest mean grade, when below 4
    std::vector<ScanGrade> scans;
};

// The grade of the symbol the rule accepts read in the most rows; nothing
// when there is none.
std::optional<SymbolGrade> GradeItfSymbol(const GreyImage& image, const VerifyOptions& options);

// The same, and when there is none, what was read instead.
struct ItfGrade {
    std::optional<SymbolGrade> grade;
    std::string refused;  // the digits of the most read symbol the rule refuses; empty when none was read
};
ItfGrade GradeItf(const GreyImage& image, const VerifyOptions& options);
// The same, free to turn the image over in place rather than copy it: a
// page scanned at 1200 dpi is 140 MB of grey.
ItfGrade GradeItf(GreyImage&& image, const VerifyOptions& options);

// Why no symbol was graded in what (a file name): "no ITF-14 found in
// scan.png (read 4 digits: part of a symbol?)".
std::string NotFoundText(const SymbolRule& rule, const std::string& refused, const std::string& what);

// "3.5/10/660": the grade, aperture and wavelength.
std::string GradeNotation(const SymbolGrade& grade);
