// Apart from the ZXing reader: the two libraries' headers define clashing names.
#include "BarcodeImages.h"

#include <zbar.h>

#include <algorithm>

std::vector<std::string> readWithZbar(const QImage& image, int minLength)
{
    // zbar wants rows without padding.
    std::vector<unsigned char> gray(size_t(image.width()) * size_t(image.height()));
    // Each row copies width bytes, so the image must hold one byte per pixel, as the Y800 grey
    // format expects.
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(image.constScanLine(y), image.width(), gray.data() + size_t(y) * image.width());
    zbar::ImageScanner scanner;
    // Every symbology is switched off first, then only Interleaved 2 of 5 is turned on, and
    // readings shorter than minLength are dropped.
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_I25, zbar::ZBAR_CFG_ENABLE, 1);
    scanner.set_config(zbar::ZBAR_I25, zbar::ZBAR_CFG_MIN_LEN, minLength);
    zbar::Image zimage(unsigned(image.width()), unsigned(image.height()), "Y800", gray.data(), gray.size());
    scanner.scan(zimage);
    std::vector<std::string> texts;
    for (auto symbol = zimage.symbol_begin(); symbol != zimage.symbol_end(); ++symbol)
        texts.push_back(symbol->get_data());
    // Detaches the image from gray's buffer before both go out of scope.
    zimage.set_data(nullptr, 0);
    return texts;
}
