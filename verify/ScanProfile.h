#pragma once

#include <array>
#include <string>
#include <vector>

// One scan reflectance profile of ISO/IEC 15416 and what it grades. Plain C++.

// Reflectance in percent read every step pixels along the scan line, the
// first at s0; s = 0 is where the symbol's start was found, and s = length
// its stop's trailing edge.
struct Profile {
    std::vector<double> reflectance;
    double s0 = 0;
    double step = 1;

    double s(std::size_t i) const { return s0 + double(i) * step; }
};

// What the rows found, for a profile to look for.
struct Expected {
    double length = 0;
    double narrow = 0;  // pixels
    std::string digits;
};

// The parameters of one profile in percent, and their grades (4 to 0).
struct ScanGrade {
    double position = 0;  // share of the bar height from its top
    double minReflectance = 0;  // Rmin
    double maxReflectance = 0;  // Rmax
    double symbolContrast = 0;  // SC = Rmax - Rmin
    double minEdgeContrast = 0;  // ECmin
    double modulation = 0;  // MOD = ECmin / SC
    double defects = 0;  // ERNmax / SC
    double decodability = 0;  // V; 0 when the decode fails
    bool decoded = false;
    std::string digits;
    double narrow = 0;  // the mean narrow element the decode measured, pixels
    double wideToNarrow = 0;
    double quietLeft = 0;  // in X, as far as the profile reaches
    double quietRight = 0;

    double symbolContrastGrade = 0;
    double minReflectanceGrade = 0;  // Rmin at most half of Rmax
    double minEdgeContrastGrade = 0;  // ECmin at least 15%
    double modulationGrade = 0;
    double defectsGrade = 0;
    double decodabilityGrade = 0;
    double decodeGrade = 0;
    double quietZoneGrade = 0;  // both quiet zones 10X or more
    double grade = 0;  // the lowest of them
    const char* lowest = "";  // which parameter that is
};

// The parameters' names and grades, in the order a report lists them.
struct ParameterGrade {
    const char* name;
    double grade;
};
std::array<ParameterGrade, 8> ParameterGrades(const ScanGrade& scan);

// Reads the profile as a verifier does: Rmin and Rmax over the symbol and its
// quiet zones, the global threshold GT = (Rmax + Rmin) / 2 between bars and
// spaces, the reference decode of the elements from the start to the stop,
// and each parameter graded.
ScanGrade GradeProfile(const Profile& profile, const Expected& expected);

// The 10X quiet zone on either side of an Interleaved 2 of 5 symbol.
inline constexpr double kQuietZone = 10.0;
