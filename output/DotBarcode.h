#pragma once

#include "output/PrinterDots.h"

#include <QPainterPath>

#include <vector>

// Barcodes on a printer's dot grid, drawn with Qt.

// A digit's outline as DotSnapper places it (dots, y up from the baseline),
// as a path on a device of the printer's dots with the glyph's origin at
// (dx, baseline), y down.
QPainterPath DotCurvePath(const std::vector<DotPoint>& curve, double dx, double baseline);
