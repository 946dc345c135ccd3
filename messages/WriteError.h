#pragma once

#include <QString>

// "Unable to write to <path>: <reason>", or without a reason when there is
// none, in the user's language: every refused write the windows, the
// settings and the drawing report. The reason is the system's own words or a
// text already translated.
QString WriteError(const QString& path, const QString& reason = {});
