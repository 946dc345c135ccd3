#pragma once

#include "verify/Verifier.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What strivo-encode's grading options ask for: --verify IMAGE, or
// --verify-after with --export, and how to grade.
struct VerifyRequest {
    std::optional<std::string> image;  // --verify
    bool after = false;  // --verify-after: grade each image --export writes
    VerifyOptions options;  // --aperture, --calibrate
    bool json = false;
    std::vector<std::size_t> lengths;  // --length: the digits a whole symbol of --type standard has
    double minGrade = kGs1MinimumGrade;
    bool tuned = false;  // --aperture, --calibrate, --json or --min-grade given
};

// Each option's value into the request, or the problem with it.
std::string SetAperture(std::string_view value, VerifyRequest& verify);
std::string SetMinGrade(std::string_view value, VerifyRequest& verify);
std::string SetCalibration(std::string_view value, VerifyRequest& verify);
std::string SetLengths(std::string_view value, VerifyRequest& verify);

struct Request;
// Whether the grading options fit the rest of the request: --verify takes
// nothing else (otherCommand: --family, --digits or --gtin was given), and
// --verify-after goes with --export to images. Empty when they fit.
std::string CheckVerifyRequest(const Request& request, bool otherCommand);

// What --verify takes for a whole symbol: ITF-14 (14 digits, the last its
// check digit) unless --type standard or human gives --length, and with
// --checksum the check digit too.
SymbolRule VerifyRuleOf(const Request& request);
