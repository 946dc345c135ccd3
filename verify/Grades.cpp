#include "verify/Grades.h"

#include <cmath>

namespace {

// The lower thresholds of D, C, B and A, and the value below which the
// grade is 0.0 (the bottom of the 0.1 to 0.9 band).
struct Thresholds {
    double floor;
    double d;
    double c;
    double b;
    double a;
};

double gradeRising(double percent, const Thresholds& t)
{
    const double v = std::round(percent);
    if (v >= t.a)
        return 4.0;
    const double bands[] = {t.floor, t.d, t.c, t.b, t.a};
    for (int grade = 3; grade >= 0; --grade) {
        if (v >= bands[grade])
            return CutToTenth(grade + (v - bands[grade]) / (bands[grade + 1] - bands[grade]));
    }
    return 0.0;
}

}  // namespace

double CutToTenth(double grade) { return std::floor(grade * 10.0 + 1e-9) / 10.0; }

double GradeSymbolContrast(double percent) { return gradeRising(percent, {15, 20, 40, 55, 70}); }

double GradeModulation(double percent) { return gradeRising(percent, {30, 40, 50, 60, 70}); }

double GradeDecodability(double percent) { return gradeRising(percent, {20, 25, 37, 50, 62}); }

double GradeDefects(double percent)
{
    const double v = std::round(percent);
    if (v <= 15)
        return 4.0;
    if (v > 30)
        return 0.0;
    // 15 to 20 is B, 20 to 25 C, 25 to 30 D, each falling from .8 to .0.
    const double top = v <= 20 ? 20 : v <= 25 ? 25 : 30;
    const double grade = v <= 20 ? 3 : v <= 25 ? 2 : 1;
    return CutToTenth(grade + (top - v) / 5.0);
}

char LetterOf(double grade)
{
    if (grade >= 3.5)
        return 'A';
    if (grade >= 2.5)
        return 'B';
    if (grade >= 1.5)
        return 'C';
    if (grade >= 0.5)
        return 'D';
    return 'F';
}
