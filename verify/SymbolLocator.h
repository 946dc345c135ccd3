#pragma once

#include "verify/GreyImage.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

// Finds an Interleaved 2 of 5 symbol in an image with its bars upright or a
// few degrees off, beside other print: every row is read like a simple
// scanner would, the rows that read the same symbol give its slant and ends,
// and its bars are followed up and down to their ends. Plain C++.

// The symbol's place in the image, in pixels: u runs across the bars from
// the start to the stop, d along them downwards; the origin is on the
// start's leading edge.
struct SymbolFrame {
    double originX = 0;
    double originY = 0;
    double ux = 1;
    double uy = 0;
    double dx = 0;
    double dy = 1;
    double length = 0;  // from the start's leading edge to the stop's trailing edge, along u
    double top = 0;  // the bars' ends along d from the origin (negative: above it)
    double bottom = 0;
    double narrow = 0;  // the mean narrow element, along u
    std::string digits;  // what the rows read
    int elements = 0;  // bars and spaces from the start to the stop

    // The point s across and t along the bars from the origin.
    double x(double s, double t) const { return originX + s * ux + t * dx; }
    double y(double s, double t) const { return originY + s * uy + t * dy; }
};

// The symbol accepts takes (all, when it is empty) that is read in the most
// rows; nothing when no row reads one. Where only symbols it refuses are
// read, refused gets the digits of the one read in the most rows, and
// refusedRows their number.
std::optional<SymbolFrame> LocateItf(const GreyImage& image,
    const std::function<bool(const std::string& digits)>& accepts = {}, std::string* refused = nullptr,
    std::size_t* refusedRows = nullptr);
