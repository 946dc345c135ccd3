#pragma once

#include "verify/GreyImage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Interleaved 2 of 5 symbols drawn with known faults, for the grader's tests:
// every width, grey level, spot and slant is set exactly, so that what a
// verifier should measure can be worked out by hand.

// A rectangle of one grey level over the symbol, in pixels from the start's
// leading edge (s) and the bars' top (t).
struct Patch {
    double s;
    double t;
    double width;
    double height;
    int grey;
};

struct Synthetic {
    std::string digits = "12345670";
    double narrow = 10;  // pixels
    double ratio = 2.5;
    double quietLeft = 15;  // X
    double quietRight = 15;
    double height = 200;  // pixels
    int bar = 0;
    int space = 255;
    double growth = 0;  // pixels added to every bar, half on each side
    int movedEdge = -1;  // the trailing edge of this element (0 is the start's first bar) ...
    double moveBy = 0;  // ... moved right by this many pixels
    std::vector<Patch> patches {};
    double strayBar = 0;  // a bar 2X wide ending this many X before the start (0: none)
    double degrees = 0;  // the symbol turned clockwise about its middle
    int boxBlur = 0;  // every row averaged over this many pixels
    double dpi = 500;
};

namespace synthetic {

// The edges of the elements from the start's leading edge, before growth.
inline std::vector<double> edges(const Synthetic& p)
{
    static const char* kPatterns[] = {
        "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010"};
    std::string wide = "0000";
    for (std::size_t i = 0; i + 1 < p.digits.size(); i += 2) {
        for (int e = 0; e < 5; ++e) {
            wide += kPatterns[p.digits[i] - '0'][e];
            wide += kPatterns[p.digits[i + 1] - '0'][e];
        }
    }
    wide += "100";
    std::vector<double> result {0};
    for (const char w : wide)
        result.push_back(result.back() + (w == '1' ? p.ratio : 1.0) * p.narrow);
    if (p.movedEdge >= 0)
        result[std::size_t(p.movedEdge) + 1] += p.moveBy;
    return result;
}

// The grey level at (s, t) from the start's leading edge and the bars' top.
inline int greyAt(const Synthetic& p, const std::vector<double>& e, double s, double t)
{
    for (const Patch& patch : p.patches) {
        if (s >= patch.s && s < patch.s + patch.width && t >= patch.t && t < patch.t + patch.height)
            return patch.grey;
    }
    if (p.strayBar > 0 && s >= -(p.strayBar + 2) * p.narrow && s < -p.strayBar * p.narrow && t >= 0 && t < p.height)
        return p.bar;
    if (t < 0 || t >= p.height)
        return p.space;
    // Bars are the even elements; growth reaches at most into the next one.
    const std::size_t at = std::size_t(std::upper_bound(e.begin(), e.end(), s) - e.begin());
    for (std::size_t k = at < 2 ? 0 : at - 2; k <= at && k + 1 < e.size(); ++k) {
        if (k % 2 == 0 && s >= e[k] - p.growth / 2 && s < e[k + 1] + p.growth / 2)
            return p.bar;
    }
    return p.space;
}

inline void blurRows(GreyImage& image, int width)
{
    std::vector<std::uint8_t> row(std::size_t(image.width));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int sum = 0;
            for (int i = x - width / 2; i <= x + width / 2; ++i)
                sum += image.at(std::clamp(i, 0, image.width - 1), y);
            row[std::size_t(x)] = std::uint8_t(std::lround(double(sum) / width));
        }
        std::copy(row.begin(), row.end(), image.pixels.begin() + std::ptrdiff_t(y) * image.width);
    }
}

}  // namespace synthetic

// The image: 40 pixels of white around the quiet zones and bars; each
// pixel the mean of 8 x 8 points, so that a turned symbol's edges are
// smoothed as a scanner's would be.
inline GreyImage DrawSynthetic(const Synthetic& p)
{
    const std::vector<double> e = synthetic::edges(p);
    const double margin = 40;
    const double originX = margin + p.quietLeft * p.narrow;
    const double originY = margin;
    GreyImage image;
    image.width = int(std::ceil(originX + e.back() + p.quietRight * p.narrow + margin));
    image.height = int(std::ceil(p.height + 2 * margin));
    image.dpi = p.dpi;
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    const double angle = p.degrees * M_PI / 180;
    const double midX = originX + e.back() / 2;
    const double midY = originY + p.height / 2;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            int sum = 0;
            for (int i = 0; i < 64; ++i) {
                const int column = i % 8;
                const int row = i / 8;
                const double px = x + (column + 0.5) / 8 - midX;
                const double py = y + (row + 0.5) / 8 - midY;
                const double s = std::cos(angle) * px + std::sin(angle) * py + midX - originX;
                const double t = -std::sin(angle) * px + std::cos(angle) * py + midY - originY;
                sum += synthetic::greyAt(p, e, s, t);
            }
            image.pixels[std::size_t(y) * std::size_t(image.width) + std::size_t(x)] = std::uint8_t((sum + 32) / 64);
        }
    }
    if (p.boxBlur > 1)
        synthetic::blurRows(image, p.boxBlur);
    return image;
}
