/*
 * Runs the program's start-up and close over settings files written into a temporary Documents
 * folder, then checks what the windows show and what is written back. Each test writes a file with
 * writeFile and calls start from ProgramRun to build the program over the fake desktop. It then
 * reads widget states, the desktop's warnings and opened URLs, and the dialog names in
 * closer->seen. stop closes the program so that setting() can read its save back. init fixes the
 * desktop's date so the stamps written are predictable, and several tests start again to see saved
 * values restored.
 */
#include "FakeDesktop.h"
#include "ProgramRun.h"

#include "app/Program.h"
#include "app/Startup.h"
#include "settings/IniFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <memory>

namespace {

// Two tips with the position at the first; a start that shows the tip dialog is expected to
// advance Position.
const char* const kTipsOnly = "[TipoftheDay]\nPosition=0\nMaximum=1\n[Tips]\n0=first\n1=second\n";
// The same tips with Enabled=0, so no tip dialog appears and a test sees only the dialog it is
// about.
const char* const kTipsOff = "[TipoftheDay]\nEnabled=0\nPosition=0\nMaximum=1\n[Tips]\n0=first\n1=second\n";
// The warning given when the settings file holds no tips.
const QString kTipFileMissing = "The Tip-of-the-Day file could not be found! Please re-install this product.";

}  // namespace

// The start-up sequence and the save at close, over real settings files.
class TestStartup : public QObject, ProgramRun {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunWritesTheSettings();
    void firstRunWithoutFile();
    void countArmsTheClipboardNote_data();
    void countArmsTheClipboardNote();
    void countZeroStartsAgain();
    void updateOfferAfterTwelveMonths_data();
    void updateOfferAfterTwelveMonths();
    void offerButtons_data();
    void offerButtons();
    void settingsFillTheWindows_data();
    void settingsFillTheWindows();
    void hintsOff_data();
    void hintsOff();
    void missingDataFolder();
    void closeSavesEverythingAndNextRunRestoresIt();
    void printerDotsSurviveARestart();
    void longInputComesBackCut();
    void settingsInTheFilesOwnEncoding_data();
    void settingsInTheFilesOwnEncoding();

private:
    void writeFile(const QByteArray& bytes)
    {
        // Creates the data folder first, so the file can be written when the test starts from an
        // empty temporary folder.
        QDir().mkpath(dir->filePath("Strivo"));
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString settingsPath() { return dir->filePath("Strivo/strivotips.ini"); }
    // The "absent" default tells a missing key apart from a key stored empty.
    QString setting(const char* key) { return IniFile(settingsPath()).readString("Settings", key, "absent"); }
    template <typename T>
    T* main(const char* name)
    {
        // Searches all descendants of the main window by object name.
        return program->Form1.findChild<T*>(name);
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
};

void TestStartup::init()
{
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<FakeDesktop>();
    desktop->documents = dir->path();
    // With this fixed date, a start writes the InstDt stamp 2612, its year's last two digits and
    // then its month.
    desktop->date = QDate(2026, 12, 16);
}

void TestStartup::cleanup()
{
    // The closer and the program go before the desktop they were built over.
    closer.reset();
    program.reset();
    desktop.reset();
    dir.reset();
}

void TestStartup::firstRunWritesTheSettings()
{
    writeFile(kTipsOnly);
    start(*desktop);
    QByteArray expected = kTipsOnly;
    const QPoint corner = program->Form1.geometry().topLeft();  // the client area's
    // Keys are expected in exactly this order after the existing sections, with the designed
    // defaults and the stamp of the fixed date.
    expected += QStringLiteral("[Settings]\nCount=1\nLeft=%1\nTop=%2\nType=S\nBearer=0\nFontSize=C\nPointSize=24\n"
                               "Checksum=0\nData=1234567890\nResolution=600\nFormat=gif\nLabelSize=4\n"
                               "LabelExplain=1\nInstDt=2612\n")
                    .arg(corner.x())
                    .arg(corner.y())
                    .toUtf8();
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Showing the tip advanced Position from 0 to 1 in the same file.
    QCOMPARE(file.readAll(), expected.replace("Position=0", "Position=1"));  // the tip moved it on
    QCOMPARE(closer->seen, QStringList {"Tip"});
    QVERIFY(!program->Form1.clipboardWarningDue());
    QVERIFY(main<QRadioButton>("HumanButton")->isChecked());  // the designed defaults stay
    QVERIFY(main<QRadioButton>("SizeD")->isChecked());
    QCOMPARE(main<QComboBox>("PointSize")->currentText(), QStringLiteral("24"));
    QCOMPARE(program->Form2.CurVersion->text(), QStringLiteral("V6.0"));
    QVERIFY(desktop->warnings.isEmpty());
}

void TestStartup::firstRunWithoutFile()
{
    QDir().mkpath(dir->filePath("Strivo"));
    start(*desktop);
    QCOMPARE(setting("Count"), QStringLiteral("1"));
    // Even without a file, the whole Settings section of 14 keys is written on the first start.
    QCOMPARE(IniFile(settingsPath()).keys("Settings").size(), 14);
    QCOMPARE(desktop->warnings, QStringList {kTipFileMissing});
    // With no tips there is no tip dialog to record.
    QVERIFY(closer->seen.isEmpty());
}

void TestStartup::countArmsTheClipboardNote_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<bool>("armed");
    QTest::addColumn<QString>("next");
    // In these rows the note is armed at counts 1 and 10 but not at 2. A missing or non-numeric
    // count behaves like 10 and is stored as 11.
    QTest::addRow("second start") << QByteArray("Count=1\n") << true << "2";
    QTest::addRow("third start") << QByteArray("Count=2\n") << false << "3";
    QTest::addRow("eleventh start") << QByteArray("Count=10\n") << true << "11";
    QTest::addRow("no count") << QByteArray() << true << "11";
    QTest::addRow("count not a number") << QByteArray("Count=many\n") << true << "11";
}

void TestStartup::countArmsTheClipboardNote()
{
    QFETCH(QByteArray, count);
    QFETCH(bool, armed);
    QFETCH(QString, next);
    // A stamp one month before the fixed date keeps the update offer away, and the stamp must stay
    // unchanged.
    writeFile(QByteArray(kTipsOnly) + "[Settings]\nInstDt=2611\n" + count);
    start(*desktop);
    QCOMPARE(program->Form1.clipboardWarningDue(), armed);
    QCOMPARE(setting("Count"), next);
    QCOMPARE(setting("InstDt"), QStringLiteral("2611"));
}

void TestStartup::countZeroStartsAgain()
{
    // Count=0 is treated as a first run: the count becomes 1 and InstDt is replaced by the current
    // stamp.
    writeFile(QByteArray(kTipsOnly) + "[Settings]\nCount=0\nInstDt=1001\n");
    start(*desktop);
    QCOMPARE(setting("Count"), QStringLiteral("1"));
    QCOMPARE(setting("InstDt"), QStringLiteral("2612"));
    QCOMPARE(closer->seen, QStringList {"Tip"});  // not the offer, although 1001 is long ago
}

void TestStartup::updateOfferAfterTwelveMonths_data()
{
    QTest::addColumn<QByteArray>("instDt");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("shown");
    // From stamp 1204, a today twelve months later still shows the tip, and thirteen months later
    // shows the update offer Form4. Without a stamp the outcome still depends on today, as the
    // last two rows show.
    QTest::addRow("twelve months") << QByteArray("InstDt=1204\n") << QDate(2013, 4, 1) << "Tip";
    QTest::addRow("thirteen months") << QByteArray("InstDt=1204\n") << QDate(2013, 5, 1) << "Form4";
    QTest::addRow("no stamp") << QByteArray() << QDate(2011, 11, 1) << "Form4";
    QTest::addRow("no stamp, twelve months") << QByteArray() << QDate(2011, 1, 1) << "Tip";
}

void TestStartup::updateOfferAfterTwelveMonths()
{
    QFETCH(QByteArray, instDt);
    QFETCH(QDate, today);
    QFETCH(QString, shown);
    desktop->date = today;
    writeFile(QByteArray(kTipsOnly) + "[Settings]\nCount=5\n" + instDt);
    start(*desktop);
    QCOMPARE(closer->seen, QStringList {shown});
}

void TestStartup::offerButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("instDt");
    QTest::addColumn<int>("urls");
    // Stop rewrites InstDt to the current stamp and Yes opens one URL while keeping the old stamp;
    // No and closing the box change nothing.
    QTest::addRow("stop") << "StopUpdateCheck"
                          << "2612" << 0;
    QTest::addRow("yes") << "CheckUpdate"
                         << "1204" << 1;
    QTest::addRow("no") << "NoUpdate"
                        << "1204" << 0;
    QTest::addRow("close box") << ""
                               << "1204" << 0;
}

void TestStartup::offerButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, instDt);
    QFETCH(int, urls);
    // Tips are disabled, so the update offer is the only dialog at start.
    writeFile(QByteArray(kTipsOff) + "[Settings]\nCount=5\nInstDt=1204\n");
    // The callback gets the open dialog and presses the named button; with an empty name the
    // dialog is left to be closed without a choice.
    start(*desktop, [&](QDialog* dialog) {
        if (!button.isEmpty())
            dialog->findChild<QPushButton*>(button)->click();
    });
    QCOMPARE(closer->seen, QStringList {"Form4"});
    QCOMPARE(setting("InstDt"), instDt);
    QCOMPARE(desktop->openedUrls.size(), urls);
    // The request flag is not left set once start-up has finished.
    QVERIFY(!program->Form4.StopUpdateRequested);
    QVERIFY(!main<QCheckBox>("TipCheckBox")->isChecked());  // the stored "Enabled", and no tip
    stop();
    // After Stop the next start shows the tip again; otherwise the offer.
    start(*desktop);
    // filter(".") drops the empty string, so after Stop no dialog is expected and otherwise only
    // {"Form4"}.
    QCOMPARE(
        closer->seen, QStringList {button == "StopUpdateCheck" ? QString() : "Form4"}.filter(QRegularExpression(".")));
}

void TestStartup::settingsFillTheWindows_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("bearer");
    QTest::addColumn<QString>("height");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("labelSize");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QString>("data");
    // Left=0x20 is read as hexadecimal 32. bmp maps to filter index 1 and jpg to 3, and a
    // LabelSize of 0 comes back as 9.
    QTest::addRow("itf14 without box") << QByteArray(
        "Type=I\nBearer=0\nFontSize=B\nResolution=1200\nFormat=bmp\nLabelSize=3\nLeft=0x20\nTop=40\nData=55\n")
                                       << "ITF14" << false << "SizeB" << 1200 << 1 << 3 << QPoint(32, 40) << "55";
    QTest::addRow("human bearer") << QByteArray(
        "Type=H\nBearer=1\nFontSize=E\nResolution=900\nFormat=jpg\nLabelSize=0\nData=\n")
                                  << "HumanButton" << true << "SizeE" << 900 << 3 << 9 << QPoint(0, 0) << "";
}

void TestStartup::settingsFillTheWindows()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, kind);
    QFETCH(bool, bearer);
    QFETCH(QString, height);
    QFETCH(int, resolution);
    QFETCH(int, filter);
    QFETCH(int, labelSize);
    QFETCH(QPoint, corner);
    QFETCH(QString, data);
    // The current stamp keeps the update offer out of these starts.
    writeFile(QByteArray(kTipsOnly) + "[Settings]\nCount=3\nInstDt=2612\n" + settings);
    start(*desktop);
    QVERIFY(main<QRadioButton>(kind.toLatin1())->isChecked());
    QCOMPARE(main<QCheckBox>("BearerBox")->isChecked(), bearer);
    QVERIFY(main<QRadioButton>(height.toLatin1())->isChecked());
    QCOMPARE(program->Convert2.resolution(), resolution);
    QCOMPARE(program->Convert2.filterIndex(), filter);
    QCOMPARE(program->Form3.labelSize(), labelSize);
    // The client area at 0,0 would hide the title bar: the frame goes there.
    QCOMPARE(corner.isNull() ? program->Form1.frameGeometry().topLeft() : program->Form1.geometry().topLeft(), corner);
    QCOMPARE(main<QLineEdit>("BarTextInput")->text(), data);
    stop();
    // Written back in the stored forms.
    QCOMPARE(setting("Format"),
        filter == 4       ? QStringLiteral("png")
            : filter == 1 ? QStringLiteral("bmp")
            : filter == 2 ? QStringLiteral("gif")
                          : QStringLiteral("jpg"));
    QCOMPARE(setting("LabelSize"), QString::number(labelSize));
    QCOMPARE(setting("Type"), kind == "ITF14" ? QStringLiteral("I") : QStringLiteral("H"));
}

void TestStartup::hintsOff_data()
{
    QTest::addColumn<QByteArray>("hintsOff");
    QTest::addRow("off") << QByteArray("1");
    QTest::addRow("on") << QByteArray("0");
}

// The same hover shows a tooltip with hints on, so no tooltip with them off
// means they were turned off.
void TestStartup::hintsOff()
{
    QFETCH(QByteArray, hintsOff);
    writeFile(QByteArray(kTipsOff) + "[Settings]\nCount=3\nInstDt=2612\nHintsOff=" + hintsOff + "\n");
    start(*desktop);
    QWidget* make = main<QWidget>("MakeBarCodeClick");
    // A ToolTip help event at a point inside the button, in both local and global coordinates, as
    // a real hover would send it.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), make->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(make, &help);
    QCOMPARE(QToolTip::isVisible(), hintsOff == "0");
    // Hidden so that the tooltip does not stay visible into the next test.
    QToolTip::hideText();
    stop();
    // The stored HintsOff value is written back unchanged.
    QCOMPARE(setting("HintsOff"), QString::fromLatin1(hintsOff));
}

void TestStartup::missingDataFolder()
{
    // No data folder is made before this start, so both warnings come in this order.
    start(*desktop);
    QCOMPARE(desktop->warnings,
        QStringList(
            {QStringLiteral("The folder %1/Strivo/ is missing, please re-install this product.").arg(dir->path()),
                kTipFileMissing}));
    // The first warning box sits 100 pixels right and down from the main window's position.
    QCOMPARE(desktop->warningPositions.first(), program->Form1.pos() + QPoint(100, 100));
    QDir().mkpath(dir->filePath("Strivo"));  // made later in the run: changes nothing
    // A change that a normal close would save.
    main<QCheckBox>("TipCheckBox")->click();
    stop();
    // The folder missing at start keeps the close from writing any settings file.
    QVERIFY(!QFile::exists(settingsPath()));
}

void TestStartup::closeSavesEverythingAndNextRunRestoresIt()
{
    writeFile(QByteArray(kTipsOff) + "[Settings]\nCount=3\nInstDt=2612\n");
    start(*desktop);
    main<QRadioButton>("StandardButton")->setChecked(true);
    main<QCheckBox>("BearerBox")->setChecked(true);
    main<QRadioButton>("SizeE")->setChecked(true);
    main<QComboBox>("PointSize")->setEditText("36");
    main<QCheckBox>("CheckBox1")->setChecked(true);
    // Leading and trailing spaces and the quotes must survive the round trip unchanged.
    main<QLineEdit>("BarTextInput")->setText(" 12-34 \"x\" ");
    program->Convert2.setResolution(900);
    program->Convert2.setFilterIndex(3);
    program->Form3.setLabelSize(7);
    program->Form3.ExplainPaste->setChecked(false);
    program->Form1.setGeometry(QRect(QPoint(123, 77), program->Form1.size()));
    stop();
    // Count rose from 3 to 4, and filter index 3 is stored as jpg.
    for (const auto& [key, value] : {std::pair {"Type", "S"}, {"Bearer", "1"}, {"FontSize", "E"}, {"PointSize", "36"},
             {"Checksum", "1"}, {"Resolution", "900"}, {"Format", "jpg"}, {"LabelSize", "7"}, {"LabelExplain", "0"},
             {"Left", "123"}, {"Top", "77"}, {"Count", "4"}})
        QCOMPARE(setting(key), QString::fromLatin1(value));
    QCOMPARE(IniFile(settingsPath()).readString("TipoftheDay", "Enabled", "absent"), QStringLiteral("0"));

    start(*desktop);
    QVERIFY(main<QRadioButton>("StandardButton")->isChecked());
    QVERIFY(main<QCheckBox>("BearerBox")->isChecked());
    QVERIFY(main<QRadioButton>("SizeE")->isChecked());
    QCOMPARE(main<QComboBox>("PointSize")->currentText(), QStringLiteral("36"));
    QVERIFY(main<QCheckBox>("CheckBox1")->isChecked());
    QCOMPARE(main<QLineEdit>("BarTextInput")->text(), QStringLiteral(" 12-34 \"x\" "));
    QCOMPARE(program->Convert2.resolution(), 900);
    QCOMPARE(program->Convert2.filterIndex(), 3);
    QCOMPARE(program->Form3.labelSize(), 7);
    QVERIFY(!program->Form3.ExplainPaste->isChecked());
    QCOMPARE(program->Form1.geometry().topLeft(), QPoint(123, 77));
    // The tip box follows the stored Enabled=0, and no dialog is shown.
    QVERIFY(!main<QCheckBox>("TipCheckBox")->isChecked());
    QVERIFY(closer->seen.isEmpty());
}

// The export dialog's 203 dpi and bar width reduction, chosen in one run,
// are the choices of the next.
void TestStartup::printerDotsSurviveARestart()
{
    writeFile(QByteArray(kTipsOff) + "[Settings]\nCount=3\nInstDt=2612\n");
    start(*desktop);
    auto* dots203 = program->Convert2.findChild<QRadioButton*>("RB203");
    auto* reduction = program->Convert2.findChild<QSpinBox*>("BarReduction");
    QVERIFY(dots203 && reduction);
    dots203->setChecked(true);
    reduction->setValue(4);
    stop();
    // The 203 choice is stored as Resolution, and the reduction under its own key.
    QCOMPARE(setting("Resolution"), QStringLiteral("203"));
    QCOMPARE(setting("BarReduction"), QStringLiteral("4"));

    start(*desktop);
    QVERIFY(program->Convert2.findChild<QRadioButton*>("RB203")->isChecked());
    QCOMPARE(program->Convert2.resolution(), 203);
    QCOMPARE(program->Convert2.findChild<QSpinBox*>("BarReduction")->value(), 4);
}

// The input is saved whole, but a value is read back only up to the
// settings file's limit: a longer input returns cut after one start and close.
void TestStartup::longInputComesBackCut()
{
    writeFile(QByteArray(kTipsOff) + "[Settings]\nCount=3\nInstDt=2612\n");
    QString typed;
    // 3000 digits cycling through 0 to 9, so the place of any cut is visible in the text.
    for (int i = 0; i < 3000; ++i)
        typed += QChar(u'0' + i % 10);
    start(*desktop);
    main<QLineEdit>("BarTextInput")->setText(typed);
    stop();
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds the whole input on one line.
    QVERIFY(file.readAll().contains("\nData=" + typed.toLatin1() + '\n'));
    file.close();

    start(*desktop);
    // Reading back stops at 2047 characters.
    QCOMPARE(main<QLineEdit>("BarTextInput")->text(), typed.left(2047));
    stop();
    start(*desktop);
    // A second round trip keeps the value at 2047 characters; it does not shrink further.
    QCOMPARE(main<QLineEdit>("BarTextInput")->text(), typed.left(2047));
}

// A file from a Windows program is read as settings, not taken for a first
// run, and is written back in its own encoding.
void TestStartup::settingsInTheFilesOwnEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");  // QStringConverter's name of the encoding
    const QString text =
        QStringLiteral("[TipoftheDay]\r\nEnabled=0\r\n[Settings]\r\nCount=3\r\nInstDt=2612\r\nData=Caf\u00e9 1\r\n");
    const auto encode = [&](QStringConverter::Encoding encoding) {
        // WriteBom puts the byte-order mark in front, so the encoding can be told from the file's
        // first bytes.
        return QByteArray(QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text));
    };
    QTest::addRow("utf-16le") << encode(QStringConverter::Utf16LE) << "UTF-16LE";
    QTest::addRow("utf-16be") << encode(QStringConverter::Utf16BE) << "UTF-16BE";
    // These letters have the same byte in Latin-1 as in windows-1252, so toLatin1 gives the
    // windows-1252 file.
    QTest::addRow("windows-1252") << text.toLatin1() << "windows-1252";
}

void TestStartup::settingsInTheFilesOwnEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    writeFile(bytes);
    start(*desktop);
    QCOMPARE(main<QLineEdit>("BarTextInput")->text(), QStringLiteral("Caf\u00e9 1"));
    main<QLineEdit>("BarTextInput")->setText(QStringLiteral("\u00e0 la 2"));
    stop();
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray after = file.readAll();
    // windows-1252 is decoded with fromLatin1, which agrees with it for the letters used here.
    const auto encoding = name == u"windows-1252" ? std::optional<QStringConverter::Encoding>()
                                                  : QStringConverter::encodingForName(name.toLatin1());
    // Decoded whole in the expected encoding, with no stray bytes of another.
    const QString text = encoding ? QStringDecoder(*encoding).decode(after) : QString::fromLatin1(after);
    QVERIFY2(text.contains(QStringLiteral("\r\nCount=4\r\n")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("\r\nData=\u00e0 la 2\r\n")), qPrintable(text));
    QVERIFY(!text.contains(QChar::ReplacementCharacter));
    // The first two bytes are the byte-order mark for UTF-16 and "[T" otherwise, so a mark may be
    // neither lost nor added.
    QCOMPARE(after.left(2), bytes.left(2));  // the byte-order mark, or the first letters
}

QTEST_MAIN(TestStartup)
#include "StartupTest.moc"
