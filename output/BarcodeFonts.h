#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The folder of the barcode fonts beside the program: bin/../share/strivo/fonts
// in the build tree, bin/../share/fonts/truetype/strivo when installed.
QString barcodeFontFolder();

// Loads every barcode font of the folder for this process, so the preview,
// sample page and export are right before the fonts are installed.
// Returns the families loaded.
QStringList loadBarcodeFonts(const QString& folder = barcodeFontFolder());

// A barcode font at a point size. Full hinting rounds advances to whole
// pixels and merges thin bars on screen; no merging keeps the string in one
// run of the barcode font.
QFont barcodeFont(const QString& family, int pointSize);
