#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// An image as the grader sees it: one grey level per pixel, 0 black to 255
// white, row by row from the top. Read from a colour image it is the red
// channel, since a verifier looks in red light (660 nm), where a red bar
// vanishes and a blue one stays dark. Plain C++.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    double dpi = 0;  // as the file states it; 0 where it states none

    std::uint8_t at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// Reflectance in percent from a grey level: the grey level over 255, or
// where two grey levels of known reflectance were measured (on a calibration
// card photographed in the same light), the straight line through them, cut
// to 0..100.
struct Calibration {
    double grey1 = 0;
    double percent1 = 0;
    double grey2 = 255;
    double percent2 = 100;

    double percentOf(double grey) const;
};

// An image file read for the grader, or why not ("cannot read FILE: ...");
// neither when the reader leaves the file to another.
struct LoadedImage {
    std::optional<GreyImage> image;
    std::string error;
};
