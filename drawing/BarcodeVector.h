#pragma once

#include "formats/VectorFile.h"

#include <QString>

#include <optional>
#include <string>

// The vector files of the program's barcode families, for the window and
// strivo-render.

// The family's outlines, from the program's own font file, else from the
// copy of the family the window uses; nothing when neither can be read.
std::optional<FontOutlines> BarcodeOutlines(const QString& family);

// Writes the bytes to the path; a failed write leaves no file behind under
// the name. Returns the error (naming the path), empty on success.
QString WriteVectorFile(const std::string& bytes, const QString& path);
