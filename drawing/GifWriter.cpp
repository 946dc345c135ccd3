/*
 * Writes an image as a two-colour GIF by converting it to 1 bit, remapping each pixel so black is
 * always index 1, and streaming rows through a giflib callback into the QIODevice.
 */
#include "drawing/GifWriter.h"

#include <QIODevice>
#include <QImage>

#include <gif_lib.h>

#include <vector>

namespace {

int writeToDevice(GifFileType* gif, const GifByteType* data, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return int(device->write(reinterpret_cast<const char*>(data), length));
}

}  // namespace

bool WriteMonoGif(const QImage& image, QIODevice& device)
{
    const QImage mono = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // The mono image's palette order is not fixed, so whichever of its two colours is darker is
    // taken as black.
    const bool oneIsBlack = qGray(mono.color(1)) < qGray(mono.color(0));
    int error = 0;
    GifFileType* gif = EGifOpen(&device, writeToDevice, &error);
    if (!gif)
        return false;
    GifColorType colours[2] = {{255, 255, 255}, {0, 0, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    bool ok = map && EGifPutScreenDesc(gif, mono.width(), mono.height(), 1, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, mono.width(), mono.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(size_t(mono.width()));
    for (int y = 0; ok && y < mono.height(); ++y) {
        const uchar* bits = mono.constScanLine(y);
        for (int x = 0; x < mono.width(); ++x) {
            // Format_Mono packs eight pixels per byte, the leftmost in the high bit.
            const bool set = bits[x >> 3] & (0x80 >> (x & 7));
            row[size_t(x)] = set == oneIsBlack ? 1 : 0;
        }
        ok = EGifPutLine(gif, row.data(), mono.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    // The file is closed even after a failed write so giflib frees its handle; success needs both
    // the close and every write.
    return EGifCloseFile(gif, &error) == GIF_OK && ok;
}
