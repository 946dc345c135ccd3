/*
 * Walks the tips of the section "Tips" with a position kept in "TipoftheDay". A forward step shows
 * the tip under the stored position and stores the position plus one, so the next step shows the
 * following tip. A backward step stores an earlier position and then takes a forward step. Both
 * steps first stop through unusable when the file had a read error or lacks the "TipoftheDay"
 * section.
 */
#include "settings/TipsSection.h"

#include "settings/IniFile.h"

#include <QCoreApplication>

#include <optional>

QString TipFileMissingText()
{
    return QCoreApplication::translate(
        "TipsSection", "The Tip-of-the-Day file could not be found! Please re-install this product.");
}

QString TipFileBadText()
{
    return QCoreApplication::translate(
        "TipsSection", "The Tip-of-the-Day file is bad! Please re-install this product.");
}

namespace {

// The fallback for a missing tip; a tip whose text is exactly this counts as missing too.
const QString kNoTip = QStringLiteral("XXXX");

// The error of a file that is there but unreadable, or the warning of one
// without the section; nothing when the reading can go on.
std::optional<TipStep> unusable(const IniFile& file)
{
    TipStep none;
    if (!file.readError().isEmpty())  // there, but not a missing installation
        none.error = file.readError();
    else if (!file.sectionExists(kTipOfTheDaySection))
        none.warning = TipFileMissingText();
    else
        return std::nullopt;
    return none;
}

}  // namespace

TipStep StepToNextTip(IniFile& file)
{
    if (std::optional<TipStep> none = unusable(file))
        return *none;
    TipStep step;
    step.sectionRead = true;
    int position = file.readInteger(kTipOfTheDaySection, kTipPositionKey, 0);
    const int maximum = file.readInteger(kTipOfTheDaySection, kTipMaximumKey, 1);
    QString tip = file.readString(kTipsSection, QString::number(position), kNoTip);
    // A missing tip restarts the reading at 0. The 0 is written before tip 0 is read, so a failing
    // write ends the step with its error.
    if (tip == kNoTip) {
        position = 0;
        step.error = file.writeInteger(kTipOfTheDaySection, kTipPositionKey, 0);
        if (!step.error.isEmpty())
            return step;
        tip = file.readString(kTipsSection, QStringLiteral("0"), kNoTip);
        if (tip == kNoTip) {
            step.warning = TipFileBadText();
            return step;
        }
    }
    step.tip = tip;
    step.caption =
        QCoreApplication::translate("TipsSection", "Tip %1 of %2").arg(qint64(position) + 1).arg(qint64(maximum) + 1);
    step.error = file.writeString(kTipOfTheDaySection, kTipPositionKey, QString::number(qint64(position) + 1));
    return step;
}

qint64 PreviousTipPosition(qint64 position, qint64 maximum)
{
    // The stored position already points past the tip shown, so going back two shows the one
    // before it: after tip 4, position 5 becomes 3. From 1 it becomes maximum; from 0 it becomes
    // maximum - 1.
    return position == 1 ? maximum : position == 0 ? maximum - 1 : position - 2;
}

TipStep StepToPreviousTip(IniFile& file)
{
    if (std::optional<TipStep> none = unusable(file))
        return *none;
    const qint64 previous = PreviousTipPosition(file.readInteger(kTipOfTheDaySection, kTipPositionKey, 0),
        file.readInteger(kTipOfTheDaySection, kTipMaximumKey, 0));
    if (QString error = file.writeString(kTipOfTheDaySection, kTipPositionKey, QString::number(previous));
        !error.isEmpty()) {
        TipStep failed;
        failed.error = error;
        return failed;
    }
    return StepToNextTip(file);
}
