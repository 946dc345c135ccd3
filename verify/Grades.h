#pragma once

// The grades of ISO/IEC 15416 (2016 edition): 4 (A) to 0 (F), to one decimal
// inside each grade's band. Plain C++.

// The graded parameters, each from its value in percent rounded to a whole
// percent, as verifiers report them; inside a band the grade rises linearly
// from the band's lower threshold and is cut (not rounded) to one decimal, so
// that 3.9 stays below the next threshold.
double GradeSymbolContrast(double percent);  // A 70, B 55, C 40, D 20; 15 to 20 gives 0.0 to 0.8
double GradeModulation(double percent);  // A 70, B 60, C 50, D 40; 30 to 40 gives 0.0 to 0.9
double GradeDefects(double percent);  // A 15, B 20, C 25, D 30 at most; above 30 is 0
double GradeDecodability(double percent);  // A 62, B 50, C 37, D 25; 20 to 25 gives 0.0 to 0.8

// The pass or fail parameters: 4 or 0.
inline double PassGrade(bool pass) { return pass ? 4.0 : 0.0; }

// A grade cut to one decimal.
double CutToTenth(double grade);

// A 3.5 and up, B 2.5, C 1.5, D 0.5, F below.
char LetterOf(double grade);
