#pragma once

#include <QString>

class IniFile;

// The Tip of the Day's two sections of the settings file: "TipoftheDay"
// holds whether tips show at start-up and where the reading stands, "Tips"
// the tips themselves under the keys 0, 1, 2 and so on.
inline const QString kTipOfTheDaySection = QStringLiteral("TipoftheDay");
inline const QString kTipsSection = QStringLiteral("Tips");
inline const QString kTipsEnabledKey = QStringLiteral("Enabled");
inline const QString kTipPositionKey = QStringLiteral("Position");
inline const QString kTipMaximumKey = QStringLiteral("Maximum");

// The two warnings, in the user's language.
QString TipFileMissingText();
QString TipFileBadText();

// One step of the reading: the tip to show and its caption, or why there is
// none. `error` is a file error for the error box, `warning` one of the two
// messages above.
struct TipStep {
    bool sectionRead = false;  // the tips were there to read: the old tip goes
    QString tip;
    QString caption;  // "Tip 3 of 35"
    QString error;
    QString warning;
};

// Shows the tip at "Position" and moves the position on by one; past the last
// tip (the value "XXXX" stands for a missing one) the reading starts again at
// tip 0.
TipStep StepToNextTip(IniFile& file);

// Moves the position back so that the next step shows the tip before the
// one shown last: from the first tip round to the last, "Maximum".
TipStep StepToPreviousTip(IniFile& file);

// The position StepToPreviousTip stores, in 64 bits: a hand-edited file may
// hold the extremes of 32.
qint64 PreviousTipPosition(qint64 position, qint64 maximum);
