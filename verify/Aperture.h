#pragma once

#include "verify/GreyImage.h"

#include <array>
#include <vector>

// The synthetic aperture of a verifier: the mean reflectance seen through a
// circle of a given diameter, over an image whose pixels are little squares
// of even reflectance (pixel (i, j) covers [i, i + 1) x [j, j + 1)). Each
// pixel counts with the share of its area inside the circle. Pixels beyond
// the image's edge repeat the edge. Plain C++.
class Aperture {
public:
    Aperture(const GreyImage& image, const Calibration& calibration, double diameter);

    // The reading with the circle's centre at (x, y).
    double read(double x, double y) const;

    double diameter() const { return m_diameter; }

private:
    // The weights for a centre at (ix + qx / kSteps, iy + qy / kSteps).
    static constexpr int kSteps = 8;
    // Rows of weights over pixels ix - reach .. ix + reach, each row's
    // nonzero ones from column from[j] to before to[j].
    struct Kernel {
        std::vector<float> weights;
        std::vector<int> from;
        std::vector<int> to;
    };
    void makeKernel(int qx, int qy);
    const Kernel& kernel(int qx, int qy) const { return m_kernels[std::size_t(qx) * kSteps + std::size_t(qy)]; }
    double sum(int ix, int iy, const Kernel& kernel) const;

    const GreyImage& m_image;
    std::array<double, 256> m_reflectance {};
    double m_diameter;
    int m_reach;  // the kernels cover pixels ix - reach .. ix + reach
    std::vector<Kernel> m_kernels;  // kSteps * kSteps
};
