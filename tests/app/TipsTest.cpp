/*
 * Runs the Tip of the Day dialog and its main-window controls against a settings file written into
 * a fresh temporary Documents folder, then checks the installed English and German tip files. Each
 * test gets a new FakeDesktop whose warnings it reads back, and a new Program whose Form1 and Tip
 * the form and tip pointers alias. writeTips builds the file, openTips drives the modal dialog
 * from a queued callback, and position reads back the Position key the dialog writes on each
 * showing.
 */
#include "FakeDesktop.h"
#include "ModalCloser.h"

#include "app/Program.h"
#include "app/Strivo.h"
#include "info/tips.h"
#include "settings/IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

// The Tip of the Day over a real settings file in a temporary Documents folder.
class TestTips : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stepsThroughTheTips_data();
    void stepsThroughTheTips();
    void missingFileWarnsAndKeepsTheDialog();
    void badFileWarns();
    void reopeningShowsTheNextTip();
    void tipsButtonAndCheckBox();
    void shippedTipsAreComplete();
    void germanTipsMatchTheEnglish();
    void shippedTipsFitTheirBox_data();
    void shippedTipsFitTheirBox();

private:
    // Tips "0" to count-1 and the TipoftheDay keys given.
    void writeTips(int count, const QByteArray& day, const QByteArray& extra = {})
    {
        // Writes "[TipoftheDay]", the day keys, "[Tips]", then the tips, and extra last so it
        // lands in the Tips section; writeTips(2, "Position=0\n") gives keys 0 and 1 holding "Tip
        // text 0" and "Tip text 1". The file is closed when it leaves scope, before the program
        // reads it.
        QDir().mkpath(dir->filePath("Strivo"));
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[TipoftheDay]\n" + day + "[Tips]\n");
        for (int i = 0; i < count; ++i)
            file.write(QByteArray::number(i) + "=Tip text " + QByteArray::number(i) + "\n");
        file.write(extra);
    }
    QString settingsPath() { return dir->filePath("Strivo/strivotips.ini"); }
    // -1 means the key is absent, since tests expect only 0 or more.
    int position() { return IniFile(settingsPath()).readInteger("TipoftheDay", "Position", -1); }
    // Opens the dialog, presses the buttons named, and leaves with Exit.
    void openTips(const QStringList& presses)
    {
        // exec blocks in its own event loop, so the presses are queued to run inside that loop;
        // clicked before exec, they would find the dialog not yet running.
        QTimer::singleShot(0, this, [this, presses] {
            for (const QString& press : presses)
                tip->findChild<QPushButton*>(press)->click();
            tip->ExitTips->click();
        });
        tip->exec();
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
    TForm1* form = nullptr;
    TTip* tip = nullptr;
};

void TestTips::init()
{
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<FakeDesktop>();
    desktop->documents = dir->path();
    program = std::make_unique<Program>(*desktop);
    form = &program->Form1;
    tip = &program->Tip;
}

void TestTips::cleanup()
{
    // Program goes first because it was built over the desktop and the folder below.
    program.reset();
    form = nullptr;
    desktop.reset();
    dir.reset();
}

// The buttons step through the file; the stepping's own cases are the
// settings library's.
void TestTips::stepsThroughTheTips_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("day");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("position");

    // Maximum=24 with 25 tips makes keys 0 to 24 the whole range.
    const QByteArray max24 = "Maximum=24\n";
    // The stored Position is one past the tip shown: showing tip 0 writes 1.
    QTest::addRow("opening shows tip 0") << 25 << "Position=0\n" + max24 << QStringList() << "Tip text 0"
                                         << "Tip 1 of 25" << 1;
    QTest::addRow("next") << 25 << "Position=0\n" + max24 << QStringList {"NextTip"} << "Tip text 1"
                          << "Tip 2 of 25" << 2;
    // Previous from tip 0 wraps to the last tip, 24, and stores 25.
    QTest::addRow("previous from the first")
        << 25 << "Position=0\n" + max24 << QStringList {"SpeedButton1"} << "Tip text 24"
        << "Tip 25 of 25" << 25;
}

void TestTips::stepsThroughTheTips()
{
    QFETCH(int, count);
    QFETCH(QByteArray, day);
    QFETCH(QStringList, presses);
    QFETCH(QString, shown);
    QFETCH(QString, counter);
    QFETCH(int, position);
    writeTips(count, day);
    openTips(presses);
    QCOMPARE(tip->Memo1->toPlainText(), shown);
    QCOMPARE(tip->TipLabel->text(), counter);
    QCOMPARE(this->position(), position);
    QVERIFY(desktop->warnings.isEmpty());
}

void TestTips::missingFileWarnsAndKeepsTheDialog()
{
    form->move(200, 150);
    // No settings file exists, so opening and each of the two presses warn once.
    openTips({"NextTip", "SpeedButton1"});
    const QString notFound = "The Tip-of-the-Day file could not be found! Please re-install this product.";
    QCOMPARE(desktop->warnings, QStringList({notFound, notFound, notFound}));  // once per command
    // Only the first warning's position is checked: 100 pixels right and down from the main
    // window.
    QCOMPARE(desktop->warningPositions.first(), form->pos() + QPoint(100, 100));
    QCOMPARE(tip->Memo1->toPlainText(), QStringLiteral("A helpfull hint goes here."));
    QVERIFY(tip->TipLabel->text().isEmpty());
    QVERIFY(!QFile::exists(settingsPath()));

    // A header with no keys is no section either.
    QDir().mkpath(dir->filePath("Strivo"));
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[TipoftheDay]\n[Tips]\n0=tip\n");
    file.close();
    // The TipoftheDay header has no keys, so opening warns as if the section were missing, making
    // four warnings in all.
    openTips({});
    QCOMPARE(desktop->warnings.size(), 4);
}

void TestTips::badFileWarns()
{
    // Maximum=9 but only key 0 exists, and Position=3 points past it; the dialog shows nothing and
    // resets Position to 0.
    writeTips(0, "Position=3\nMaximum=9\n", "0=XXXX\n");
    openTips({});
    QCOMPARE(desktop->warnings, QStringList {"The Tip-of-the-Day file is bad! Please re-install this product."});
    QVERIFY(tip->Memo1->toPlainText().isEmpty());
    QCOMPARE(position(), 0);
}

void TestTips::reopeningShowsTheNextTip()
{
    writeTips(25, "Position=0\nMaximum=24\n");
    form->move(120, 90);
    QPoint placed;
    // Captures by reference, which holds because exec returns only after this callback has clicked
    // Exit.
    QTimer::singleShot(0, this, [&] {
        placed = tip->pos();
        tip->ExitTips->click();
    });
    tip->exec();
    // The dialog opens 80 right and 100 down from the main window.
    QCOMPARE(placed, form->pos() + QPoint(80, 100));
    openTips({});
    QCOMPARE(tip->Memo1->toPlainText(), QStringLiteral("Tip text 1"));
    QCOMPARE(position(), 2);
}

void TestTips::tipsButtonAndCheckBox()
{
    writeTips(3, "Position=0\nMaximum=2\n");
    // ModalCloser records the object name of each modal dialog it sees, here only the tip dialog,
    // and lets the test continue.
    ModalCloser closer;
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));  // the first activation finds the data folder
    QVERIFY(form->dataFolderPresent());
    QCOMPARE(closer.seen, QStringList {"Tip"});  // the tip of the start-up
    // The start-up tip showed tip 0 and stored 1; the toolbar button then shows tip 1 and stores
    // 2.
    QCOMPARE(position(), 1);
    form->findChild<QPushButton*>("SpeedButton1")->click();
    QCOMPARE(closer.seen, QStringList({"Tip", "Tip"}));
    QCOMPARE(position(), 2);
    QTRY_COMPARE(QApplication::focusWidget(), form->findChild<QWidget*>("BarTextInput"));

    QCheckBox* enabled = form->findChild<QCheckBox*>("TipCheckBox");
    // Each click rewrites Enabled at once: first to 0, then back to 1.
    enabled->click();
    QCOMPARE(IniFile(settingsPath()).readString("TipoftheDay", "Enabled", "absent"), QStringLiteral("0"));
    enabled->click();
    QCOMPARE(IniFile(settingsPath()).readString("TipoftheDay", "Enabled", "absent"), QStringLiteral("1"));
}

// Without the data folder at start, the check box writes nothing.
void TestTips::shippedTipsAreComplete()
{
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QVERIFY(!form->dataFolderPresent());
    // The folder was missing when the window was first activated, so later writes are skipped even
    // once the file exists.
    writeTips(3, "Position=0\nMaximum=2\n");  // made after start: changes nothing
    form->findChild<QCheckBox*>("TipCheckBox")->click();
    QCOMPARE(IniFile(settingsPath()).readString("TipoftheDay", "Enabled", "absent"), QStringLiteral("absent"));

    // The installed file: keys 0..Maximum without gaps, none too long to read.
    const IniFile shipped(QStringLiteral(STRIVO_DATA_DIR "/strivotips.ini"));
    const int maximum = shipped.readInteger("TipoftheDay", "Maximum", -1);
    // The Settings section must be absent, so the shipped file carries no per-user state.
    QVERIFY(maximum >= 29);
    QCOMPARE(shipped.readInteger("TipoftheDay", "Position", -1), 0);
    QVERIFY(!shipped.sectionExists("Settings"));
    for (int i = 0; i <= maximum; ++i) {
        const QString text = shipped.readString("Tips", QString::number(i), "XXXX");
        QVERIFY2(text != "XXXX" && text.size() < IniFile::kMaxValueLength, qPrintable(QString::number(i)));
    }
    // Key counts equal maximum + 1 only with no key outside 0 to maximum; with 29 that is keys 0
    // to 29.
    QCOMPARE(shipped.keys("Tips").size(), maximum + 1);
}

// The German file tells the same tips under the same keys, every one of them
// translated, read back as the UTF-8 it is written in.
void TestTips::germanTipsMatchTheEnglish()
{
    const IniFile english(QStringLiteral(STRIVO_DATA_DIR "/strivotips.ini"));
    const IniFile german(QStringLiteral(STRIVO_DATA_DIR "/strivotips_de.ini"));
    QVERIFY(german.readError().isEmpty());
    QCOMPARE(german.encoding(), IniFile::Encoding::Utf8);
    QCOMPARE(german.keys("TipoftheDay"), english.keys("TipoftheDay"));
    for (const QString& key : english.keys("TipoftheDay"))
        QCOMPARE(german.readString("TipoftheDay", key, {}), english.readString("TipoftheDay", key, {}));
    QCOMPARE(german.keys("Tips"), english.keys("Tips"));
    QVERIFY(!german.sectionExists("Settings"));
    for (const QString& key : english.keys("Tips")) {
        const QString text = german.readString("Tips", key, {});
        QVERIFY2(!text.isEmpty() && text != english.readString("Tips", key, {}), qPrintable(key));
    }
    // This tip holds typographic quotes and an umlaut, which read back whole only when decoded as
    // UTF-8.
    QVERIFY(german.readString("Tips", "2", {}).contains(QStringLiteral("„Optionale Prüfziffer?“")));
}

void TestTips::shippedTipsFitTheirBox_data()
{
    QTest::addColumn<QString>("file");
    QTest::addRow("English") << "strivotips.ini";
    QTest::addRow("German") << "strivotips_de.ini";
}

// The tip's box has no scroll bars: a tip longer than it would be cut off.
void TestTips::shippedTipsFitTheirBox()
{
    QFETCH(QString, file);
    const IniFile shipped(QStringLiteral(STRIVO_DATA_DIR "/") + file);
    QVERIFY(!shipped.keys("Tips").isEmpty());
    tip->show();
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    // Usable height is the viewport less the document margin above and below; a 120-pixel viewport
    // with a 4-pixel margin leaves 112.
    const int room = tip->Memo1->viewport()->height() - 2 * int(tip->Memo1->document()->documentMargin());
    const int lineHeight = QFontMetrics(tip->Memo1->font()).lineSpacing();
    QStringList tooLong;
    for (const QString& key : shipped.keys("Tips")) {
        tip->Memo1->setPlainText(shipped.readString("Tips", key, {}));
        // Lets the memo lay out the new text before its lines are counted.
        QCoreApplication::processEvents();
        const int lines = tip->Memo1->document()->firstBlock().layout()->lineCount();
        // With 16-pixel lines and 112 pixels of room, seven lines fit and an eighth fails.
        if (lines * lineHeight > room)
            tooLong << QStringLiteral("tip %1: %2 lines").arg(key).arg(lines);
    }
    // Every overlong tip is gathered first so one run names them all.
    QVERIFY2(tooLong.isEmpty(), qPrintable(tooLong.join(QStringLiteral(", "))));
    tip->hide();
}

QTEST_MAIN(TestTips)
#include "TipsTest.moc"
