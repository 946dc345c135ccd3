#include "verify/TiffFile.h"

#include "verify/PngFile.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// A pixel libtiff gives as ABGR: its red over white paper as far as it is
// transparent (alpha comes premultiplied).
std::uint8_t greyOf(std::uint32_t abgr)
{
    return std::uint8_t(std::min<unsigned>(255, TIFFGetR(abgr) + 255 - TIFFGetA(abgr)));
}

// rows rows of width pixels from a raster libtiff filled from its lower
// left corner, into grey from row top and column left on.
void putRaster(const std::vector<std::uint32_t>& raster, std::size_t rasterWidth, std::size_t width, std::size_t rows,
    std::size_t top, std::size_t left, GreyImage& grey)
{
    for (std::size_t r = 0; r < rows; ++r) {
        const std::uint32_t* in = &raster[(rows - 1 - r) * rasterWidth];
        std::uint8_t* out = &grey.pixels[(top + r) * std::size_t(grey.width) + left];
        for (std::size_t x = 0; x < width; ++x)
            out[x] = greyOf(in[x]);
    }
}

bool readTiles(TIFF* tiff, GreyImage& grey)
{
    std::uint32_t tileWidth = 0;
    std::uint32_t tileHeight = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
    if (tileWidth == 0 || tileHeight == 0 || std::size_t(tileWidth) * tileHeight > (std::size_t(1) << 24))
        return false;
    std::vector<std::uint32_t> raster(std::size_t(tileWidth) * tileHeight);
    const std::size_t width = std::size_t(grey.width);
    const std::size_t height = std::size_t(grey.height);
    for (std::size_t y = 0; y < height; y += tileHeight) {
        for (std::size_t x = 0; x < width; x += tileWidth) {
            if (!TIFFReadRGBATile(tiff, std::uint32_t(x), std::uint32_t(y), raster.data()))
                return false;
            // A tile past the image's edge keeps its full size, the image's
            // part at its top left.
            const std::size_t rows = std::min<std::size_t>(tileHeight, height - y);
            const std::size_t columns = std::min<std::size_t>(tileWidth, width - x);
            for (std::size_t r = 0; r < rows; ++r) {
                const std::uint32_t* in = &raster[(tileHeight - 1 - r) * tileWidth];
                std::uint8_t* out = &grey.pixels[(y + r) * width + x];
                for (std::size_t c = 0; c < columns; ++c)
                    out[c] = greyOf(in[c]);
            }
        }
    }
    return true;
}

bool readStrips(TIFF* tiff, std::uint32_t rowsPerStrip, GreyImage& grey)
{
    const std::size_t width = std::size_t(grey.width);
    const std::size_t height = std::size_t(grey.height);
    std::vector<std::uint32_t> raster(width * rowsPerStrip);
    for (std::size_t top = 0; top < height; top += rowsPerStrip) {
        if (!TIFFReadRGBAStrip(tiff, std::uint32_t(top), raster.data()))
            return false;
        putRaster(raster, width, width, std::min<std::size_t>(rowsPerStrip, height - top), top, 0, grey);
    }
    return true;
}

// Row by row where a strip is too large to hold: 8 or 16 bits a sample of
// grey or RGB in one plane, uncompressed or not. An alpha sample is passed
// over: a scan has none.
bool readScanlines(TIFF* tiff, GreyImage& grey)
{
    std::uint16_t bits = 0;
    std::uint16_t samples = 1;
    std::uint16_t photometric = 0;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        return false;
    const bool greyScale = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
    if ((bits != 8 && bits != 16) || planar != PLANARCONFIG_CONTIG || samples < 1
        || !(greyScale || (photometric == PHOTOMETRIC_RGB && samples >= 3)))
        return false;
    std::vector<std::uint8_t> row(std::size_t(TIFFScanlineSize(tiff)));
    const std::size_t width = std::size_t(grey.width);
    const std::size_t step = std::size_t(samples) * (bits / 8);
    if (row.size() < width * step)
        return false;
    for (std::size_t y = 0; y < std::size_t(grey.height); ++y) {
        if (TIFFReadScanline(tiff, row.data(), std::uint32_t(y), 0) < 0)
            return false;
        std::uint8_t* out = &grey.pixels[y * width];
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* sample = &row[x * step];
            // 16 bits in the machine's order, which libtiff has put them in;
            // rounded to 8 as Qt rounds them.
            int level = sample[0];
            if (bits == 16) {
                std::uint16_t value;
                std::copy_n(sample, 2, reinterpret_cast<std::uint8_t*>(&value));
                level = (value + 128) / 257;
            }
            out[x] = std::uint8_t(photometric == PHOTOMETRIC_MINISWHITE ? 255 - level : level);
        }
    }
    return true;
}

}  // namespace

std::optional<GreyImage> ReadLargeTiff(const std::string& path, std::size_t maxStripBytes)
{
    // libtiff's remarks go to standard error, which is the command's own.
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
    // Read, not mapped: a mapped file counts against memory as it is read.
    const std::unique_ptr<TIFF, TiffCloser> tiff(TIFFOpen(path.c_str(), "rm"));
    if (!tiff)
        return std::nullopt;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    TIFFGetField(tiff.get(), TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff.get(), TIFFTAG_IMAGELENGTH, &height);
    // The caller checked the size from Qt's reading of the header; this
    // reader holds to it by itself too.
    if (width == 0 || height == 0 || std::uint64_t(width) * height > std::uint64_t(kMaxGreyPixels))
        return std::nullopt;
    GreyImage grey;
    grey.width = int(width);
    grey.height = int(height);
    float resolution = 0;
    std::uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    if (TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &resolution) && unit != RESUNIT_NONE)
        grey.dpi = unit == RESUNIT_CENTIMETER ? resolution * 2.54 : resolution;
    grey.pixels.resize(std::size_t(width) * height);
    std::uint32_t rowsPerStrip = height;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::min(std::max<std::uint32_t>(rowsPerStrip, 1), height);
    bool read = false;
    if (TIFFIsTiled(tiff.get()))
        read = readTiles(tiff.get(), grey);
    else if (std::size_t(width) * rowsPerStrip * 4 <= maxStripBytes)
        read = readStrips(tiff.get(), rowsPerStrip, grey);
    else
        read = readScanlines(tiff.get(), grey);
    if (!read)
        return std::nullopt;
    return grey;
}
