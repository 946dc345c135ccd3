/*
 * Encodes a two-colour Format_Mono QImage as a complete PNG in memory, then writes it to the
 * device in one call. WriteMonoPng lays down the signature and then the IHDR, PLTE, pHYs, IDAT and
 * IEND chunks, in that order, through appendChunk, which frames each chunk with its length and
 * CRC. compressRows filters and deflates the scan lines for IDAT. Nothing reaches the device until
 * the whole file is built, so a refused image or a failed compression writes nothing.
 */
#include "drawing/PngWriter.h"

#include <QIODevice>
#include <QImage>

#include <zlib.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

void appendWord(std::string& out, quint32 value)
{
    // PNG stores every multi-byte integer big-endian, so 0x00000102 becomes the bytes 00 00 01 02.
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

// A chunk: length, type, data and the CRC of type and data.
void appendChunk(std::string& out, const char* type, const std::string& data)
{
    appendWord(out, quint32(data.size()));
    // start marks where the type begins, because the CRC covers the type and data but not the
    // length word before them.
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* crcFrom = reinterpret_cast<const Bytef*>(out.data() + start);
    appendWord(out, quint32(crc32(crc32(0, nullptr, 0), crcFrom, uInt(out.size() - start))));
}

// The rows, each after its filter byte: Up (2) where it repeats the row
// above, which makes it zeros, None (0) elsewhere; then deflated.
bool compressRows(const QImage& mono, std::string& out)
{
    // Format_Mono packs eight pixels per byte, so a width of 10 needs 2 bytes; scan-line padding
    // past rowBytes is neither compared nor copied.
    const int rowBytes = (mono.width() + 7) / 8;
    std::vector<uchar> filtered(std::size_t(rowBytes + 1) * std::size_t(mono.height()));
    uchar* p = filtered.data();
    for (int y = 0; y < mono.height(); ++y) {
        const uchar* row = mono.constScanLine(y);
        // The first row never counts as repeating.
        const bool repeats = y > 0 && std::memcmp(row, mono.constScanLine(y - 1), std::size_t(rowBytes)) == 0;
        *p++ = repeats ? 2 : 0;
        // Up stores each byte minus the byte above it, which is all zeros for an identical row.
        if (repeats)
            std::memset(p, 0, std::size_t(rowBytes));
        else
            std::memcpy(p, row, std::size_t(rowBytes));
        p += rowBytes;
    }
    z_stream stream {};
    // Level 1 with a 32 KB window, memory level 8 and the run-length strategy.
    if (deflateInit2(&stream, 1, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return false;
    // deflateBound gives room for the worst case, so the single Z_FINISH call can end the stream;
    // any other outcome leaves done false.
    out.resize(deflateBound(&stream, uLong(filtered.size())));
    stream.next_in = filtered.data();
    stream.avail_in = uInt(filtered.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const bool done = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return done;
}

}  // namespace

bool WriteMonoPng(const QImage& mono, QIODevice& device)
{
    // Any other format, or a colour table of another size, is refused before anything is built.
    if (mono.format() != QImage::Format_Mono || mono.colorCount() != 2)
        return false;
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    appendWord(header, quint32(mono.width()));
    appendWord(header, quint32(mono.height()));
    header += std::string("\x01\x03\x00\x00\x00", 5);  // 1 bit, palette, deflate, no interlace
    appendChunk(png, "IHDR", header);
    std::string palette;
    for (int i = 0; i < 2; ++i) {
        const QRgb colour = mono.color(i);
        // Palette entry i is the colour of bit value i, so the image's own colour table decides
        // which bits print dark.
        palette += {char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour))};
    }
    appendChunk(png, "PLTE", palette);
    std::string resolution;
    appendWord(resolution, quint32(mono.dotsPerMeterX()));
    appendWord(resolution, quint32(mono.dotsPerMeterY()));
    resolution += '\x01';  // per metre
    appendChunk(png, "pHYs", resolution);
    std::string data;
    if (!compressRows(mono, data))
        return false;
    appendChunk(png, "IDAT", data);
    appendChunk(png, "IEND", {});
    // A short write counts as a failure.
    return device.write(png.data(), qint64(png.size())) == qint64(png.size());
}
