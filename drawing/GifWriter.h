#pragma once

class QIODevice;
class QImage;

// Writes a 1-bit image as a two-colour GIF (white 0, black 1) with giflib;
// Qt reads GIF but cannot write it. False on a write error.
bool WriteMonoGif(const QImage& mono, QIODevice& device);
