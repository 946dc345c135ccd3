#pragma once

class QIODevice;
class QImage;

// Writes a 1-bit image (QImage::Format_Mono) as a two-colour palette PNG
// with its resolution (pHYs). Made for barcodes, whose rows mostly repeat
// the one above: such a row is written with the Up filter, all zeros, and
// the run-length deflate packs it to almost nothing, much faster than the
// general writer's adaptive filters. False on a write or encoding error.
bool WriteMonoPng(const QImage& mono, QIODevice& device);
