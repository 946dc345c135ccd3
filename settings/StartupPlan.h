#pragma once

#include <QDate>

#include <optional>

class IniFile;

// The month as the settings file stamps it: the year's last two digits times
// 100 plus the month (April 2012 is 1204).
int MonthStamp(const QDate& date);

// What one start of the program does with the run counter and the month of
// installation it finds in the section "Settings", and what it shows.
struct StartupPlan {
    bool firstRun = false;  // no section yet: the first run's settings go in
    bool clipboardNoteDue = false;  // the one-time note on the clipboard copy
    std::optional<qint64> count;  // "Count" to write
    std::optional<int> installMonth;  // "InstDt" to write
    bool updateOffer = false;  // the update offer, not the Tip of the Day

    bool operator==(const StartupPlan&) const = default;
};

// The start that found the section (or not), with "Count" and "InstDt" as
// read (defaults 10 and 1001), in the month thisMonth. The offer comes from
// the thirteenth month after the installation's on; a run counter read as 0
// counts as a new installation.
StartupPlan PlanStartup(bool sectionFound, int count, int installMonth, int thisMonth);

// The plan for the start that finds the file's section "Settings" or not.
StartupPlan PlanStartup(const IniFile& file, int thisMonth);

// After the update offer: its stop button sets the installation month to
// this one, so the offer comes back 13 months later; its other buttons leave
// it, so it comes again at the next start.
std::optional<int> InstallMonthAfterOffer(bool stopRequested, int thisMonth);
