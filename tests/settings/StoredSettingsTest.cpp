/*
 * Tests how stored settings, startup decisions and tip-of-the-day stepping are read from and
 * written to the settings file through IniFile. ReadStoredSettings and WriteStoredSettings map the
 * Settings section to a StoredSettings value. PlanStartup turns the section's start counter and
 * month stamps into a StartupPlan. StepToNextTip and StepToPreviousTip read the Position kept in
 * TipoftheDay, pick a tip and store the new Position. Fixture tests write raw bytes to one fixed
 * path and compare the resulting file byte for byte, while the pure functions are checked against
 * parameterized tables.
 */
#include "settings/StoredSettings.h"
#include "settings/IniFile.h"
#include "settings/StartupPlan.h"
#include "settings/TipsSection.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class SettingsFileTest : public testing::Test {
protected:
    // Always writes to the same path, so a second call replaces the file. If the open fails,
    // EXPECT_TRUE lets the test go on and fail later on its reads.
    QString file(const QByteArray& bytes)
    {
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    // Empty when the file is absent, just like an empty file.
    QByteArray contents() const
    {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    // Declared after dir because members are built in declaration order, so the temporary folder
    // exists before its path is taken.
    const QString path = dir.filePath(QStringLiteral("strivotips.ini"));
};

// Starts from StoredSettings' defaults, except data, which is set to what a file without a Data
// key reads as. change then edits only the fields a case expects to differ.
StoredSettings with(void (*change)(StoredSettings&))
{
    StoredSettings settings;
    settings.data = QStringLiteral("71234567890");  // the value of a missing "Data"
    change(settings);
    return settings;
}

struct ReadCase {
    const char* name;
    QByteArray section;
    StoredSettings expected;
};

class ReadSettingsTest : public SettingsFileTest, public testing::WithParamInterface<ReadCase> { };

// Values as users and older versions left them: exact matches only, anything
// else the last choice of its list.
TEST_P(ReadSettingsTest, MapsEveryValueToAChoice)
{
    const IniFile ini(file("[Settings]\n" + GetParam().section));
    EXPECT_EQ(ReadStoredSettings(ini), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadSettingsTest,
    testing::Values(ReadCase {"missing_keys", "Count=3\n", with([](StoredSettings&) {})},
        ReadCase {"every_key",
            "Left=0x20\nTop=-40\nType=I\nBearer=1\nFontSize=B\nPointSize=18\nChecksum=1\nData=55\n"
            "Resolution=1200\nFormat=bmp\nLabelSize=3\nLabelExplain=0\nLabelFill=1\nBarReduction=2\n"
            "ExportFolder=/home/anna/Etiketten für Kartons\n",
            with([](StoredSettings& s) {
                // Sets every field at once in declaration order, matching the keys in the order
                // Left/Top, Type, Bearer, FontSize, PointSize, Checksum, Data, Resolution, Format,
                // LabelSize, LabelExplain, LabelFill, BarReduction, ExportFolder. Left=0x20 reads
                // as 32 because integers accept hexadecimal, and bmp is format index 1.
                s = {QPoint(32, -40), 'I', true, 'B', QStringLiteral("18"), true, QStringLiteral("55"), 1200, 1, 3,
                    false, true, 2, QStringLiteral("/home/anna/Etiketten für Kartons")};
            })},
        ReadCase {"odd_values", "Type=h\nFontSize=Z\nResolution=450\nFormat=tif\nLabelSize=12\nPointSize=abc\n",
            with([](StoredSettings& s) {
                // Values that are not recognised fall back: Type h becomes I, FontSize Z becomes
                // F, 450 dpi becomes 300, tif becomes index 4 and label size 12 becomes 9.
                // PointSize is kept as text, so even "abc" survives.
                s.type = 'I';
                s.fontSize = 'F';
                s.resolution = 300;
                s.formatIndex = 4;
                s.labelSize = 9;
                s.pointSize = QStringLiteral("abc");
            })},
        ReadCase {"empty_and_zero", "Type=\nData=\nLabelSize=0\nFormat=png\nResolution=900\nFontSize=E\n",
            with([](StoredSettings& s) {
                // An empty Type still falls back, but an empty Data stays empty and does not take
                // the missing-key value. LabelSize 0 is refused, while 900 dpi and font size E are
                // accepted.
                s.type = 'I';
                s.data.clear();
                s.labelSize = 9;
                s.formatIndex = 4;
                s.resolution = 900;
                s.fontSize = 'E';
            })},
        ReadCase {"lower_case_names", "type=H\nformat=jpg\n", with([](StoredSettings& s) {
                      // Key names match regardless of case, and jpg is format index 3.
                      s.type = 'H';
                      s.formatIndex = 3;
                  })},
        ReadCase {"svg", "Format=svg\n", with([](StoredSettings& s) { s.formatIndex = 5; })},
        ReadCase {"thermal_printer", "Resolution=203\nBarReduction=10\n", with([](StoredSettings& s) {
                      // 203 dpi is accepted, and 10 is the largest reduction that is kept.
                      s.resolution = 203;
                      s.barReduction = 10;
                  })},
        // More than the dialog offers, or less than none: no reduction.
        ReadCase {"reduction_too_large", "Resolution=2030\nBarReduction=11\n",
            with([](StoredSettings& s) { s.resolution = 300; })},
        ReadCase {"reduction_negative", "BarReduction=-1\n", with([](StoredSettings&) {})},
        ReadCase {"pdf", "Format=pdf\n", with([](StoredSettings& s) { s.formatIndex = 6; })},
        ReadCase {"eps", "Format=eps\n", with([](StoredSettings& s) { s.formatIndex = 7; })}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST_F(SettingsFileTest, WritesEachChoiceInItsOneFormInTheKeyOrder)
{
    // Before the write, the file already holds another section, a Format key with a value the
    // writer replaces, and HintsOff, which the writer leaves in place.
    IniFile ini(file("[TipoftheDay]\nEnabled=1\n[Settings]\nHintsOff=1\nFormat=tif\n"));
    StoredSettings settings;
    settings.corner = QPoint(12, 34);
    settings.type = 'H';
    settings.formatIndex = 8;  // any index past the last type is png
    settings.data = QStringLiteral("Café 12");
    settings.barReduction = 3;
    settings.exportFolder = QStringLiteral("/srv/Étiquettes");
    ASSERT_EQ(WriteStoredSettings(ini, settings), QString());
    // Format is rewritten in place as png. Every other key the writer owns is appended after the
    // existing keys in its fixed order, with the defaults for the fields left unset.
    EXPECT_EQ(contents(),
        "[TipoftheDay]\nEnabled=1\n[Settings]\nHintsOff=1\nFormat=png\n"
        "Left=12\nTop=34\nType=H\nBearer=0\nFontSize=C\nPointSize=24\nChecksum=0\nData=Café 12\n"
        "Resolution=600\nLabelSize=4\nLabelExplain=1\nLabelFill=0\nBarReduction=3\nExportFolder=/srv/Étiquettes\n");
    StoredSettings back = settings;
    // Index 8 is written as png, which reads back as index 4, so the round trip is compared with
    // that value.
    back.formatIndex = 4;
    EXPECT_EQ(ReadStoredSettings(IniFile(path)), back);
}

// Every type of the export dialog comes back as it was chosen.
TEST_F(SettingsFileTest, EveryExportTypeRoundTrips)
{
    // Indices 1 to 7 cover the export types that round-trip. Every iteration starts from a freshly
    // written file.
    for (int index = 1; index <= 7; ++index) {
        IniFile ini(file("[Settings]\nHintsOff=1\n"));
        StoredSettings settings;
        settings.formatIndex = index;
        ASSERT_EQ(WriteStoredSettings(ini, settings), QString());
        EXPECT_EQ(ReadStoredSettings(IniFile(ini.path())).formatIndex, index);
    }
}

TEST_F(SettingsFileTest, FirstRunAddsTheSectionAfterTheTips)
{
    IniFile ini(file("[TipoftheDay]\nEnabled=1\n[Tips]\n0=tip\n"));
    StoredSettings firstRun;
    firstRun.corner = QPoint(200, 150);
    // 2612 is the month stamp stored as InstDt. The first-run write adds Count=1 and the default
    // keys, and the new section goes after the existing tips.
    ASSERT_EQ(WriteFirstRunSettings(ini, firstRun, 2612), QString());
    EXPECT_EQ(contents(),
        "[TipoftheDay]\nEnabled=1\n[Tips]\n0=tip\n[Settings]\nCount=1\nLeft=200\nTop=150\nType=S\n"
        "Bearer=0\nFontSize=C\nPointSize=24\nChecksum=0\nData=1234567890\nResolution=600\n"
        "Format=gif\nLabelSize=4\nLabelExplain=1\nInstDt=2612\n");
}

TEST(MonthStamp, YearDigitsThenMonth)
{
    // The stamp is the year modulo 100, times 100, plus the month. For example, 2100 and December
    // give 0 * 100 + 12 = 12.
    EXPECT_EQ(MonthStamp(QDate(2012, 4, 30)), 1204);
    EXPECT_EQ(MonthStamp(QDate(2005, 1, 1)), 501);
    EXPECT_EQ(MonthStamp(QDate(2100, 12, 1)), 12);
}

struct PlanCase {
    const char* name;
    bool sectionFound;
    int count;
    int installMonth;
    int thisMonth;
    StartupPlan expected;
};

// Builds an expected plan for a start that is not the first; an empty optional leaves that field
// unset.
StartupPlan plan(bool note, std::optional<qint64> count, std::optional<int> installMonth, bool offer)
{
    StartupPlan p;
    p.clipboardNoteDue = note;
    p.count = count;
    p.installMonth = installMonth;
    p.updateOffer = offer;
    return p;
}

class StartupPlanTest : public testing::TestWithParam<PlanCase> { };

TEST_P(StartupPlanTest, DecidesWhatToWriteAndShow)
{
    const PlanCase& c = GetParam();
    EXPECT_EQ(PlanStartup(c.sectionFound, c.count, c.installMonth, c.thisMonth), c.expected);
}

StartupPlan firstRun()
{
    StartupPlan p;
    p.firstRun = true;
    return p;
}

// The counter rises by one each start in 64 bits, so 2147483647 becomes 2147483648 instead of
// wrapping. Here the note is armed when the new count is 2 or 11, and a count of 0 records this
// month as the install month. The update offer appears when thisMonth minus installMonth is over
// 100: 1305 − 1204 = 101 gives an offer, but 1304 − 1204 = 100 does not.
INSTANTIATE_TEST_SUITE_P(Cases, StartupPlanTest,
    testing::Values(PlanCase {"first_run", false, 10, 1001, 2612, firstRun()},
        PlanCase {"second_start_arms_the_note", true, 1, 2612, 2612, plan(true, 2, {}, false)},
        PlanCase {"third_start", true, 2, 2612, 2612, plan(false, 3, {}, false)},
        PlanCase {"eleventh_start_arms_the_note", true, 10, 2612, 2612, plan(true, 11, {}, false)},
        PlanCase {"count_zero_installs_again", true, 0, 1001, 2612, plan(false, 1, 2612, false)},
        PlanCase {"same_month_a_year_on", true, 5, 1204, 1304, plan(false, 6, {}, false)},
        PlanCase {"thirteen_months_on", true, 5, 1204, 1305, plan(false, 6, {}, true)},
        PlanCase {"install_month_missing", true, 5, 1001, 1111, plan(false, 6, {}, true)},
        PlanCase {"counter_at_its_end", true, 2147483647, 2612, 2612, plan(false, 2147483648LL, {}, false)}),
    [](const testing::TestParamInfo<PlanCase>& info) { return info.param.name; });

TEST_F(SettingsFileTest, PlanReadsTheSectionWithItsDefaults)
{
    // A section without Count reads as count 10, which makes this the eleventh start and arms the
    // note. A Settings header with no keys counts as no section, which gives a first run.
    EXPECT_EQ(PlanStartup(IniFile(file("[Settings]\nLeft=3\n")), 1001), plan(true, 11, {}, false));
    EXPECT_EQ(PlanStartup(IniFile(file("[Settings]\n[TipoftheDay]\nEnabled=1\n")), 1001), firstRun());
}

TEST(StartupPlan, OnlyTheOffersStopButtonMovesTheInstallMonth)
{
    // Only the stop answer records the current month; any other answer leaves no month to store.
    EXPECT_EQ(InstallMonthAfterOffer(true, 2612), 2612);
    EXPECT_EQ(InstallMonthAfterOffer(false, 2612), std::nullopt);
}

struct TipCase {
    const char* name;
    int tips;  // tips 0 to tips-1 in the file
    QByteArray day;  // the section TipoftheDay
    bool previous;  // a step back instead of forward
    const char* tip;
    const char* caption;
    int position;  // "Position" after the step
};

class TipStepTest : public SettingsFileTest, public testing::WithParamInterface<TipCase> { };

TEST_P(TipStepTest, StepsRoundTheTips)
{
    const TipCase& c = GetParam();
    // TipoftheDay gets the case's keys, followed by tips 0 to tips-1, each with text that names
    // its number.
    QByteArray bytes = "[TipoftheDay]\n" + c.day + "[Tips]\n";
    for (int n = 0; n < c.tips; ++n)
        bytes += QByteArray::number(n) + "=Tip text " + QByteArray::number(n) + "\n";
    IniFile ini(file(bytes));
    const TipStep step = c.previous ? StepToPreviousTip(ini) : StepToNextTip(ini);
    EXPECT_EQ(step.tip, QString::fromUtf8(c.tip));
    EXPECT_EQ(step.caption, QString::fromUtf8(c.caption));
    EXPECT_TRUE(step.error.isEmpty() && step.warning.isEmpty());
    // The step writes the new Position back to the file, and a fresh IniFile reads it.
    EXPECT_EQ(IniFile(path).readInteger(kTipOfTheDaySection, kTipPositionKey, -1), c.position);
}

// A forward step shows the tip at Position and stores Position+1. It goes to tip 0 when that tip
// is missing, even when Position exceeds Maximum while the tip exists. Captions count from 1 out
// of Maximum+1, and with Maximum absent the total reads 2. Going back from Position 1 with Maximum
// 24 shows tip 24 and stores 25.
INSTANTIATE_TEST_SUITE_P(Cases, TipStepTest,
    testing::Values(TipCase {"first", 25, "Position=0\nMaximum=24\n", false, "Tip text 0", "Tip 1 of 25", 1},
        TipCase {"next", 25, "Position=1\nMaximum=24\n", false, "Tip text 1", "Tip 2 of 25", 2},
        TipCase {"after_the_last_wraps", 25, "Position=25\nMaximum=24\n", false, "Tip text 0", "Tip 1 of 25", 1},
        TipCase {"previous_from_the_first", 25, "Position=1\nMaximum=24\n", true, "Tip text 24", "Tip 25 of 25", 25},
        TipCase {"previous_after_a_wrap", 25, "Position=0\nMaximum=24\n", true, "Tip text 23", "Tip 24 of 25", 24},
        TipCase {"previous_at_5", 25, "Position=4\nMaximum=24\n", true, "Tip text 2", "Tip 3 of 25", 3},
        TipCase {"gap_ends_the_cycle", 5, "Position=5\nMaximum=24\n", false, "Tip text 0", "Tip 1 of 25", 1},
        TipCase {"maximum_too_small", 10, "Position=6\nMaximum=4\n", false, "Tip text 6", "Tip 7 of 5", 7},
        TipCase {"maximum_absent", 3, "Position=2\n", false, "Tip text 2", "Tip 3 of 2", 3},
        TipCase {"maximum_absent_previous_from_first", 3, "Position=1\n", true, "Tip text 0", "Tip 1 of 2", 1},
        TipCase {"position_absent", 3, "Maximum=2\n", false, "Tip text 0", "Tip 1 of 3", 1},
        TipCase {"position_not_a_number", 3, "Position=abc\nMaximum=2\n", false, "Tip text 0", "Tip 1 of 3", 1}),
    [](const testing::TestParamInfo<TipCase>& info) { return info.param.name; });

TEST_F(SettingsFileTest, TipsThatCannotBeShownSayWhy)
{
    IniFile missing(path);
    // An absent file gives the missing-tips warning, and the step does not create the file.
    EXPECT_EQ(StepToNextTip(missing).warning, TipFileMissingText());
    EXPECT_FALSE(QFile::exists(path));

    IniFile headerOnly(file("[TipoftheDay]\n[Tips]\n0=tip\n"));  // a header with no keys is no section
    EXPECT_EQ(StepToPreviousTip(headerOnly).warning, TipFileMissingText());

    IniFile bad(file("[TipoftheDay]\nPosition=3\nMaximum=9\n[Tips]\n0=XXXX\n"));
    const TipStep step = StepToNextTip(bad);
    // A tip that reads XXXX marks the file as bad: the warning is set, the section still counts as
    // read, no caption is produced and Position is reset to 0.
    EXPECT_EQ(step.warning, TipFileBadText());
    EXPECT_TRUE(step.sectionRead && step.caption.isEmpty());
    EXPECT_EQ(IniFile(path).readInteger(kTipOfTheDaySection, kTipPositionKey, -1), 0);
}

TEST(TipStep, PreviousPositionInSixtyFourBits)
{
    // Works in 64 bits, so values at the int limits step past them without wrapping. For example,
    // 0 with maximum -2147483648 gives -2147483649, and -2147483648 with maximum 5 gives
    // -2147483650.
    EXPECT_EQ(PreviousTipPosition(1, 24), 24);
    EXPECT_EQ(PreviousTipPosition(0, 24), 23);
    EXPECT_EQ(PreviousTipPosition(-2147483648LL, 5), -2147483650LL);
    EXPECT_EQ(PreviousTipPosition(0, -2147483648LL), -2147483649LL);
}

}  // namespace
