// What one run of the program does with its settings file, without the
// windows: the start-up reads the section "Settings" and counts the run, the
// tip check reads the file again, and the close writes every choice back.
// Run as a child process so that its time and peak memory are its own.

#include "settings/IniFile.h"
#include "settings/StartupPlan.h"
#include "settings/StoredSettings.h"
#include "settings/TipsSection.h"

#include <QDate>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: ini_open_close FILE\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    StoredSettings settings;
    QString error;
    {
        IniFile file(path);
        const StartupPlan plan = PlanStartup(file, MonthStamp(QDate(2024, 5, 1)));
        if (plan.count)
            error = file.writeString(kSettingsSection, kCountKey, QString::number(*plan.count));
        file.readBool(kSettingsSection, kHintsOffKey, false);
        settings = ReadStoredSettings(file);
    }
    bool tipsOn = false;
    {
        const IniFile file(path);
        tipsOn = file.sectionExists(kTipOfTheDaySection) && file.readBool(kTipOfTheDaySection, kTipsEnabledKey, true);
    }
    if (error.isEmpty()) {
        IniFile file(path);
        error = file.writeBool(kTipOfTheDaySection, kTipsEnabledKey, !tipsOn);
        settings.data += QStringLiteral("1");
        if (error.isEmpty())
            error = WriteStoredSettings(file, settings);
    }
    if (!error.isEmpty())
        std::fprintf(stderr, "ini_open_close: %s\n", qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}
