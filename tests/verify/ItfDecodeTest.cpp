#include "verify/ItfDecode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The widths of a symbol of the digits, narrow 1 and wide ratio, with pair
// number scaled by scale (a printer that ran faster there).
std::vector<double> widthsOf(const std::string& digits, double ratio, int scaledPair = -1, double scale = 1)
{
    static const char* kPatterns[] = {
        "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};
    std::vector<double> widths(4, 1.0);
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const double factor = int(i / 2) == scaledPair ? scale : 1;
        for (int e = 0; e < 5; ++e) {
            widths.push_back((kPatterns[digits[i] - '0'][e] == '1' ? ratio : 1) * factor);
            widths.push_back((kPatterns[digits[i + 1] - '0'][e] == '1' ? ratio : 1) * factor);
        }
    }
    widths.insert(widths.end(), {ratio, 1, 1});
    return widths;
}

struct Case {
    const char* name;
    std::vector<double> widths;
    bool decoded;
    double decodability;
};

// V = the least (T - e) / ((W - N) / 2) over narrow elements and
// (e - T) / ((W - N) / 2) over wide ones, T = 7S/64 of each pair.
const Case kCases[] = {
    // N = 2.5: S = 16, T = 1.75, (2.5 - 1) / 2 = 0.75: every margin 0.75 / 0.75.
    {"ratio_2.5", widthsOf("1234", 2.5), true, 1.0},
    // N = 2: S = 14, T = 1.53125, ideal 0.5: wide (2 - 1.53125) / 0.5 = 0.9375.
    {"ratio_2", widthsOf("1234", 2.0), true, 0.9375},
    // N = 3: S = 18, T = 1.96875, ideal 1: narrow (1.96875 - 1) / 1 = 0.96875.
    {"ratio_3", widthsOf("1234", 3.0), true, 0.96875},
    // The middle pair of three 20% wider: its own threshold and ideal margin
    // grow with it.
    {"scaled_pair", widthsOf("123456", 2.5, 1, 1.2), true, 1.0},
    // A start element as wide as a wide one is no start.
    {"wide_start",
        [] {
            std::vector<double> w = widthsOf("1234", 2.5);
            w[1] = 2.5;
            return w;
        }(),
        false, 0},
    // One element short of a whole pair.
    {"element_missing",
        [] {
            std::vector<double> w = widthsOf("1234", 2.5);
            w.pop_back();
            return w;
        }(),
        false, 0},
};

class ReferenceDecode : public testing::TestWithParam<Case> { };

TEST_P(ReferenceDecode, ReadsWithEachPairsThreshold)
{
    const ItfReading reading = ReadItf(GetParam().widths);
    EXPECT_EQ(reading.decoded, GetParam().decoded);
    if (GetParam().decoded) {
        EXPECT_EQ(reading.digits.substr(0, 4), "1234");
    }
    EXPECT_NEAR(reading.decodability, GetParam().decodability, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Iso16390, ReferenceDecode, testing::ValuesIn(kCases), [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

}  // namespace
