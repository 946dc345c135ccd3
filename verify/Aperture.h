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
    void makeKernel(int qx, int qy);
    const std::vector<float>& kernel(int qx, int qy) const
    {
        return m_kernels[std::size_t(qx) * kSteps + std::size_t(qy)];
    }
    double sum(int ix, int iy, const std::vector<float>& weights) const;

    const GreyImage& m_image;
    std::array<double, 256> m_reflectance {};
    double m_diameter;
    int m_reach;  // the kernels cover pixels ix - reach .. ix + reach
    std::vector<std::vector<float>> m_kernels;  // kSteps * kSteps of (2 reach + 1)^2
};
