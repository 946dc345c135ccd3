#include "verify/Aperture.h"

#include <algorithm>
#include <cmath>

double Calibration::percentOf(double grey) const
{
    const double percent = percent1 + (grey - grey1) * (percent2 - percent1) / (grey2 - grey1);
    return std::clamp(percent, 0.0, 100.0);
}

namespace {

// The share of the pixel square [px, px + 1) x [py, py + 1) inside the circle
// of radius r about the origin: whole or none where the square lies clear of
// the circle's edge, else counted on a 16 x 16 grid of points.
double coverage(double px, double py, double r)
{
    const double nearX = std::max({px, -(px + 1), 0.0});
    const double nearY = std::max({py, -(py + 1), 0.0});
    if (nearX * nearX + nearY * nearY >= r * r)
        return 0;
    const double farX = std::max(std::abs(px), std::abs(px + 1));
    const double farY = std::max(std::abs(py), std::abs(py + 1));
    if (farX * farX + farY * farY <= r * r)
        return 1;
    constexpr int kGrid = 16;
    int inside = 0;
    for (int i = 0; i < kGrid; ++i) {
        for (int j = 0; j < kGrid; ++j) {
            const double x = px + (i + 0.5) / kGrid;
            const double y = py + (j + 0.5) / kGrid;
            inside += x * x + y * y <= r * r;
        }
    }
    return double(inside) / (kGrid * kGrid);
}

}  // namespace

Aperture::Aperture(const GreyImage& image, const Calibration& calibration, double diameter)
    : m_image(image)
    , m_diameter(diameter)
    , m_reach(int(std::ceil(diameter / 2)) + 1)
{
    for (int grey = 0; grey < 256; ++grey)
        m_reflectance[std::size_t(grey)] = calibration.percentOf(grey);
    m_kernels.resize(std::size_t(kSteps) * kSteps);
    for (int qx = 0; qx < kSteps; ++qx) {
        for (int qy = 0; qy < kSteps; ++qy)
            makeKernel(qx, qy);
    }
}

void Aperture::makeKernel(int qx, int qy)
{
    const int side = 2 * m_reach + 1;
    Kernel& kernel = m_kernels[std::size_t(qx) * kSteps + std::size_t(qy)];
    std::vector<float>& weights = kernel.weights;
    weights.assign(std::size_t(side) * std::size_t(side), 0.0f);
    const double cx = double(qx) / kSteps;
    const double cy = double(qy) / kSteps;
    double total = 0;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const double w = coverage(i - m_reach - cx, j - m_reach - cy, m_diameter / 2);
            weights[std::size_t(j) * std::size_t(side) + std::size_t(i)] = float(w);
            total += w;
        }
    }
    if (total <= 0) {  // a circle too small to hold a point of the grid: the pixel under its centre
        weights[std::size_t(m_reach) * std::size_t(side + 1)] = 1.0f;
        total = 1;
    }
    for (float& w : weights)
        w = float(w / total);
    for (int j = 0; j < side; ++j) {
        const float* row = &weights[std::size_t(j) * std::size_t(side)];
        int from = 0;
        int to = side;
        while (from < to && row[from] == 0.0f)
            ++from;
        while (to > from && row[to - 1] == 0.0f)
            --to;
        kernel.from.push_back(from);
        kernel.to.push_back(to);
    }
}

double Aperture::read(double x, double y) const
{
    // Across the bars (x, nearly) the reading is taken between the two
    // nearest eighths of a pixel, so that edges come out where they are to
    // far better than an eighth; along them an eighth is plenty.
    const int ix = int(std::floor(x));
    const double fx = (x - ix) * kSteps;
    const int qx = std::min(int(fx), kSteps - 1);
    int iy = int(std::floor(y));
    int qy = int(std::lround((y - iy) * kSteps));
    if (qy == kSteps) {
        ++iy;
        qy = 0;
    }
    const double left = sum(ix, iy, kernel(qx, qy));
    const double right = qx + 1 < kSteps ? sum(ix, iy, kernel(qx + 1, qy)) : sum(ix + 1, iy, kernel(0, qy));
    const double share = fx - qx;
    return left + share * (right - left);
}

double Aperture::sum(int ix, int iy, const Kernel& kernel) const
{
    const int side = 2 * m_reach + 1;
    const bool inside =
        ix - m_reach >= 0 && iy - m_reach >= 0 && ix + m_reach < m_image.width && iy + m_reach < m_image.height;
    double total = 0;
    for (int j = 0; j < side; ++j) {
        const float* w = &kernel.weights[std::size_t(j) * std::size_t(side)];
        const int y = inside ? iy - m_reach + j : std::clamp(iy - m_reach + j, 0, m_image.height - 1);
        const std::uint8_t* row = &m_image.pixels[std::size_t(y) * std::size_t(m_image.width)];
        const std::size_t j0 = std::size_t(j);
        for (int i = kernel.from[j0]; i < kernel.to[j0]; ++i) {
            const int x = inside ? ix - m_reach + i : std::clamp(ix - m_reach + i, 0, m_image.width - 1);
            total += w[i] * m_reflectance[row[x]];
        }
    }
    return total;
}
