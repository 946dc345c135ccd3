/*
 * Tests the label dialog the main window opens from Print Labels. Each test function gets a fresh
 * program on a FakeDesktop whose documents folder is a temporary directory (init and cleanup),
 * makes a barcode, drives the modal dialog through inDialog, then checks what reached the fake
 * desktop (opened templates or URLs, warnings, confirmations) and the clipboard. The RTF that
 * LabelTemplateRtf produces is checked by converting it through LibreOffice to PDF and reading the
 * words and their positions back against the published sheet sizes. Saving the LabelFill setting
 * is checked by stopping and restarting the program with ProgramRun's start and stop.
 */
#include "FakeDesktop.h"
#include "ModalCloser.h"
#include "PdfTools.h"
#include "ProgramRun.h"
#include "PublishedSheets.h"

#include "app/Program.h"
#include "app/Strivo.h"
#include "drawing/BarcodeFonts.h"
#include "formats/LabelTemplates.h"
#include "output/labels.h"
#include "settings/IniFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// 72 / 25.4 is about 2.835 points per millimetre, so this is about 1.417 points: how far a word's
// centre may sit from where the sheet puts it.
constexpr double kHalfMillimetre = 72 / 25.4 / 2;  // in points

// The paste explanation, compared word for word when ExplainPaste is ticked, so any change to the
// dialog's text must be made here too.
const char* const kExplain = "To add your bar code to a label, place\nthe cursor in any label on the form,\n"
                             "then on the menu bar click on Edit, Paste\nor just enter a Ctrl-V.";

}  // namespace

// ProgramRun supplies program, start and stop. init builds the program directly and uses neither
// start nor stop, while fillIsRemembered uses both.
class TestLabels : public QObject, private ProgramRun {
    Q_OBJECT

private slots:
    // Runs before every test function, so no dialog state, settings or files carry over from one
    // test to the next.
    void init();
    // Releases the program before the desktop and folder it was built on.
    void cleanup();

    void templatesPutEveryLabelInPlace();
    void refusesBeforeMake();
    void eachStockOpensItsTemplate_data();
    void eachStockOpensItsTemplate();
    void missingTemplateWarns_data();
    void missingTemplateWarns();
    void returnCopiesNothing();
    void stocksShowTheirSheets();
    void fillWritesAndOpensACopy_data();
    void fillWritesAndOpensACopy();
    void filledSheetPrintsEveryLabel();
    void fillIsForSuppliedStocksOnly();
    void fillIsRemembered();
    void fontsInstalledBeforeTheSheetOpens();
    void thinItf14IsWarnedOf_data();
    void thinItf14IsWarnedOf();

private:
    // Input 1234567890 with the default options; the tests expect {-CYo¡} on the clipboard after a
    // copy from this barcode.
    void make()
    {
        form->findChild<QLineEdit*>("BarTextInput")->setText("1234567890");
        form->findChild<QPushButton*>("MakeBarCodeClick")->click();
    }
    // Opens the label dialog from the main window and acts in it.
    void inDialog(const std::function<void()>& act)
    {
        // Print Labels opens the dialog modally, so click() does not return until the dialog
        // closes. The zero-delay timer fires inside that modal loop, and that is how act runs
        // while the dialog is up.
        bool closedByAct = false;
        QTimer::singleShot(0, this, [this, act, &closedByAct] {
            // closedByAct is read before this goes out of scope, so it records whether act itself
            // closed the dialog.
            const CloseOnReturn close(dialog);
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(dialog));
            // Kept so a test can check where the dialog opened relative to the main window.
            dialogPos = dialog->pos();
            act();
            closedByAct = !dialog->isVisible();
        });
        form->findChild<QPushButton*>("PrintLabels")->click();
        // Fails when act left the dialog open, for example by pressing nothing that closes it.
        QVERIFY(closedByAct);
    }
    // The Strivo folder inside the temporary documents folder, where the tests put templates and
    // the settings file.
    QString folder() { return dir->filePath("Strivo"); }
    void installTemplates()
    {
        QDir().mkpath(folder());
        for (const LabelSheet& sheet : kLabelSheets) {
            // The sheet's file name is stored as a pointer and a length, not as a terminated
            // string, so it is built from both. The content has no label word, and
            // fillWritesAndOpensACopy later compares these files byte for byte with the same call.
            QFile file(folder() + "/" + QString::fromLatin1(sheet.file.data(), qsizetype(sheet.file.size())));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(LabelTemplateRtf(sheet).c_str());
        }
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
    TForm1* form = nullptr;  // the main window of ProgramRun's program
    // The label dialog, Form3 of the program.
    TForm3* dialog = nullptr;
    QPoint dialogPos;
};

void TestLabels::init()
{
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<FakeDesktop>();
    desktop->documents = dir->path();
    program = std::make_unique<Program>(*desktop);
    form = &program->Form1;
    dialog = &program->Form3;
    form->show();
    // Waiting until the window is active lets refusesBeforeMake check where the focus went.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The start-up ran; its warnings (no data folder here) are not these tests' subject.
    desktop->warnings.clear();
    desktop->warningPositions.clear();
    // Seeding the clipboard lets a test tell "nothing copied" apart from "copied".
    QApplication::clipboard()->setText("old content");
}

void TestLabels::cleanup()
{
    program.reset();
    form = nullptr;
    desktop.reset();
    dir.reset();
}

// Each template, with a word in every label, through LibreOffice to PDF: one
// page, and every label where the sheet has it.
void TestLabels::templatesPutEveryLabelInPlace()
{
    // The templates go into the temporary folder itself, not the data folder, each with "LBL" in
    // every label.
    QStringList documents;
    for (const LabelSheet& sheet : kLabelSheets) {
        const QString path = dir->filePath(QString::fromLatin1(sheet.file.data(), qsizetype(sheet.file.size())));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LabelTemplateRtf(sheet, "LBL").c_str());
        documents << path;
    }
    const QStringList pdfs = convertToPdfs(documents, dir->path());
    for (const PublishedSheet& sheet : kPublishedSheets) {
        // Looks the PDF up by the index of its source document, so each published sheet must be
        // one of the written templates; an empty path means that conversion failed.
        const QString pdf = pdfs.at(documents.indexOf(dir->filePath(sheet.file)));
        QVERIFY2(!pdf.isEmpty(), sheet.file);
        QCOMPARE(pdfPageCount(pdf), 1);
        QList<PdfWord> words = pdfWords(pdf);
        // Keeps only the marker words, so any other text on the page is not counted as a label.
        words.removeIf([](const PdfWord& w) { return w.text != QStringLiteral("LBL"); });
        QCOMPARE(words.size(), sheet.columns * sheet.rows);
        for (int row = 0; row < sheet.rows; ++row) {
            for (int column = 0; column < sheet.columns; ++column) {
                // The word is centred in its label.
                const QPointF centre(72 * (sheet.left + column * sheet.hPitch + sheet.width / 2),
                    72 * (sheet.top + row * sheet.vPitch + sheet.height / 2));
                const bool found = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
                    return qAbs(w.box.center().x() - centre.x()) <= kHalfMillimetre
                        && qAbs(w.box.center().y() - centre.y()) <= kHalfMillimetre;
                });
                QVERIFY2(found, qPrintable(QStringLiteral("%1 row %2 column %3").arg(sheet.file).arg(row).arg(column)));
            }
        }
    }
}

// Without Make first, Print Labels writes the message into BarCodeOut, beeps once, does not open
// the dialog, leaves the clipboard alone and puts focus back on the input.
void TestLabels::refusesBeforeMake()
{
    form->findChild<QPushButton*>("PrintLabels")->click();
    QCOMPARE(form->BarCodeOut->toPlainText(), QStringLiteral("Please click \"Make\" before printing labels"));
    QCOMPARE(desktop->beeps, 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old content"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->BarTextInput));
}

void TestLabels::eachStockOpensItsTemplate_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("explain");
    // One file per stock button, in button order: L3 opens quenly060.rtf, and L9 opens the custom
    // template.
    const char* files[] = {"quenly167.rtf", "quenly570.rtf", "quenly060.rtf", "quenly161.rtf", "quenly162.rtf",
        "quenly197.rtf", "quenly163.rtf", "quenly164.rtf", "custom.rtf"};
    // i % 2 == 0 ticks the explanation for L1, L3, L5, L7 and L9 and leaves it off for the rest,
    // so both cases are covered.
    for (int i = 0; i < 9; ++i)
        QTest::addRow("L%d", i + 1) << QStringLiteral("L%1").arg(i + 1) << files[i] << (i % 2 == 0);
}

void TestLabels::eachStockOpensItsTemplate()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(bool, explain);
    installTemplates();
    // An empty custom.rtf is enough for L9 to find a custom template.
    QFile custom(folder() + "/custom.rtf");
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.close();
    make();
    // A known window position lets the dialog's offset (90, 25) and the explanation's offset (100,
    // 100) be checked.
    form->move(150, 120);
    inDialog([&] {
        dialog->findChild<QRadioButton*>(button)->setChecked(true);
        dialog->ExplainPaste->setChecked(explain);
        dialog->PrintLabels->click();
    });
    QCOMPARE(dialogPos, form->pos() + QPoint(90, 25));
    // As a new document made from it, never the template itself.
    QCOMPARE(desktop->openedTemplates, QStringList {folder() + "/" + file});
    QVERIFY(desktop->openedUrls.isEmpty());
    QCOMPARE(desktop->warnings, explain ? QStringList {kExplain} : QStringList());
    if (explain)
        QCOMPARE(desktop->warningPositions.first(), form->pos() + QPoint(100, 100));
    // The barcode is copied whichever stock is chosen.
    QCOMPARE(QApplication::clipboard()->text(), u"{-CYo¡}"_qs);
    // labelSize is the number after the L, e.g. 7 for L7.
    QCOMPARE(dialog->labelSize(), button.mid(1).toInt());
}

// No templates are installed in these cases, so both a supplied stock and the custom one are
// missing; %1 becomes the data folder.
void TestLabels::missingTemplateWarns_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addRow("supplied")
        << "L3"
        << "The label template quenly060.rtf is missing from the folder\n%1\nPlease re-install this product.";
    QTest::addRow("custom")
        << "L9"
        << "You have not yet defined a custom template. Make your\nown label template, name the file "
           "custom.rtf, and place\nthis file in the:\n%1 folder.";
}

void TestLabels::missingTemplateWarns()
{
    QFETCH(QString, button);
    QFETCH(QString, message);
    make();
    inDialog([&] {
        dialog->findChild<QRadioButton*>(button)->setChecked(true);
        dialog->PrintLabels->click();
    });
    QCOMPARE(desktop->warnings, QStringList {message.arg(folder())});  // no explanation follows
    QVERIFY(desktop->openedUrls.isEmpty());
    QVERIFY(desktop->openedTemplates.isEmpty());
    // The barcode is on the clipboard even though the template could not be opened.
    QCOMPARE(QApplication::clipboard()->text(), u"{-CYo¡}"_qs);  // the copy came first
}

// ExitLabels closes the dialog with nothing copied, opened or warned of.
void TestLabels::returnCopiesNothing()
{
    installTemplates();
    make();
    inDialog([&] { dialog->ExitLabels->click(); });
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old content"));
    QVERIFY(desktop->openedUrls.isEmpty());
    QVERIFY(desktop->openedTemplates.isEmpty());
    QVERIFY(desktop->warnings.isEmpty());
}

// The dialog's rows come from the sheet table: size, labels a sheet, number.
void TestLabels::stocksShowTheirSheets()
{
    const char* const rows[][3] = {
        {"1.75 x 0.50", "80", "5167"},
        {"1.75 x 1.25", "32", "6570"},
        {"2.625 x 1.00", "30", "5160"},
        {"4.00 x 1.00", "20", "5161"},
        {"4.00 x 1.33", "14", "5162"},
        {"4.00 x 1.50", "12", "5197"},
        {"4.00 x 2.00", "10", "5163"},
        {"4.00 x 3.33", "6", "5164"},
        {"Custom", "User defined", "---"},
    };
    // Relies on the labels in each group box coming back in the same order as the buttons L1 to
    // L9.
    const QList<QLabel*> counts = dialog->GroupBox1->findChildren<QLabel*>();
    const QList<QLabel*> numbers = dialog->GroupBox2->findChildren<QLabel*>();
    QCOMPARE(counts.size(), 9);
    QCOMPARE(numbers.size(), 9);
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(dialog->findChild<QRadioButton*>(QStringLiteral("L%1").arg(i + 1))->text(), QString(rows[i][0]));
        QCOMPARE(counts[i]->text(), QString(rows[i][1]));
        QCOMPARE(numbers[i]->text(), QString(rows[i][2]));
    }
    QCOMPARE(dialog->LabelFill->text(), QStringLiteral("Fill every label with this bar code"));
    QCOMPARE(dialog->LabelFill->toolTip(),
        QStringLiteral("Open a copy of the template with the bar code already in every label"));
    QVERIFY(!dialog->LabelFill->isChecked());
}

// halfPoints is the RTF \fs value in half points: 32 is 16 points, 36 is 18 and 48 is 24.
void TestLabels::fillWritesAndOpensACopy_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("halfPoints");
    // {-CYo¡} is 6.5 em wide: a 1.75 in label less 1/16 in at each side
    // takes it at 18 points, not the 24 chosen, and the half-inch label of
    // 5167 at 16, with the digits under the bars; the others take 24.
    QTest::addRow("L1") << "L1"
                        << "labels-5167.rtf" << 80 << 32;
    QTest::addRow("L2") << "L2"
                        << "labels-6570.rtf" << 32 << 36;
    QTest::addRow("L3") << "L3"
                        << "labels-5160.rtf" << 30 << 48;
    QTest::addRow("L4") << "L4"
                        << "labels-5161.rtf" << 20 << 48;
    QTest::addRow("L5") << "L5"
                        << "labels-5162.rtf" << 14 << 48;
    QTest::addRow("L6") << "L6"
                        << "labels-5197.rtf" << 12 << 48;
    QTest::addRow("L7") << "L7"
                        << "labels-5163.rtf" << 10 << 48;
    QTest::addRow("L8") << "L8"
                        << "labels-5164.rtf" << 6 << 48;
}

// Ticked, Print Labels copies the barcode as before, writes the stock's
// filled sheet into the data folder in place of the last one, and opens it
// without the paste explanation; the supplied templates stay as they are.
void TestLabels::fillWritesAndOpensACopy()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(int, labels);
    QFETCH(int, halfPoints);
    installTemplates();
    // A stale sheet under the output name shows that the fill replaces the file rather than
    // keeping it.
    QFile stale(folder() + "/" + file);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("an older sheet");
    stale.close();
    make();
    inDialog([&] {
        dialog->findChild<QRadioButton*>(button)->setChecked(true);
        dialog->ExplainPaste->setChecked(true);
        dialog->LabelFill->setChecked(true);
        dialog->PrintLabels->click();
    });
    // The filled copy is the program's own file, written anew each time.
    QCOMPARE(desktop->openedUrls, QList<QUrl> {QUrl::fromLocalFile(folder() + "/" + file)});
    QVERIFY(desktop->openedTemplates.isEmpty());
    QVERIFY(desktop->warnings.isEmpty());
    QVERIFY(desktop->errors.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), u"{-CYo¡}"_qs);
    QFile filled(folder() + "/" + file);
    QVERIFY(filled.open(QIODevice::ReadOnly));
    const QByteArray rtf = filled.readAll();
    // The filled sheet names the barcode font as \f1 in its font table.
    QVERIFY(rtf.contains("{\\f1\\fnil\\fcharset0 Strivo 25i d HR;}"));
    QCOMPARE(
        rtf.count(QByteArray("{\\f1\\fs") + QByteArray::number(halfPoints) + "\\lang255\\noproof \\{-CYo\\'a1\\}}"),
        labels);
    // Once in the font table and once per label, so no other run in the sheet uses the barcode
    // font.
    QCOMPARE(rtf.count("\\f1"), labels + 1);
    // The supplied templates must still match what installTemplates wrote.
    for (const LabelSheet& sheet : kLabelSheets) {
        QFile supplied(folder() + "/" + QString::fromLatin1(sheet.file.data(), qsizetype(sheet.file.size())));
        QVERIFY(supplied.open(QIODevice::ReadOnly));
        QCOMPARE(supplied.readAll(), QByteArray(LabelTemplateRtf(sheet).c_str()));
    }
}

// A filled sheet as the word processor prints it: the barcode in every
// label, in the middle of each label of the sheet.
void TestLabels::filledSheetPrintsEveryLabel()
{
    // Only the folder is made, with no templates in it, yet the filled sheet is still written and
    // converts to PDF.
    QDir().mkpath(folder());
    make();
    inDialog([&] {
        dialog->L3->setChecked(true);
        dialog->LabelFill->setChecked(true);
        dialog->PrintLabels->click();
    });
    // The program's font folder is passed to the conversion so the barcode prints in its real
    // font.
    const QString pdf = convertToPdf(folder() + "/labels-5160.rtf", dir->path(), barcodeFontFolder());
    QVERIFY(!pdf.isEmpty());
    QCOMPARE(pdfPageCount(pdf), 1);
    const QList<PdfWord> words = pdfWords(pdf);
    // Index 2 is taken to be the 5160 sheet that labels-5160.rtf is written for.
    const PublishedSheet& sheet = kPublishedSheets[2];
    QCOMPARE(words.size(), 30);
    for (int label = 0; label < 30; ++label) {
        const bool found = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
            // Only the horizontal centre is compared, against centreX of each label in turn.
            return w.text == u"{-CYo¡}"_qs && qAbs(w.box.center().x() - 72 * sheet.centreX(label)) <= kHalfMillimetre;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("label %1").arg(label + 1)));
    }
}

// The custom template has no table to fill: the box is off for it, and
// ticked before, it leaves the custom template to open as before.
void TestLabels::fillIsForSuppliedStocksOnly()
{
    installTemplates();
    QFile custom(folder() + "/custom.rtf");
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.close();
    make();
    inDialog([&] {
        // LabelFill is ticked before L9 is chosen, to show that choosing the custom stock turns it
        // off.
        dialog->LabelFill->setChecked(true);
        dialog->L9->setChecked(true);
        QVERIFY(!dialog->LabelFill->isEnabled());
        dialog->ExplainPaste->setChecked(false);
        dialog->PrintLabels->click();
    });
    QCOMPARE(desktop->openedTemplates, QStringList {folder() + "/custom.rtf"});
    // No filled sheet is written for the custom stock.
    QCOMPARE(QDir(folder()).entryList({"labels-*"}), QStringList());
    // Choosing a supplied stock again turns the box back on.
    dialog->L2->setChecked(true);
    QVERIFY(dialog->LabelFill->isEnabled());
}

// The box's state goes into the settings file as LabelFill at close and
// comes back at the next start.
void TestLabels::fillIsRemembered()
{
    // Drops the program that init started, so this test can write the settings file before the
    // first start reads it.
    cleanup();
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<FakeDesktop>();
    desktop->documents = dir->path();
    QDir().mkpath(folder());
    const QString settings = folder() + "/strivotips.ini";
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // LabelFill=1 must come back as a ticked box on the first start.
    file.write("[TipoftheDay]\nEnabled=0\n[Settings]\nCount=3\nLabelFill=1\n");
    file.close();
    start(*desktop);
    QVERIFY(program->Form3.LabelFill->isChecked());
    program->Form3.LabelFill->setChecked(false);
    // The setting is written when the program stops; "absent" as the default tells a missing key
    // apart from a stored value.
    stop();
    QCOMPARE(IniFile(settings).readString("Settings", "LabelFill", "absent"), QStringLiteral("0"));
    start(*desktop);
    QVERIFY(!program->Form3.LabelFill->isChecked());
    program->Form3.LabelFill->setChecked(true);
    stop();
    QCOMPARE(IniFile(settings).readString("Settings", "LabelFill", "absent"), QStringLiteral("1"));
}

// The word processor reads the fonts as it opens the sheet, so they are
// installed before; the main window's Copy, later in the run, asks no more.
void TestLabels::fontsInstalledBeforeTheSheetOpens()
{
    const QString fonts = dir->filePath(QStringLiteral("data/fonts/strivo"));
    // The desktop's font folder does not exist yet; it only fills if the program installs fonts
    // into it.
    desktop->fontFolder = fonts;
    // Makes the program treat the barcode fonts as not installed, so opening the sheet has to
    // install them.
    program->FontOffer.installed = [] { return false; };
    qsizetype fontsAtOpen = -1;
    // Counts the installed fonts at the moment the sheet is opened, which is what the word
    // processor would see.
    desktop->opens = [&](const QUrl&) {
        fontsAtOpen = QDir(fonts).entryList({QStringLiteral("*.ttf")}).size();
        return true;
    };
    QDir().mkpath(folder());
    make();
    inDialog([&] {
        dialog->L3->setChecked(true);
        dialog->LabelFill->setChecked(true);
        dialog->PrintLabels->click();
    });
    // Installing the fonts was confirmed once.
    QCOMPARE(desktop->confirmations.size(), 1);
    // Every font file in the program's font folder was copied before the sheet opened.
    QCOMPARE(fontsAtOpen, QDir(barcodeFontFolder()).entryList({QStringLiteral("*.ttf")}).size());
    QVERIFY(fontsAtOpen > 0);
    form->setClipboardWarningDue(false);
    form->findChild<QPushButton*>("CopyClipBoard")->click();
    // A Copy from the main window after the install asks for no further confirmation.
    QCOMPARE(desktop->confirmations.size(), 1);
}

// GS1 General Specifications, ITF-14: the narrow bar at least 0.495 mm,
// which the fonts reach at 24 points (24 / 72 * 25.4 / 17 = 0.498 mm).
void TestLabels::thinItf14IsWarnedOf_data()
{
    QTest::addColumn<bool>("itf14");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("warning");  // empty: none
    // The fit to a 1.75 in label shrinks the chosen 24 points to 7: 7 / 72 × 25.4 / 17 is about
    // 0.145 mm, shown as 0.15 mm.
    QTest::addRow("ITF-14 fitted to 1.75 in labels") << true << "L1"
                                                     << "24"
                                                     << "set at 7 points: its narrow bar of\n0.15 mm";
    // 23 / 72 × 25.4 / 17 is about 0.477 mm, under 0.495, so choosing 23 points is warned of even
    // without any fitting.
    QTest::addRow("ITF-14 chosen at 23 points") << true << "L8"
                                                << "23"
                                                << "set at 23 points";
    QTest::addRow("ITF-14 at 24 points") << true << "L8"
                                         << "24"
                                         << "";
    // The same fit with I 2/5 gives no warning: only ITF-14 is held to the GS1 minimum.
    QTest::addRow("I 2/5 fitted to 1.75 in labels") << false << "L1"
                                                    << "24"
                                                    << "";
}

void TestLabels::thinItf14IsWarnedOf()
{
    QFETCH(bool, itf14);
    QFETCH(QString, button);
    QFETCH(QString, size);
    QFETCH(QString, warning);
    QDir().mkpath(folder());
    if (itf14)
        form->findChild<QRadioButton*>("ITF14")->setChecked(true);
    form->findChild<QComboBox*>("PointSize")->setEditText(size);
    // Thirteen digits for ITF-14, ten for I 2/5.
    form->findChild<QLineEdit*>("BarTextInput")->setText(itf14 ? "1234567890123" : "1234567890");
    form->findChild<QPushButton*>("MakeBarCodeClick")->click();
    // A non-empty BarTextOut shows that Make succeeded before the dialog opens.
    QVERIFY(!form->findChild<QLineEdit*>("BarTextOut")->text().isEmpty());
    inDialog([&] {
        dialog->findChild<QRadioButton*>(button)->setChecked(true);
        dialog->ExplainPaste->setChecked(false);
        dialog->LabelFill->setChecked(true);
        dialog->PrintLabels->click();
    });
    // The filled sheet opens whether or not the thin bar is warned of.
    QCOMPARE(desktop->openedUrls.size(), 1);
    QCOMPARE(desktop->warnings.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QVERIFY2(desktop->warnings.first().contains(warning), qPrintable(desktop->warnings.first()));
        QVERIFY(desktop->warnings.first().contains(QStringLiteral("below GS1's minimum of 0.495 mm")));
    }
}

// TestLabels is declared in this source file, so its moc output is included at the end.
QTEST_MAIN(TestLabels)
#include "LabelsTest.moc"
