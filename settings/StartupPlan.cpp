/*
 * Turns the run counter and installation month of the section "Settings" into one start's plan;
 * the IniFile overload only reads both keys with their defaults.
 */
#include "settings/StartupPlan.h"

#include "settings/IniFile.h"
#include "settings/StoredSettings.h"

int MonthStamp(const QDate& date) { return (date.year() % 100) * 100 + date.month(); }

StartupPlan PlanStartup(bool sectionFound, int count, int installMonth, int thisMonth)
{
    StartupPlan plan;
    if (!sectionFound) {
        plan.firstRun = true;
        return plan;
    }
    plan.clipboardNoteDue = count == 1 || count == 10;  // the second and the eleventh start
    // Widened first, so a counter of INT_MAX does not overflow.
    plan.count = qint64(count) + 1;
    if (*plan.count == 1)
        plan.installMonth = thisMonth;
    else
        plan.updateOffer = qint64(thisMonth) - installMonth > 100;
    return plan;
}

StartupPlan PlanStartup(const IniFile& file, int thisMonth)
{
    return PlanStartup(file.sectionExists(kSettingsSection), file.readInteger(kSettingsSection, kCountKey, 10),
        file.readInteger(kSettingsSection, kInstallMonthKey, 1001), thisMonth);
}

std::optional<int> InstallMonthAfterOffer(bool stopRequested, int thisMonth)
{
    if (stopRequested)
        return thisMonth;
    return std::nullopt;
}
