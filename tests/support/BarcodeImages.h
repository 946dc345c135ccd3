#pragma once

#include <QImage>
#include <QString>

#include <string>
#include <vector>

// Renders font strings as a printer would and reads them back with real
// barcode readers, for the tests of everything that draws a barcode.

// The text in black on white at a point size and resolution, with a margin.
QImage renderBarcode(const QString& text, const QString& family, double pointSize, int dpi);

// What ZXing reads as Interleaved 2 of 5 (without its downscale pass, which
// loses results in large images in this version).
std::vector<std::string> readWithZXing(const QImage& image);

// What zbar reads as Interleaved 2 of 5 of at least minLength digits.
std::vector<std::string> readWithZbar(const QImage& image, int minLength);

// The digits a font string stands for: two per pair character, guards dropped.
std::string digitsOf(const QString& fontString);
