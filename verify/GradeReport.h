#pragma once

#include "verify/Verifier.h"

#include <string>

// The grade of a symbol as text: a table for people, one JSON object for
// programs, or one line. Plain C++.

// "graded from an image, not a certified verification of a print": a grade
// from an image never stands in for a verifier's.
inline constexpr const char* kNotCertified = "graded from an image, not a certified verification of a print";

// The table of the ten profiles with the symbol's grade, and the note.
std::string GradeTable(const SymbolGrade& grade, const std::string& file);

// One JSON object, on one line.
std::string GradeJson(const SymbolGrade& grade, const std::string& file);

// "3.9/10/660 (A) 12345678901286", with the lowest parameter where the
// grade is below 4: "2.6/10/660 (B) 1234 (lowest: defects)".
std::string GradeLine(const SymbolGrade& grade);
