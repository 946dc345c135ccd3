#pragma once

#include "verify/GreyImage.h"
#include "verify/Verifier.h"

#include <QImage>
#include <QString>

#include <optional>
#include <string>

// Images for the grader from anything Qt reads (PNG, BMP, JPEG, TIFF, GIF),
// and the grade of an image in one call, for the export dialog.

// The red channel, transparent pixels on white paper, and the resolution
// the image carries (which the grader ignores below 150 dpi); a few rows
// at a time, never a whole copy in 32 bits.
GreyImage GreyImageOf(const QImage& image);

// A PNG the grader reads itself is read as strivo-encode reads it; any
// other file through Qt, turned upright as its EXIF orientation says, its
// size read from its header first: a large one a strip at a time (JPEG
// clipped by Qt, TIFF with libtiff, BMP a row at a time), or refused with
// its size named where it would not fit in bounded memory.
LoadedImage LoadGreyImage(const std::string& path);

struct ImageGrade {
    bool found = false;  // an Interleaved 2 of 5 symbol was found
    double grade = 0;  // 0.0 to 4.0
    char letter = 'F';
    QString text;  // one line: the grade, or that no symbol was found
};
// The grade of the image's symbol through GS1's aperture for its X (or the
// one given, in thousandths of an inch). Given the digits the image was
// made of, a symbol that reads anything else (a part of it) is not graded.
ImageGrade GradeImage(const QImage& image, const std::string& digits = {}, int apertureMils = 0);
