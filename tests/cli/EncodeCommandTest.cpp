/*
 * Drives strivo-encode end to end and through its parts. Most tests pass argument lists and
 * optional standard input to run(), which returns the exit status and the text written to standard
 * output and standard error. One parameterized test checks that result against three tables: plain
 * use, GTIN and ITF-14 helpers, and grading. In these rows, exit status 0 is success, 1 is an
 * item, file or output error, and 2 is a usage error. Other tests call the parser, the grading
 * rule, the launch hook of RunEncodeCommand, the export name helpers and the whole-file writer
 * directly.
 */
#include "cli/EncodeCommand.h"
#include "cli/EncodeRequest.h"
#include "cli/ExportJobs.h"
#include "cli/VerifyCommand.h"
#include "encoding/BarcodeEncoder.h"
#include "formats/AtomicFileWriter.h"
#include "formats/ImageFormat.h"

#include <gtest/gtest.h>

#include "../verify/SyntheticSymbol.h"
#include "NoFileOverrides.h"
#include "RunEncodeCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// A row holds the arguments, the exit status and the full expected text of both streams. A failed
// item leaves an empty line on standard output, so the items after it keep their lines.
struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;  // expected standard error, or "*" for a usage error's
};

// Items are encoded one by one. In several_with_failure, 12 and -99 print their strings, while
// 123, an odd count, prints an empty line and is named as argument 2. The -- ends the options, so
// -99 is data and its minus sign is dropped. A lone item's error carries no argument number.
// Options that would be ignored together, such as --family with data, are usage errors.
const Case kCases[] = {
    {"default_standard", {"1234567890"}, 0, "{-CYo\xC2\xA1}\n", ""},
    {"human_same_string", {"--type", "human", "12-34 56"}, 0, "{-CY}\n", ""},
    {"checksum", {"--checksum", "123456789"}, 0, "{-CYo\xC2\xA6}\n", ""},
    {"itf14_closed_box", {"--type=itf14", "--bearer", "1234567890128"}, 0, "|~{-CYo\xC2\xA1-w}~|\n", ""},
    {"digits", {"--type", "itf14", "--digits", "1234567890128"}, 0, "12345678901286\n", ""},
    {"family_needs_no_data", {"--type", "human", "--bearer", "--height", "f", "--family"}, 0,
        "Strivo Bearer 25i f HR\n", ""},
    {"family_default", {"--family"}, 0, "Strivo 25i d\n", ""},
    {"family_itf14", {"--family", "--type", "itf14", "--height", "B"}, 0, "Strivo ITF14 b\n", ""},
    {"single_error", {"abc"}, 1, "", "strivo-encode: Error, no data to bar code\n"},
    {"itf14_wrong_check", {"--type", "itf14", "12345678901287"}, 1, "",
        "strivo-encode: Error, the checksum you entered is incorrect\n"},
    {"several_with_failure", {"12", "123", "--", "-99"}, 1, "{-}\n\n{\xC2\xAA}\n",
        "strivo-encode: argument 2: Error, you must have an even number of digits\n"},
    {"double_dash_ends_options", {"--", "--bearer"}, 1, "", "strivo-encode: Error, no data to bar code\n"},
    {"version", {"--version"}, 0, "strivo-encode 6.0\n", ""},
    {"unknown_option", {"--colour", "12"}, 2, "", "*"},
    {"bad_type", {"--type", "ean", "12"}, 2, "", "*"},
    {"bad_height", {"--height", "g", "12"}, 2, "", "*"},
    {"missing_value", {"12", "--height"}, 2, "", "*"},
    {"no_data", {"--bearer"}, 2, "", "*"},
    {"data_and_batch", {"--batch", "-", "12"}, 2, "", "*"},
    // A batch file that cannot be read is that file's error, not a usage error.
    {"missing_batch_file", {"--batch", "/nonexistent/strivo.txt"}, 1, "",
        "strivo-encode: cannot open /nonexistent/strivo.txt: No such file or directory\n"},
    {"batch_file_is_a_folder", {"--batch", "/"}, 1, "", "strivo-encode: cannot read /: Is a directory\n"},
    // Options that contradict each other, where one of them would be ignored.
    {"family_with_data", {"--family", "12"}, 2, "", "*"},
    {"family_with_batch", {"--batch", "-", "--family"}, 2, "", "*"},
    {"family_with_digits", {"--family", "--digits"}, 2, "", "*"},
    {"family_with_sample", {"--family", "--sample", "x.pdf"}, 2, "", "*"},
    {"family_with_export", {"--export", "x.png", "--family"}, 2, "", "*"},
    {"sample_takes_one_data", {"--sample", "x.pdf", "12", "34"}, 2, "", "*"},
    {"sample_with_batch", {"--sample", "x.pdf", "--batch", "-"}, 2, "", "*"},
    {"bad_paper", {"--paper", "legal", "--sample", "x.pdf", "12"}, 2, "", "*"},
    {"sample_not_pdf", {"--sample", "x.txt", "12"}, 2, "", "*"},
    {"export_unknown_extension", {"--export", "x.tiff", "12"}, 2, "", "*"},
    {"export_bad_dpi", {"--export", "x.png", "--dpi", "700", "12"}, 2, "", "*"},
    {"export_bad_points", {"--export", "x.png", "--points", "0", "12"}, 2, "", "*"},
    {"export_points_not_whole", {"--export", "x.png", "--points", "2x", "12"}, 2, "", "*"},
    {"export_two_data", {"--export", "x.png", "12", "34"}, 2, "", "*"},
    {"export_and_sample", {"--export", "x.png", "--sample", "x.pdf", "12"}, 2, "", "*"},
    {"labels_unknown_stock", {"--labels", "5159", "--sheet", "x.pdf", "12"}, 2, "", "*"},
    {"labels_without_sheet", {"--labels", "5160", "12"}, 2, "", "*"},
    {"sheet_without_labels", {"--sheet", "x.pdf", "12"}, 2, "", "*"},
    {"sheet_unknown_extension", {"--labels", "5160", "--sheet", "x.doc", "12"}, 2, "", "*"},
    {"sheet_without_extension", {"--labels", "5160", "--sheet", "pdf", "12"}, 2, "", "*"},
    {"labels_without_data", {"--labels", "5160", "--sheet", "x.pdf"}, 2, "", "*"},
    {"labels_with_export", {"--labels", "5160", "--sheet", "x.pdf", "--export", "x.png", "12"}, 2, "", "*"},
    {"labels_with_digits", {"--labels", "5160", "--sheet", "x.rtf", "--digits", "12"}, 2, "", "*"},
    {"family_with_labels", {"--family", "--labels", "5160", "--sheet", "x.rtf"}, 2, "", "*"},
    // The word processor draws an RTF sheet, on whatever printer it prints to.
    {"rtf_sheet_with_dpi", {"--labels", "5160", "--sheet", "x.rtf", "--dpi", "300", "12"}, 2, "", "*"},
    // 5164 has six labels a sheet, 5167 eighty.
    {"first_past_the_sheet", {"--labels", "5164", "--sheet", "x.pdf", "--first", "7", "12"}, 2, "", "*"},
    {"first_zero", {"--labels", "5167", "--sheet", "x.pdf", "--first", "0", "12"}, 2, "", "*"},
    {"copies_zero", {"--labels", "5167", "--sheet", "x.pdf", "--copies", "0", "12"}, 2, "", "*"},
    {"first_without_labels", {"--first", "2", "12"}, 2, "", "*"},
    {"copies_without_labels", {"--copies", "2", "12"}, 2, "", "*"},
    {"outlines_without_labels", {"--outlines", "12"}, 2, "", "*"},
};

// Lets googletest name a failing row by its name field.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EncodeCommandTest : public testing::TestWithParam<Case> { };

TEST_P(EncodeCommandTest, PrintsAndExits)
{
    const Case& c = GetParam();
    const Outcome r = run(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, c.out);
    // A usage error is checked by shape only. The first line starts with the command's name, the
    // last line is the help hint, and there are exactly two lines, so the problem's wording is
    // left free.
    if (c.err == "*") {
        // The problem, then where to read more; every line names the command.
        const std::string hint = "strivo-encode: Try 'strivo-encode --help' for more information.\n";
        EXPECT_TRUE(r.err.starts_with("strivo-encode: ") && r.err.ends_with(hint)) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
    } else {
        // Every other row compares standard error whole.
        EXPECT_EQ(r.err, c.err);
    }
}

// The same test runs three tables; the prefixes Cases, Gs1 and Verify keep their instance names
// apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, EncodeCommandTest, testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

// GS1's worked check digit examples: 629104150021 -> 3 (GS1 Hong Kong's
// check digit calculator page), 890400021003 -> 7 (GS1 India's check digit
// page) and 730001100001 -> 7 (GS1 Sweden's); 4006381333931 and the
// UPC-A 036000291452 and EAN-8 96385074 are printed GTINs. Each ITF-14 was
// worked by hand: the indicator, the GTIN without its check digit padded to
// 12, then 3 x the odd places + the even places, up to a multiple of 10.
const std::string kWrongCheck = "Error, the checksum you entered is incorrect";
// Worked from gtin12_padded: indicator 3, then 03600029145 padded to 003600029145. Weighted
// 3,1,3,... from the right, the digits sum to 67, so the check digit is 3 and the result is
// 30036000291453. --gtin checks a whole GTIN and prints its check digit. Here --indicator takes
// only 1 to 9, where the C API rows use 0 for none. Places count every character: in "400 638 133
// 393 l" the spaces count, which puts l at 17.
const Case kGs1Cases[] = {
    {"gtin13_hong_kong", {"--type", "itf14", "--indicator", "1", "--digits", "6291041500213"}, 0, "16291041500210\n",
        ""},
    {"gtin13_india", {"--type", "itf14", "--indicator", "2", "--digits", "8904000210037"}, 0, "28904000210031\n", ""},
    {"gtin13_sweden", {"--type", "itf14", "--indicator", "8", "--digits", "7300011000017"}, 0, "87300011000013\n", ""},
    {"gtin13", {"--type", "itf14", "--indicator", "1", "--digits", "400-6381-33393-1"}, 0, "14006381333938\n", ""},
    {"gtin12_padded", {"--type", "itf14", "--indicator", "3", "--digits", "036000291452"}, 0, "30036000291453\n", ""},
    {"gtin8_variable_measure", {"--type", "itf14", "--indicator", "9", "--digits", "96385074"}, 0, "90000096385077\n",
        ""},
    {"indicator_font_string", {"--type", "itf14", "--bearer", "--indicator", "1", "4006381333931"}, 0,
        "|~{/!`rBHG}~|\n", ""},
    {"indicator_wrong_check", {"--type", "itf14", "--indicator", "1", "4006381333932"}, 1, "",
        "strivo-encode: " + kWrongCheck + "\n"},
    {"indicator_gtin12_wrong_check", {"--type", "itf14", "--indicator", "1", "036000291453"}, 1, "",
        "strivo-encode: " + kWrongCheck + "\n"},
    {"indicator_with_gtin14", {"--type", "itf14", "--indicator", "1", "14006381333938"}, 1, "",
        "strivo-encode: Error, the indicator goes with a GTIN-13, GTIN-12 or GTIN-8\n"},
    {"indicator_with_11_digits", {"--type", "itf14", "--indicator", "1", "12345678901"}, 1, "",
        "strivo-encode: Error, the indicator goes with a GTIN-13, GTIN-12 or GTIN-8\n"},
    {"indicator_zero", {"--type", "itf14", "--indicator", "0", "4006381333931"}, 2, "", "*"},
    {"indicator_ten", {"--type", "itf14", "--indicator", "10", "4006381333931"}, 2, "", "*"},
    {"indicator_without_itf14", {"--indicator", "1", "4006381333931"}, 2, "", "*"},
    {"gtin_prints_check_digits", {"--gtin", "6291041500213", "036000291452", "96385074", "14006381333938"}, 0,
        "3\n2\n4\n8\n", ""},
    {"gtin_wrong_check", {"--gtin", "6291041500213", "6291041500212"}, 1, "3\n\n",
        "strivo-encode: argument 2: " + kWrongCheck + "\n"},
    {"gtin_single_wrong_check", {"--gtin", "96385075"}, 1, "", "strivo-encode: " + kWrongCheck + "\n"},
    {"gtin_wrong_length", {"--gtin", "1234567"}, 1, "", "strivo-encode: Error, a GTIN has 8, 12, 13 or 14 digits\n"},
    // A GTIN helper takes a GTIN as typed: the letter O for a zero is named
    // with its place, counted from 1, where dropping it would only give a
    // wrong check digit. Spaces and hyphens group digits; they are no slip.
    {"indicator_letter_o_for_zero", {"--type", "itf14", "--indicator", "1", "--digits", "4O06381333931"}, 1, "",
        "strivo-encode: Error, a GTIN has only digits: \"O\" at place 2\n"},
    {"indicator_letter_in_second_argument",
        {"--type", "itf14", "--indicator", "1", "--digits", "4006381333931", "400 638 133 393 l"}, 1,
        "14006381333938\n\n", "strivo-encode: argument 2: Error, a GTIN has only digits: \"l\" at place 17\n"},
    {"indicator_sign", {"--type", "itf14", "--indicator", "1", "--", "-4006381333931+"}, 1, "",
        "strivo-encode: Error, a GTIN has only digits: \"+\" at place 15\n"},
    {"indicator_letter_after_umlaut",
        {"--type", "itf14", "--indicator", "1",
            "\xC3\x9C"
            "4006381333931"},
        1, "", "strivo-encode: Error, a GTIN has only digits: \"\xC3\x9C\" at place 1\n"},
    {"gtin_letter_o_for_zero", {"--gtin", "4O06381333931"}, 1, "",
        "strivo-encode: Error, a GTIN has only digits: \"O\" at place 2\n"},
    {"gtin_control_character_by_number",
        {"--gtin",
            "9638\x07"
            "5074"},
        1, "", "strivo-encode: Error, a GTIN has only digits: \"U+0007\" at place 5\n"},
    {"gtin_grouped", {"--gtin", "4 006381-333931"}, 0, "1\n", ""},
    // The barcode text keeps its rule: digits kept, the rest dropped.
    {"barcode_text_drops_letters", {"--type", "itf14", "--digits", "1O2345678901286"}, 0, "12345678901286\n", ""},
    {"gtin_with_export", {"--gtin", "--export", "x.svg", "96385074"}, 2, "", "*"},
    {"gtin_with_indicator", {"--gtin", "--type", "itf14", "--indicator", "1", "96385074"}, 2, "", "*"},
    {"transparent_without_export", {"--transparent", "12"}, 2, "", "*"},
    {"transparent_image", {"--transparent", "--export", "x.png", "12"}, 2, "", "*"},
};

// The Gs1 rows run through the same PrintsAndExits test as the plain rows.
INSTANTIATE_TEST_SUITE_P(Gs1, EncodeCommandTest, testing::ValuesIn(kGs1Cases),
    [](const auto& info) { return std::string(info.param.name); });

// Grading takes an image as it is; what it would silently leave out, or
// cannot grade, is a usage error that says so. A file it cannot read is
// that file's error.
std::string usage(const std::string& problem)
{
    // The exact two-line form of a usage error, so the grading rows compare standard error whole
    // instead of using *.
    return "strivo-encode: " + problem + "\nstrivo-encode: Try 'strivo-encode --help' for more information.\n";
}
// --verify combined with data, a batch, an export, --family, a barcode option, --dpi or
// --verify-after gives this one message.
const std::string kVerifyAlone =
    usage("--verify grades the IMAGE as it is: it takes no DATA, --batch, other output or barcode options");
// Any grading option without --verify or --verify-after gives this message, --json included.
const std::string kGradingOptions =
    usage("--aperture, --calibrate, --json and --min-grade go with --verify or --verify-after");
// The rows 0, 10.5 and 51 all get this text: the value must be a whole number from 1 to 50.
const std::string kAperture =
    usage("--aperture takes the aperture's diameter in thousandths of an inch, 1 to 50 (GS1: 10 or 20)");
const std::string kMinGrade = usage("--min-grade takes a grade from 0.0 to 4.0");
// An odd length, zero, an empty list entry, a word or 102 is refused with this text.
const std::string kLength = usage("--length takes the number of digits a whole symbol has, even (Interleaved 2 of 5 "
                                  "holds digit pairs), or a list of them, as 6 or 6,8");
// Refused for a single point, two equal grey levels, a grey level past 255 or a percent past 100.
const std::string kCalibrate = usage("--calibrate takes two grey levels (0 to 255) and the reflectance (percent) "
                                     "each stands for, as 20=5.3,235=86.5");
// With no --type, --verify grades ITF-14, so --length and --checksum are refused there. --type
// standard or human needs --length. --verify-after grades only image files that --export writes to
// disk. An image that cannot be read is status 1 with the system's error text, not a usage error.
const Case kVerifyCases[] = {
    {"verify_missing_file", {"--verify", "/nonexistent/strivo.png"}, 1, "",
        "strivo-encode: cannot read /nonexistent/strivo.png: No such file or directory\n"},
    {"verify_folder", {"--verify", "/"}, 1, "", "strivo-encode: cannot read /: Is a directory\n"},
    {"verify_needs_a_file", {"--verify="}, 2, "", usage("--verify needs an image file name")},
    {"verify_with_data", {"--verify", "x.png", "12"}, 2, "", kVerifyAlone},
    {"verify_with_batch", {"--verify", "x.png", "--batch", "-"}, 2, "", kVerifyAlone},
    {"verify_with_export", {"--verify", "x.png", "--export", "y.png", "12"}, 2, "", kVerifyAlone},
    {"verify_with_family", {"--verify", "x.png", "--family"}, 2, "", kVerifyAlone},
    {"verify_with_bearer", {"--verify", "x.png", "--bearer"}, 2, "", kVerifyAlone},
    {"verify_with_dpi", {"--verify", "x.png", "--dpi", "600"}, 2, "", kVerifyAlone},
    {"verify_and_verify_after", {"--verify", "x.png", "--verify-after"}, 2, "", kVerifyAlone},
    {"json_without_verify", {"--json", "12"}, 2, "", kGradingOptions},
    {"aperture_without_verify", {"--aperture", "10", "12"}, 2, "", kGradingOptions},
    {"min_grade_without_verify", {"--export", "x.png", "--min-grade", "2", "12"}, 2, "", kGradingOptions},
    {"aperture_zero", {"--verify", "x.png", "--aperture", "0"}, 2, "", kAperture},
    {"aperture_not_whole", {"--verify", "x.png", "--aperture", "10.5"}, 2, "", kAperture},
    {"aperture_too_large", {"--verify", "x.png", "--aperture", "51"}, 2, "", kAperture},
    {"min_grade_above_4", {"--verify", "x.png", "--min-grade", "4.5"}, 2, "", kMinGrade},
    {"min_grade_negative", {"--verify", "x.png", "--min-grade", "-1"}, 2, "", kMinGrade},
    {"calibrate_one_point", {"--verify", "x.png", "--calibrate", "20=5"}, 2, "", kCalibrate},
    {"calibrate_same_grey", {"--verify", "x.png", "--calibrate", "20=5,20=80"}, 2, "", kCalibrate},
    {"calibrate_grey_past_255", {"--verify", "x.png", "--calibrate", "300=5,20=80"}, 2, "", kCalibrate},
    {"calibrate_past_100", {"--verify", "x.png", "--calibrate", "20=5,200=180"}, 2, "", kCalibrate},
    {"verify_after_without_export", {"--verify-after", "12"}, 2, "", usage("--verify-after goes with --export")},
    {"length_with_itf14", {"--verify", "x.png", "--length", "14"}, 2, "",
        usage("--length goes with --verify --type standard: ITF-14 has 14 digits")},
    {"length_with_type_itf14", {"--verify", "x.png", "--type", "itf14", "--length", "6"}, 2, "",
        usage("--length goes with --verify --type standard: ITF-14 has 14 digits")},
    {"checksum_with_itf14", {"--verify", "x.png", "--checksum"}, 2, "",
        usage("--checksum goes with --verify --type standard: ITF-14 always has its check digit")},
    {"standard_without_length", {"--verify", "x.png", "--type", "standard"}, 2, "",
        usage(
            "--verify --type standard needs --length N, the digits a whole symbol has (a list, as 6,8, for several)")},
    {"human_without_length", {"--verify", "x.png", "--type", "human"}, 2, "",
        usage("--verify --type human needs --length N, the digits a whole symbol has (a list, as 6,8, for several)")},
    {"length_odd", {"--verify", "x.png", "--type", "standard", "--length", "7"}, 2, "", kLength},
    {"length_odd_in_list", {"--verify", "x.png", "--type", "standard", "--length", "6,9"}, 2, "", kLength},
    {"length_zero", {"--verify", "x.png", "--type", "standard", "--length", "0"}, 2, "", kLength},
    {"length_empty_in_list", {"--verify", "x.png", "--type", "standard", "--length", "6,"}, 2, "", kLength},
    {"length_not_a_number", {"--verify", "x.png", "--type", "standard", "--length", "six"}, 2, "", kLength},
    {"length_past_100", {"--verify", "x.png", "--type", "standard", "--length", "102"}, 2, "", kLength},
    {"length_without_verify", {"--length", "6", "123456"}, 2, "", usage("--length goes with --verify --type standard")},
    {"length_with_verify_after", {"--export", "x.png", "--verify-after", "--length", "6", "123456"}, 2, "",
        usage("--length goes with --verify --type standard")},
    {"verify_after_vectors", {"--export", "x.svg", "--verify-after", "12"}, 2, "",
        usage("--verify-after grades images (.bmp, .gif, .jpg or .png), not vector files")},
    {"verify_after_standard_output", {"--export", "-", "--verify-after", "12"}, 2, "",
        usage("--verify-after grades the files --export writes, not standard output")},
};

INSTANTIATE_TEST_SUITE_P(Verify, EncodeCommandTest, testing::ValuesIn(kVerifyCases),
    [](const auto& info) { return std::string(info.param.name); });

// The options as the grader gets them.
TEST(ParseEncodeRequest, VerifyOptions)
{
    // Nine entries, matching the argc passed below. --aperture=20 checks the joined option=value
    // form.
    const char* argv[] = {"strivo-encode", "--verify", "scan.tif", "--aperture=20", "--min-grade", "2.5", "--json",
        "--calibrate", "20=5.3,235=86.5"};
    // One temporary file takes both output streams, so any parse message stays out of the test's
    // log. It is closed without being read.
    std::FILE* sink = std::tmpfile();
    const ParsedRequest parsed = ParseEncodeRequest(9, argv, sink, sink);
    std::fclose(sink);
    // request is empty when parsing failed, so every check below depends on this assertion.
    ASSERT_TRUE(parsed.request);
    const VerifyRequest& verify = parsed.request->verify;
    EXPECT_EQ(verify.image, "scan.tif");
    EXPECT_EQ(verify.options.aperture, 20);
    EXPECT_DOUBLE_EQ(verify.minGrade, 2.5);
    EXPECT_TRUE(verify.json);
    // At its own calibration points, the mapping gives back exactly the percent that was given.
    EXPECT_DOUBLE_EQ(verify.options.calibration.percentOf(20), 5.3);
    EXPECT_DOUBLE_EQ(verify.options.calibration.percentOf(235), 86.5);
}

// What --verify takes for a whole symbol: GS1's ITF-14 unless --type
// standard (or human, the same symbol) gives the lengths a scanner is set to.
struct RuleCase {
    // options are appended after the fixed --verify scan.png. lengths are expected in the order
    // given. checkDigit says whether the rule asks for a check digit.
    const char* name;
    std::vector<const char*> options;  // after --verify scan.png
    std::vector<std::size_t> lengths;
    bool checkDigit;
};

class VerifyRule : public testing::TestWithParam<RuleCase> { };

// Builds the command line, parses it, and compares the rule that VerifyRuleOf derives with the
// row.
TEST_P(VerifyRule, FromTheOptions)
{
    std::vector<const char*> argv = {"strivo-encode", "--verify", "scan.png"};
    argv.insert(argv.end(), GetParam().options.begin(), GetParam().options.end());
    std::FILE* sink = std::tmpfile();
    // The vector supplies both argc and argv, so the appended options are always counted.
    const ParsedRequest parsed = ParseEncodeRequest(int(argv.size()), argv.data(), sink, sink);
    std::fclose(sink);
    ASSERT_TRUE(parsed.request);
    const SymbolRule rule = VerifyRuleOf(*parsed.request);
    EXPECT_EQ(rule.lengths, GetParam().lengths);
    EXPECT_EQ(rule.checkDigit, GetParam().checkDigit);
    // A rule taken from options names no digits; only grading after an export knows which digits
    // were written.
    EXPECT_EQ(rule.digits, "");
}

// Without --type, the rule is a single length of 14 with its check digit. standard and human take
// the --length list as given, and need a check digit only with --checksum.
const RuleCase kRuleCases[] = {
    {"default_itf14", {}, {14}, true},
    {"type_itf14", {"--type", "itf14"}, {14}, true},
    {"standard_one_length", {"--type", "standard", "--length", "6"}, {6}, false},
    {"standard_lengths", {"--type", "standard", "--length=6,8"}, {6, 8}, false},
    {"human_with_checksum", {"--type", "human", "--checksum", "--length", "10"}, {10}, true},
};

INSTANTIATE_TEST_SUITE_P(
    Options, VerifyRule, testing::ValuesIn(kRuleCases), [](const auto& info) { return std::string(info.param.name); });

// --verify-after knows the digits it wrote: a file that reads others is
// not graded, whatever its length.
TEST(VerifyAfter, ChecksTheDigitsWritten)
{
    const Request request;
    // DrawSynthetic({}) draws a symbol that reads 12345670. Given those digits, the file gets a
    // grade line and no error, and it is not marked as a shortfall.
    const GradedFile right = GradeWrittenFile(request, "a.png", "12345670", {DrawSynthetic({}), ""});
    EXPECT_EQ(right.error, "");
    EXPECT_FALSE(right.shortfall);
    // Only the first 22 characters are compared: the file name, the grades, and the letter in
    // parentheses.
    EXPECT_EQ(right.line.substr(0, 22), "a.png: 4.0/10/660 (A) ");
    // With other digits the file is a shortfall and gets no grade line. The error names both the
    // digits expected and the digits read.
    const GradedFile wrong = GradeWrittenFile(request, "a.png", "12345678", {DrawSynthetic({}), ""});
    EXPECT_TRUE(wrong.shortfall);
    EXPECT_EQ(wrong.line, "");
    EXPECT_EQ(wrong.error, "no symbol of 12345678 found in a.png (read 12345670 instead)");
}

// Images other than PNG files go to strivo-render with the whole command line.
TEST(EncodeCommand, OtherImagesAreGradedByTheRenderer)
{
    // Any image name that does not end in .png will do; a few bytes are written so the file
    // exists.
    const std::string jpeg = testing::TempDir() + "strivo-verify.jpg";
    std::ofstream(jpeg) << "\xFF\xD8\xFF";
    const char* argv[] = {"strivo-encode", "--verify", jpeg.c_str(), "--json"};
    std::vector<std::string> seen;
    // The lambda is the launch hook. It records the argument vector it receives and returns 7,
    // which RunEncodeCommand must pass on as its own status.
    const int status = RunEncodeCommand(4, argv, stdin, stdout, stderr, [&](int argc, const char* const* args) {
        seen.assign(args, args + argc);
        return 7;
    });
    // Removed before the expectations, so the file goes even when one of them fails.
    std::remove(jpeg.c_str());
    EXPECT_EQ(status, 7);
    // The hook gets argv unchanged, program name included.
    EXPECT_EQ(seen, std::vector<std::string>(argv, argv + 4));
}

TEST(EncodeCommandBatch, IndicatorAppliesToEveryLine)
{
    // The indicator applies to every line. The second line's wrong check digit prints an empty
    // line. 96385074 becomes 1, then 00000 and 9638507, then check digit 1. The last line has no
    // newline and is still encoded.
    const Outcome r = run({"--type", "itf14", "--indicator", "1", "--digits", "--batch", "-"},
        "4006381333931\n4006381333932\n96385074\r\n036000291452");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "14006381333938\n\n10000096385071\n10036000291459\n");
    EXPECT_EQ(r.err, "strivo-encode: line 2: " + kWrongCheck + "\n");
}

TEST(EncodeCommandBatch, GtinTyposAreNamedLineByLine)
{
    // A CR before the line feed is no typo; a caption after the tab is not
    // the GTIN's. Lines in both halves of a large block keep their own texts.
    std::string input = "4006381333931\r\n4OO6381333931\tPallet O\n96385074\tBox\n";
    std::string out = "14006381333938\n\n10000096385071\n";
    std::string err = "strivo-encode: line 2: Error, a GTIN has only digits: \"O\" at place 2\n";
    for (int line = 4; line <= 4000; ++line) {
        input += line % 1000 == 0 ? "9638507x\n" : "96385074\n";
        out += line % 1000 == 0 ? "\n" : "10000096385071\n";
        if (line % 1000 == 0)
            err +=
                "strivo-encode: line " + std::to_string(line) + ": Error, a GTIN has only digits: \"x\" at place 8\n";
    }
    const Outcome r = run({"--type", "itf14", "--indicator", "1", "--digits", "--batch", "-"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.err, err);
}

TEST(EncodeCommandBatch, OneLinePerLineWithErrorsNumbered)
{
    // CRLF, an empty line, bytes that are not UTF-8 around digits, and no
    // newline at the end.
    const std::string input = "1234567890128\r\n\n12345678901287\n\xFF\xFE"
                              "1234567890128\xC3\n99";
    const Outcome r = run({"--type", "itf14", "--batch", "-"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "~{-CYo\xC2\xA1-w}~\n\n\n\n\n");
    EXPECT_EQ(r.err,
        "strivo-encode: line 2: Error, no data to bar code\n"
        "strivo-encode: line 3: Error, the checksum you entered is incorrect\n"
        "strivo-encode: line 4: not UTF-8 or UTF-16 text\n"
        "strivo-encode: line 5: Error, ITF-14 bar codes are 13 digits plus a checksum\n");
}

TEST(EncodeCommandBatch, ReadsAFileAndLinesLongerThanABlock)
{
    const std::string path = testing::TempDir() + "strivo-batch.txt";
    // Ten mebibytes of the digit 5, an even count, so the line is valid for the standard kind.
    const std::string longLine(std::size_t(10) * 1024 * 1024, '5');  // 10 MB of digits, even count
    {
        std::ofstream file(path, std::ios::binary);
        file << "12\n" << longLine << "\n34\n";
    }
    // --digits echoes the digits, so the long line must come back whole and between its
    // neighbours.
    const Outcome r = run({"--digits", "--batch", path});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "12\n" + longLine + "\n34\n");
    EXPECT_EQ(r.err, "");
    std::remove(path.c_str());
}

TEST(EncodeCommandBatch, LargeBatchKeepsOrderAndLineNumbers)
{
    // Enough lines to be split across blocks and between two threads; every
    // 997th line has a wrong check digit.
    std::string input;
    std::string expectedOut;
    std::string expectedErr;
    // Used only to compute the expected strings in process.
    BarcodeOptions options;
    options.kind = BarcodeKind::Itf14;
    for (int n = 1; n <= 60000; ++n) {
        char line[32];
        // %013d gives 13 digits, so the encoder adds the check digit. n * 7919 stays below 10^9
        // for every n up to 60000, which fits in an int.
        std::snprintf(line, sizeof line, "%013d", n * 7919);
        std::string item = line;
        if (n % 997 == 0) {
            // ComputeCheckDigit returns a digit character. Adding 1 modulo 10 gives a 14th digit
            // that is always wrong; a true check digit of 9 becomes 0.
            item += char('0' + (ComputeCheckDigit(line) - '0' + 1) % 10);
            expectedErr += "strivo-encode: line " + std::to_string(n) + ": " + std::string(kErrorWrongChecksum) + "\n";
            expectedOut += "\n";
        } else {
            // The expected strings come from the library itself, so this test checks the batch
            // path's order and numbering, not the encoding.
            expectedOut += ToUtf8(EncodeBarcode(std::string_view(item), options).barcode.fontString) + "\n";
        }
        // Line ends alternate between LF and CRLF.
        input += item + (n % 2 ? "\n" : "\r\n");
    }
    const Outcome r = run({"--type", "itf14", "--batch", "-"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out == expectedOut);
    EXPECT_EQ(r.err, expectedErr);
}

TEST(EncodeCommandBatch, EmptyInputPrintsNothing)
{
    // Empty input is no error: status 0 and no output lines.
    const Outcome r = run({"--batch", "-"}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
}

// Standard output on a full disk: every mode that prints says so and fails,
// however little it prints.
struct OutputCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
};

// Each mode that writes to standard output, with the input that the batch rows read.
const OutputCase kOutputCases[] = {
    {"help", {"--help"}, ""},
    {"version", {"--version"}, ""},
    {"family", {"--family"}, ""},
    {"one_item", {"12"}, ""},
    {"digits", {"--digits", "12", "34"}, ""},
    {"batch", {"--batch", "-"}, "12\n34\n"},
    // More than the stream's buffer, so that writes fail while lines remain.
    {"large_batch", {"--batch", "-"},
        [] {
            // 100000 lines of 11 bytes each, about 1.1 MB of input.
            std::string lines;
            for (int n = 0; n < 100000; ++n)
                lines += "1234567890\n";
            return lines;
        }()},
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class EncodeCommandOutput : public testing::TestWithParam<OutputCase> { };

TEST_P(EncodeCommandOutput, FailedWriteIsAnError)
{
    // On Linux, every write to /dev/full fails with ENOSPC, whose strerror text is the message
    // expected below.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // The third argument replaces standard output.
    const Outcome r = run(GetParam().args, GetParam().input, full);
    std::fclose(full);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "strivo-encode: cannot write the output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, EncodeCommandOutput, testing::ValuesIn(kOutputCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodeCommandBatch, UnreadableFileIsItsOwnError)
{
    const std::string path = testing::TempDir() + "strivo-unreadable.txt";
    std::ofstream(path) << "12\n";
    // Mode 0 leaves no one but root able to open the file.
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    Outcome r;
    {
        // Drops root's permission overrides for this scope only. holds() tells whether that
        // worked; if it did not, the file is removed before skipping.
        NoFileOverrides asUser;
        if (!asUser.holds()) {
            std::remove(path.c_str());
            GTEST_SKIP() << "root whose file overrides cannot be dropped here";
        }
        // Runs inside the scope, while the overrides are dropped.
        r = run({"--batch", path});
    }
    std::remove(path.c_str());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "strivo-encode: cannot open " + path + ": Permission denied\n");
}

// Refused as the shell refuses it, also by root with its overrides dropped;
// the file stays as it was.
TEST(WriteWholeFile, RefusesAFileItMayNotWrite)
{
    const std::string path = testing::TempDir() + "strivo-read-only.svg";
    std::ofstream(path) << "the previous file\n";
    // Read-only for everyone.
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    std::string error;
    {
        NoFileOverrides asUser;
        if (!asUser.holds()) {
            std::remove(path.c_str());
            GTEST_SKIP() << "root whose file overrides cannot be dropped here";
        }
        // Called while the overrides are dropped, so root gets the same refusal as any user.
        error = WriteWholeFile("<svg/>\n", path);
    }
    std::ifstream file(path);
    const std::string kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    // The error names the path and the system's reason, and the old contents survive untouched.
    EXPECT_EQ(error, "Unable to write to " + path + ": Permission denied");
    EXPECT_EQ(kept, "the previous file\n");
}

// A file written again keeps its permissions: a private file stays private.
TEST(WriteWholeFile, KeepsTheReplacedFilesPermissions)
{
    const std::string path = testing::TempDir() + "strivo-private.svg";
    std::ofstream(path) << "the previous file\n";
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    // An empty string from WriteWholeFile means the write succeeded.
    EXPECT_EQ(WriteWholeFile("<svg/>\n", path), "");
    struct stat written { };
    ASSERT_EQ(stat(path.c_str(), &written), 0);
    std::remove(path.c_str());
    // The mask keeps the permission bits together with setuid, setgid and sticky, so any extra bit
    // would fail the check.
    EXPECT_EQ(written.st_mode & 07777, 0600u);
}

// A link to a file on another file system is written through, as the shell
// writes through it: the new file cannot be linked in there, only copied.
TEST(WriteWholeFile, WritesThroughALinkToAnotherFileSystem)
{
    // mkdtemp replaces the Xs with a unique name; without /dev/shm the test is skipped.
    char folder[] = "/dev/shm/strivo-elsewhere-XXXXXX";
    if (!mkdtemp(folder))
        GTEST_SKIP() << "no /dev/shm";
    const std::string target = std::string(folder) + "/barcode.svg";
    const std::string link = testing::TempDir() + "strivo-link-elsewhere.svg";
    std::ofstream(target) << "the previous file\n";
    // Clears any link left at that path so that symlink can succeed.
    std::remove(link.c_str());
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    struct stat here { };
    struct stat there { };
    // Different st_dev values mean two file systems; only then is WriteWholeFile called.
    const bool apart =
        stat(testing::TempDir().c_str(), &here) == 0 && stat(folder, &there) == 0 && here.st_dev != there.st_dev;
    const std::string error = apart ? WriteWholeFile("<svg/>\n", link) : std::string();
    std::ifstream file(target);
    const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    struct stat linked { };
    // lstat does not follow the link, so this checks that the link is still a link and was not
    // replaced by a file.
    const bool stillALink = lstat(link.c_str(), &linked) == 0 && S_ISLNK(linked.st_mode);
    std::remove(link.c_str());
    std::remove(target.c_str());
    rmdir(folder);
    // Skipped only after everything made above has been removed.
    if (!apart)
        GTEST_SKIP() << "the temporary folder and /dev/shm are one file system";
    EXPECT_EQ(error, "");
    EXPECT_EQ(written, "<svg/>\n");
    EXPECT_TRUE(stillALink);
}

TEST(EncodeCommand, SamplesAndImagesGoToTheRendererWithTheWholeCommandLine)
{
    for (const char* option : {"--sample", "--export"}) {
        // option is compared as a std::string, since two equal literals need not share an address.
        const char* argv[] = {"strivo-encode", "--type", "human", option,
            option == std::string("--sample") ? "out.pdf" : "out.png", "12-34"};
        std::vector<std::string> seen;
        const int status = RunEncodeCommand(6, argv, stdin, stdout, stderr, [&](int argc, const char* const* args) {
            seen.assign(args, args + argc);
            return 7;
        });
        EXPECT_EQ(status, 7);
        // The hook receives all six arguments, program name included.
        EXPECT_EQ(seen, std::vector<std::string>(argv, argv + 6));
    }
}

// Vector files are written here without starting Qt, from the family's
// file in the font folder; where that file is missing, strivo-render
// (with Qt's font list) still makes them.
TEST(EncodeCommand, WritesVectorFilesItselfFromTheFontFolder)
{
    char folder[] = "/tmp/strivo-vectors-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // %n in the pattern becomes the line number padded to five digits, which names the files
    // 00001.svg and 00002.svg.
    const std::string file = std::string(folder) + "/%n.svg";
    const char* argv[] = {"strivo-encode", "--type", "human", "--export", file.c_str(), "--batch", "-"};
    // Runs once with the real font folder and once with the empty temporary folder, which has no
    // font file.
    for (const std::string& fontFolder : {std::string(STRIVO_FONT_FOLDER), std::string(folder)}) {
        SCOPED_TRACE(fontFolder);
        // A temporary file holding two lines serves as standard input and is rewound before the
        // run.
        std::FILE* in = std::tmpfile();
        std::fputs("12-34\n56\n", in);
        std::rewind(in);
        bool launched = false;
        const int status = RunEncodeCommand(
            7, argv, in, stdout, stderr,
            [&](int, const char* const*) {
                launched = true;
                return 0;
            },
            fontFolder);
        std::fclose(in);
        EXPECT_EQ(status, 0);
        const bool own = fontFolder == STRIVO_FONT_FOLDER;
        // With the font file, the command writes the files itself and never calls the hook.
        // Without it, the command calls the hook, which here writes nothing.
        EXPECT_EQ(launched, !own);
        for (const char* name : {"/00001.svg", "/00002.svg"}) {
            std::ifstream svg(folder + std::string(name));
            std::string head;
            std::getline(svg, head);
            // A file the command wrote itself starts with the XML declaration; a missing file
            // reads as an empty line.
            EXPECT_EQ(head, own ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "") << name;
            std::remove((folder + std::string(name)).c_str());
        }
    }
    rmdir(folder);
}

// Each file of a batch is of the batch's kind: vector files or images.
TEST(ExportTypeError, NamesTheFileAndWhyItCannotBeMade)
{
    // The second argument says whether the batch is vector files. Extensions match in any case. A
    // name whose last part has no extension gets the list of accepted extensions.
    EXPECT_EQ(ExportTypeError("a/1.svg", true), "");
    EXPECT_EQ(ExportTypeError("a/1.PNG", false), "");
    EXPECT_EQ(ExportTypeError("a/1.png", true), "a/1.png is not of the type of the other files");
    EXPECT_EQ(ExportTypeError("a/1.eps", false), "a/1.eps is not of the type of the other files");
    EXPECT_EQ(ExportTypeError("a.svg/1", true), "a.svg/1 does not end in .bmp, .gif, .jpg, .png, .svg, .eps or .pdf");
}

TEST(ParseEncodeRequest, ExportOptions)
{
    const char* argv[] = {"strivo-encode", "--export", "out/%n.GIF", "--dpi", "1200", "--points=48", "--batch", "-"};
    std::FILE* sink = std::tmpfile();
    const ParsedRequest parsed = ParseEncodeRequest(8, argv, sink, sink);
    std::fclose(sink);
    ASSERT_TRUE(parsed.request);
    EXPECT_EQ(parsed.request->dpi, 1200);
    EXPECT_EQ(parsed.request->options.pointSize, 48);
    EXPECT_EQ(*parsed.request->exportPattern, "out/%n.GIF");
    // ImageFormatOfName reads the extension of the last path part in any case and knows .jpeg as
    // well; a folder named like an image gives no format.
    EXPECT_EQ(ImageFormatOfName("out/%n.GIF"), ImageFormat::Gif);
    EXPECT_EQ(ImageFormatOfName("a.jpeg"), ImageFormat::Jpeg);
    EXPECT_EQ(ImageFormatOfName("dir.png/name"), std::nullopt);
}

TEST(ExportFileName, ExpandsLineNumberDigitsAndPercent)
{
    // %n is the line number padded to five digits, with wider numbers printed in full. %d is the
    // digits and %% a percent sign. A % before any other character, or at the end, stays as
    // written.
    EXPECT_EQ(ExportFileName("out/%n.png", 7, "12345678901286"), "out/00007.png");
    EXPECT_EQ(ExportFileName("%d-%n-100%%.gif", 123456, "1234"), "1234-123456-100%.gif");
    EXPECT_EQ(ExportFileName("plain%.bmp%", 1, "12"), "plain%.bmp%");
}

TEST(EncodeCommand, HelpGoesToStandardOutput)
{
    const Outcome r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    // The help text goes to standard output, not standard error, and lists --batch FILE.
    EXPECT_NE(r.out.find("--batch FILE"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

}  // namespace
