/*
 * Checks that the windows, the hints, the preview's messages, Qt's standard buttons, the
 * refused-write errors and the strivo-setup console program all speak the language the locale
 * selects. initTestCase reads the expected language from STRIVO_LANGUAGE and installs the
 * translations once, before init builds a fresh FakeDesktop and Program for each test. The
 * data-driven tests carry both the English and the German text, and each slot compares against the
 * one german() picks. The setup tests run the real strivo-setup binary through runSetup with a
 * temporary HOME, then check its exit code and output lines, or the files it leaves under
 * Documents/Strivo.
 */
#include "FakeDesktop.h"
#include "ModalCloser.h"
#include "NoFileOverrides.h"
#include "app/Program.h"
#include "app/Translations.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/SamplePage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <memory>

namespace {

// strivo-setup as a user runs it: its home is home, its locale the one CTest
// gives this test.
struct SetupRun {
    // Stays -1 when the child times out or crashes, so any comparison with 0 or 1 fails.
    int exitCode = -1;
    // Standard output and standard error, each split into its non-empty lines.
    QStringList out;
    QStringList err;
};

SetupRun runSetup(const QString& home)
{
    QProcess process;
    // Starts from the test's own environment, so the LANG that CTest set reaches the child
    // unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // The child reads .config/user-dirs.dirs from the temporary home, which lets setupMessages
    // give it an unusable Documents folder.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    process.setProcessEnvironment(environment);
    // Root's overrides of file permissions are out of the program's reach,
    // so that a read-only folder refuses it as it refuses a user.
    process.setChildProcessModifier([] {
        // Runs in the child between fork and exec. Dropping these from the bounding set keeps root
        // from regaining them at exec. The prctl result is ignored, so callers that depend on the
        // drop check canDropFileOverrides first.
        for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    });
    // STRIVO_SETUP must expand to a string literal, because QStringLiteral accepts nothing else.
    process.start(QStringLiteral(STRIVO_SETUP), QStringList());
    SetupRun run;
    // Waits up to 60000 ms. On timeout or a crash, the run comes back with exit code -1 and both
    // line lists empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // SkipEmptyParts drops the empty piece that a final newline would leave.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    return run;
}

// Returns an empty array when the file cannot be opened, so callers check !isEmpty() before
// comparing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether a child can be kept from root's overrides: a user's never had them.
bool canDropFileOverrides()
{
    // A process that is not root has no overrides to drop, so the child runs without them anyway.
    if (geteuid() != 0)
        return true;
    // Version 3 of the capability interface uses two 32-bit data words; pid 0 in the header means
    // the calling thread.
    __user_cap_header_struct header {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] {};
    // CAP_SETPCAP is the capability PR_CAPBSET_DROP needs in runSetup's child. Its number is below
    // 32, so it lies in the first data word.
    return syscall(SYS_capget, &header, data) == 0 && (data[0].effective & (1u << CAP_SETPCAP)) != 0;
}

}  // namespace

// The windows in the language of the user's locale: German under
// LANG=de_DE.UTF-8, the program's English under LANG=C. CTest runs this
// program once in each, STRIVO_LANGUAGE naming the one expected.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captions_data();
    void captions();
    void hints_data();
    void hints();
    void messagesInThePreview();
    void qtsOwnButtons();
    void acceleratorsAreUniqueInEachWindow_data();
    void acceleratorsAreUniqueInEachWindow();
    void samplePageStaysEnglish();
    void writeErrors_data();
    void writeErrors();
    void setupMessages_data();
    void setupMessages();
    void setupInstallsTheTipsInTheLanguage();
    void setupKeepsTheUsersTips_data();
    void setupKeepsTheUsersTips();

private:
    // Returns Form1 or one of its direct children by object name, or null when there is none;
    // callers QVERIFY the result.
    QWidget* window(const QString& name)
    {
        if (name == QLatin1String("Form1"))
            return &program->Form1;
        return program->Form1.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    bool german() const { return m_german; }

    // Set once in initTestCase and only read after that.
    bool m_german = false;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
};

void TestLanguage::initTestCase()
{
    const QByteArray expected = qgetenv("STRIVO_LANGUAGE");
    // Any other value fails initTestCase, and with it every test in the run.
    QVERIFY2(expected == "de" || expected == "en", "STRIVO_LANGUAGE must say de or en");
    m_german = expected == "de";
    // Must run before init builds the first Program, so every window is built translated.
    InstallTranslations(*QCoreApplication::instance());  // as the program entry does
    loadBarcodeFontsWhenUsed();
}

void TestLanguage::init()
{
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
}

void TestLanguage::cleanup()
{
    program.reset();
    desktop.reset();
}

void TestLanguage::captions_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // empty: the window's title
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("deutsch");
    QTest::addRow("main window") << "Form1"
                                 << ""
                                 << "Make a Strivo"
                                 << "Strivo-Strichcode erstellen";
    QTest::addRow("make") << "Form1"
                          << "MakeBarCodeClick"
                          << "&Make"
                          << "&Erstellen";
    QTest::addRow("copy") << "Form1"
                          << "CopyClipBoard"
                          << "&Copy"
                          << "&Kopieren";
    QTest::addRow("bearer bars") << "Form1"
                                 << "BearerBox"
                                 << "Bearer bars"
                                 << "Schutzbalken";
    QTest::addRow("input label") << "Form1"
                                 << "StaticText4"
                                 << "Enter the number to encode in strivo:"
                                 << "Nummer für den Strivo-Strichcode eingeben:";
    QTest::addRow("tip") << "Tip"
                         << ""
                         << "Tip of the Day"
                         << "Tipp des Tages";
    QTest::addRow("about") << "Form2"
                           << "BitBtn2"
                           << "Manual"
                           << "Handbuch";
    QTest::addRow("about, vendor's telephone") << "Form2"
                                               << "StaticText4"
                                               << "Telephone +1 555 0100"
                                               << "Telefon +1 555 0100";
    QTest::addRow("labels") << "Form3"
                            << "PrintLabels"
                            << "&Print Labels"
                            << "Etiketten &drucken";
    // Label sizes in inches: in German with the decimal comma and the unit.
    QTest::addRow("label size") << "Form3"
                                << "L1"
                                << "1.75 x 0.50"
                                << "1,75 x 0,50 in";
    QTest::addRow("label size, three decimals") << "Form3"
                                                << "L3"
                                                << "2.625 x 1.00"
                                                << "2,625 x 1,00 in";
    QTest::addRow("label size, rounded") << "Form3"
                                         << "L5"
                                         << "4.00 x 1.33"
                                         << "4,00 x 1,33 in";
    QTest::addRow("export") << "Convert2"
                            << "MakeGraphic"
                            << "&Save As"
                            << "Speichern &unter";
    QTest::addRow("update offer") << "Form4"
                                  << "StopUpdateCheck"
                                  << "&Stop Showing This Message"
                                  << "Diese Meldung nicht mehr an&zeigen";
    QTest::addRow("clipboard note") << "WarningBox"
                                    << "NoWarningBox"
                                    << "Don't show this warning box again"
                                    << "Diesen Hinweis nicht mehr anzeigen";
}

void TestLanguage::captions()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, deutsch);
    QWidget* top = this->window(window);
    QVERIFY(top);
    // An empty control compares the window's title. A named control compares a button's or a
    // label's text; any other widget type keeps the title, and the comparison fails.
    QString shown = top->windowTitle();
    if (!control.isEmpty()) {
        QWidget* widget = top->findChild<QWidget*>(control);
        QVERIFY(widget);
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(widget))
            shown = label->text();
    }
    QCOMPARE(shown, german() ? deutsch : english);
}

// The main window's hints, which a caption alone would leave unclear.
void TestLanguage::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("deutsch");
    QTest::addRow("width, its box") << "PointSize"
                                    << "The point size of the bar code font: a larger size makes a wider bar code"
                                    << "Die Schriftgröße der Strichcode-Schrift in Punkt: Eine größere Schrift "
                                       "ergibt einen breiteren Strichcode";
    QTest::addRow("width, its group") << "GroupBox3"
                                      << "Point size of the font copied to the clip board"
                                      << "Schriftgröße in Punkt für das Kopieren in die Zwischenablage";
}

void TestLanguage::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, english);
    QFETCH(QString, deutsch);
    QWidget* widget = program->Form1.findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->toolTip(), german() ? deutsch : english);
}

void TestLanguage::messagesInThePreview()
{
    TForm1& form = program->Form1;
    form.BarTextInput->setText(QStringLiteral("abc"));
    // "abc" leaves no data to encode, so the preview shows an error message in place of a bar
    // code.
    form.MakeBarCodeClick->click();
    QCOMPARE(form.BarCodeOut->toPlainText(),
        german() ? QStringLiteral("Fehler: keine Daten für einen Strichcode")
                 : QStringLiteral("Error, no data to bar code"));
    // Copying after a failed Make replaces the error with the request to click Make first.
    form.CopyClipBoard->click();
    QCOMPARE(form.BarCodeOut->toPlainText(),
        german() ? QStringLiteral("Bitte klicken Sie vor dem Kopieren in die Zwischenablage auf „Erstellen“")
                 : QStringLiteral("Please click \"Make\" before copying to clip board"));
}

// Qt's standard buttons and dialogs follow the windows' language.
void TestLanguage::qtsOwnButtons()
{
    // The German text appears only if the program's translation setup also loaded Qt's own
    // translations.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    // The ampersand is removed because each language places its accelerator on a different letter.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
        german() ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

void TestLanguage::acceleratorsAreUniqueInEachWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name : {"Form1", "WarningBox", "Tip", "Form2", "Form3", "Convert2", "Form4"})
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

void TestLanguage::acceleratorsAreUniqueInEachWindow()
{
    QFETCH(QString, window);
    QMap<QChar, QString> taken;
    QWidget* top = this->window(window);
    // findChildren searches the whole tree, so it also returns the buttons of dialogs parented to
    // Form1; the next check skips them.
    for (QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
        if (button->window() != top)
            continue;  // a dialog of the main window
        const QString text = button->text();
        // A doubled ampersand is a literal one. Replacing it with two placeholder characters keeps
        // every index the same, so amp points into the original text. Example: "Save && &Exit"
        // becomes "Save __ &Exit", amp is 8, and the key is 'e'.
        const qsizetype amp = QString(text).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(u'&');
        // The text has no accelerator, or it ends in a lone ampersand with no letter after it.
        if (amp < 0 || amp + 1 >= text.size())
            continue;
        // Lowercased because Alt+E and Alt+e are the same key.
        const QChar key = text.at(amp + 1).toLower();
        QVERIFY2(!taken.contains(key),
            qPrintable(QStringLiteral("Alt+%1 is both \"%2\" and \"%3\"").arg(key, taken.value(key), text)));
        taken.insert(key, text);
    }
}

// The printed page is a document, not a window: its fixed lines stay as they are in every language.
void TestLanguage::samplePageStaysEnglish()
{
    SampleContent content;
    content.input = QStringLiteral("1234567890");
    content.encoded = QStringLiteral("{-CYo\u00a1}");
    content.family = QStringLiteral("Strivo 25i d HR");
    content.humanReadable = true;
    SampleHeights heights;
    heights.fill(100);
    QStringList texts;
    for (const SampleRun& run : SamplePageLayout(content, 300, 300, 3000, heights))
        texts.append(run.text);
    // Checks that one fixed English line is present; on failure, the message lists every line of
    // the page.
    QVERIFY2(texts.join(u'\n').contains(QStringLiteral("Bar code type: ")), qPrintable(texts.join(u'\n')));
}

void TestLanguage::writeErrors_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("file");
    // When false, a folder is made at the file's own path instead.
    QTest::addColumn<bool>("readOnly");  // the file's folder refuses writing; else a folder takes the file's name
    // %1 stands for the file's path. The reason is the system's (the C
    // library's words, or Qt's for the settings file, which Qt writes) or
    // the program's own.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("deutsch");
    const QString refused = QStringLiteral("Unable to write to %1: Permission denied");
    const QString verweigert = QStringLiteral("In %1 kann nicht geschrieben werden: Keine Berechtigung");
    QTest::addRow("export dialog, image") << "export"
                                          << "barcode.png" << true << refused << verweigert;
    QTest::addRow("export dialog, vector file") << "export"
                                                << "barcode.svg" << true << refused << verweigert;
    QTest::addRow("export dialog, a folder in the image's place")
        << "export"
        << "barcode.png" << false << "Unable to write to %1: it is a folder"
        << "In %1 kann nicht geschrieben werden: das ist ein Ordner";
    QTest::addRow("label dialog, filled sheet") << "labels"
                                                << "labels-5160.rtf" << true << refused << verweigert;
    QTest::addRow("sample page to a PDF file") << "sample"
                                               << "sample.pdf" << true << refused << verweigert;
    // Qt writes this file, so its German reason uses Qt's wording rather than the C library's.
    QTest::addRow("settings file") << "settings"
                                   << "strivotips.ini" << true << refused
                                   << "In %1 kann nicht geschrieben werden: Zugriff verweigert";
}

// Every window's refused write, with its reason, in the windows' language.
void TestLanguage::writeErrors()
{
    QFETCH(QString, way);
    QFETCH(QString, file);
    QFETCH(bool, readOnly);
    QFETCH(QString, english);
    QFETCH(QString, deutsch);
    QTemporaryDir documents;
    QVERIFY(documents.isValid());
    const QString folder = documents.filePath(QStringLiteral("Strivo"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + u'/' + file;
    // The settings file is written before the folder turns read-only, so the start-up finds it and
    // only the later write is refused. The QFile closes, and flushes, at the end of this block.
    if (way == QLatin1String("settings")) {
        QFile settings(path);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write("[TipoftheDay]\nEnabled=0\n[Settings]\nCount=4\nInstDt=2612\n");
    }
    if (readOnly)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    else
        QVERIFY(QDir().mkpath(path));
    desktop->documents = documents.path();
    {
        NoFileOverrides asUser;
        if (!asUser.holds())
            QSKIP("root whose file overrides cannot be dropped here");
        TForm1& form = program->Form1;
        if (way == QLatin1String("settings")) {
            // The start-up's first write is refused.
            const ModalCloser closer;
            form.show();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        } else {
            // Export, labels and the sample page all need a bar code made first.
            form.BarTextInput->setText(QStringLiteral("1234567890"));
            form.MakeBarCodeClick->click();
        }
        if (way == QLatin1String("export")) {
            desktop->nextSaveName = path;
            // The fake save dialog reports a filter that follows the file's extension, so the
            // program writes the format the name asks for.
            desktop->nextFilterIndex = file.endsWith(QLatin1String(".svg")) ? 5 : 4;
            window(QStringLiteral("Convert2"))->findChild<QPushButton*>(QStringLiteral("MakeGraphic"))->click();
        } else if (way == QLatin1String("labels")) {
            QWidget* labels = window(QStringLiteral("Form3"));
            // Picks a label size and fills the sheet, so Print Labels writes the RTF file named in
            // the data row.
            labels->findChild<QRadioButton*>(QStringLiteral("L3"))->setChecked(true);
            labels->findChild<QCheckBox*>(QStringLiteral("LabelFill"))->setChecked(true);
            labels->findChild<QPushButton*>(QStringLiteral("PrintLabels"))->click();
        } else if (way == QLatin1String("sample")) {
            desktop->printToFile = path;
            form.PrintBarCode->click();
        }
    }
    // Gives write access back so that QTemporaryDir can delete the folder. It runs in the
    // folder-in-the-way case too, where it does no harm.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Expects exactly one error, with the file's path put in place of %1.
    QCOMPARE(desktop->errors, QStringList {(german() ? deutsch : english).arg(path)});
}

void TestLanguage::setupMessages_data()
{
    QTest::addColumn<QString>("situation");
    // 1 for each failure, 0 for the successful install.
    QTest::addColumn<int>("exitCode");
    // Patterns that every line of the program's output matches, %1 standing
    // for the data folder. The system's reason for a refused write comes from
    // the C library, in whatever language it has for the locale.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("deutsch");
    QTest::addRow("no Documents folder") << "no documents" << 1
                                         << "strivo-setup: the Documents folder cannot be determined"
                                         << "strivo-setup: der Dokumentenordner kann nicht ermittelt werden";
    QTest::addRow("read-only data folder") << "read-only" << 1 << "strivo-setup: Unable to write to %1[^/]+: .+"
                                           << "strivo-setup: In %1[^/]+ kann nicht geschrieben werden: .+";
    QTest::addRow("installed") << "fresh" << 0 << "Strivo's data folder is %1"
                               << "Der Datenordner von Strivo ist %1";
}

// strivo-setup, a console program, speaks the windows' language: its
// failures on standard error, its success on standard output.
void TestLanguage::setupMessages()
{
    QFETCH(QString, situation);
    QFETCH(int, exitCode);
    QFETCH(QString, english);
    QFETCH(QString, deutsch);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // The trailing slash matches the patterns, where a file name follows %1 directly.
    const QString dataFolder = home.filePath(QStringLiteral("Documents/Strivo/"));
    if (situation == QLatin1String("no documents")) {
        // A Documents folder past the system's path limit cannot hold the data folder.
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral(".config"))));
        QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        // The path is a slash plus 4100 characters, 4101 bytes in all, which is above Linux's
        // 4096-byte path limit.
        dirs.write("XDG_DOCUMENTS_DIR=\"/" + QByteArray(4100, 'd') + "\"\n");
    } else if (situation == QLatin1String("read-only")) {
        // The child drops its overrides only if this process holds CAP_SETPCAP; without that, root
        // would write anyway.
        if (!canDropFileOverrides())
            QSKIP("root whose file overrides cannot be dropped here");
        QVERIFY(QDir().mkpath(dataFolder));
        QVERIFY(QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const SetupRun run = runSetup(home.path());
    // Restores write access before any check can fail. In the no-Documents case, the folder does
    // not exist and the call simply fails.
    QFile::setPermissions(dataFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(run.exitCode, exitCode);
    // Output goes to standard error on failure and to standard output on success; the other stream
    // must stay empty.
    const QStringList& lines = exitCode == 0 ? run.out : run.err;
    QVERIFY2(
        !lines.isEmpty() && (exitCode == 0 ? run.err : run.out).isEmpty(), qPrintable((run.out + run.err).join(u'\n')));
    // The folder path is escaped so that regular-expression characters in the temporary path match
    // literally.
    const QString expected =
        (german() ? deutsch : english).replace(QStringLiteral("%1"), QRegularExpression::escape(dataFolder));
    // Anchored, so each whole line must match, not just a part of it.
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(expected));
    for (const QString& line : lines)
        QVERIFY2(pattern.match(line).hasMatch(), qPrintable(line));
}

// The German tips go in under the English file's name, which the program reads.
void TestLanguage::setupInstallsTheTipsInTheLanguage()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QCOMPARE(runSetup(home.path()).exitCode, 0);
    const QDir data(home.filePath(QStringLiteral("Documents/Strivo")));
    // In German, the shipped strivotips_de.ini is the expected content, even though it is
    // installed as strivotips.ini.
    const QString shipped = german() ? QStringLiteral("strivotips_de.ini") : QStringLiteral("strivotips.ini");
    const QByteArray expected = readAll(QStringLiteral(STRIVO_DATA_DIR "/") + shipped);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(readAll(data.filePath(QStringLiteral("strivotips.ini"))), expected);
    // The German file's own name must not be left beside the installed copy.
    QVERIFY(!data.entryList(QDir::Files).contains(QStringLiteral("strivotips_de.ini")));
}

void TestLanguage::setupKeepsTheUsersTips_data()
{
    QTest::addColumn<QString>("shipped");
    QTest::addRow("English tips") << "strivotips.ini";
    QTest::addRow("German tips") << "strivotips_de.ini";
}

// A tips file the user has, in either language, with a place in the tips and
// settings of the user's own, stays as it is whatever the locale.
void TestLanguage::setupKeepsTheUsersTips()
{
    QFETCH(QString, shipped);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir data(home.filePath(QStringLiteral("Documents/Strivo")));
    QVERIFY(data.mkpath(QStringLiteral(".")));
    QByteArray users = readAll(QStringLiteral(STRIVO_DATA_DIR "/") + shipped);
    QVERIFY(!users.isEmpty());
    // Moving the position and adding a Settings section makes the file differ from every shipped
    // one, so any overwrite shows in the byte-for-byte comparison.
    users.replace("Position=0", "Position=7");
    users += "\n[Settings]\nCount=4\nData=12345678\n";
    QFile file(data.filePath(QStringLiteral("strivotips.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(users) == users.size());
    file.close();
    QCOMPARE(runSetup(home.path()).exitCode, 0);
    // The setup run must leave the user's file exactly as it was, in either locale.
    QCOMPARE(readAll(file.fileName()), users);
    QVERIFY(!data.entryList(QDir::Files).contains(QStringLiteral("strivotips_de.ini")));
}

QTEST_MAIN(TestLanguage)
#include "LanguageTest.moc"
