/*
 * Tests label printing, from templates built out of kLabelSheets to the label dialog opened by the
 * main form's PrintLabels button. Each test gets a fresh temporary folder, a FakeDesktop whose
 * documents folder is that temporary folder, the main form and the dialog wired to it; start-up
 * warnings are cleared first. Dialog tests call make first, because PrintLabels refuses without a
 * barcode, and then act through inDialog. Results are read back from what the fake desktop records
 * (warnings, their positions, opened URLs, beeps) and from the clipboard.
 */
#include "FakeDesktop.h"
#include "PdfTools.h"
#include "PublishedSheets.h"

#include "app/Strivo.h"
#include "output/LabelTemplates.h"
#include "output/labels.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// 72 points per inch over 25.4 mm per inch is about 2.835 points per millimetre; half of that,
// about 1.417 points, is how far a label word's centre may stray from where the sheet puts it.
constexpr double kHalfMillimetre = 72 / 25.4 / 2;  // in points

// The warning the dialog is expected to give when ExplainPaste is checked.
const char* const kExplain = "To add your bar code to a label, place\nthe cursor in any label on the form,\n"
                             "then on the menu bar click on Edit, Paste\nor just enter a Ctrl-V.";

}  // namespace

class TestLabels : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void templatesPutEveryLabelInPlace();
    void refusesBeforeMake();
    void eachStockOpensItsTemplate_data();
    void eachStockOpensItsTemplate();
    void missingTemplateWarns_data();
    void missingTemplateWarns();
    void returnCopiesNothing();

private:
    // Ten digits and a click on Make leave a barcode on the form, which every dialog test needs
    // before PrintLabels will open the dialog.
    void make()
    {
        form->findChild<QLineEdit*>("BarTextInput")->setText("1234567890");
        form->findChild<QPushButton*>("MakeBarCodeClick")->click();
    }
    // Opens the label dialog from the main window and acts in it.
    void inDialog(const std::function<void()>& act)
    {
        // The zero-delay timer fires inside the modal event loop that the click below starts, so
        // the check and act run while the dialog is showing; the position is saved here because it
        // is compared after the dialog has closed.
        QTimer::singleShot(0, this, [this, act] {
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(dialog.get()));
            dialogPos = dialog->pos();
            act();
        });
        form->findChild<QPushButton*>("PrintLabels")->click();
        // The click returns only once the modal loop ends, so act must have closed the dialog.
        QVERIFY(!dialog->isVisible());
    }
    // Templates are looked up in a Strivo folder under the fake documents folder, which init
    // points at the temporary folder.
    QString folder() { return dir->filePath("Strivo"); }
    void installTemplates()
    {
        QDir().mkpath(folder());
        for (const LabelSheet& sheet : kLabelSheets) {
            // sheet.file gives a pointer and a length rather than a QString, so it is converted
            // from Latin-1 with its explicit size.
            QFile file(folder() + "/" + QString::fromLatin1(sheet.file.data(), qsizetype(sheet.file.size())));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The one-argument form of LabelTemplateRtf is used, so no test word is put in the
            // labels.
            file.write(LabelTemplateRtf(sheet).c_str());
        }
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm3> dialog;
    QPoint dialogPos;
};

void TestLabels::init()
{
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<FakeDesktop>();
    desktop->documents = dir->path();
    form = std::make_unique<TForm1>(*desktop);
    // The dialog is given the form and the form's output and input widgets, and Form3 is set so
    // that the form's PrintLabels button opens this dialog.
    dialog = std::make_unique<TForm3>(*desktop, form.get(), form->BarCodeOut, form->BarTextInput);
    form->Form3 = dialog.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The start-up ran; its warnings (no data folder here) are not these tests' subject.
    desktop->warnings.clear();
    desktop->warningPositions.clear();
    // A known clipboard text lets each test tell whether the barcode was copied or not.
    QApplication::clipboard()->setText("old content");
}

void TestLabels::cleanup()
{
    // Resetting in reverse order of creation destroys the dialog before the form it was given, and
    // destroys the form before the desktop it holds a reference to.
    dialog.reset();
    form.reset();
    desktop.reset();
    dir.reset();
}

// Each template, with a word in every label, through LibreOffice to PDF: one
// page, and every label where the sheet has it.
void TestLabels::templatesPutEveryLabelInPlace()
{
    QStringList documents;
    for (const LabelSheet& sheet : kLabelSheets) {
        const QString path = dir->filePath(QString::fromLatin1(sheet.file.data(), qsizetype(sheet.file.size())));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // With "LBL" as the second argument every label holds the word, so the PDF shows one LBL
        // per label.
        file.write(LabelTemplateRtf(sheet, "LBL").c_str());
        documents << path;
    }
    const QStringList pdfs = convertToPdfs(documents, dir->path());
    for (const PublishedSheet& sheet : kPublishedSheets) {
        // The PDF list is indexed like the document list, so each published sheet finds its PDF
        // through the index of its own file path.
        const QString pdf = pdfs.at(documents.indexOf(dir->filePath(sheet.file)));
        QVERIFY2(!pdf.isEmpty(), sheet.file);
        QCOMPARE(pdfPageCount(pdf), 1);
        QList<PdfWord> words = pdfWords(pdf);
        // Only LBL words are kept, so other text on the page cannot be counted as a label.
        words.removeIf([](const PdfWord& w) { return w.text != QStringLiteral("LBL"); });
        QCOMPARE(words.size(), sheet.columns * sheet.rows);
        for (int row = 0; row < sheet.rows; ++row) {
            for (int column = 0; column < sheet.columns; ++column) {
                // The word is centred in its label.
                const QPointF centre(72 * (sheet.left + column * sheet.hPitch + sheet.width / 2),
                                     72 * (sheet.top + row * sheet.vPitch + sheet.height / 2));
                const bool found = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
                    return qAbs(w.box.center().x() - centre.x()) <= kHalfMillimetre &&
                           qAbs(w.box.center().y() - centre.y()) <= kHalfMillimetre;
                });
                QVERIFY2(found, qPrintable(QStringLiteral("%1 row %2 column %3").arg(sheet.file).arg(row).arg(column)));
            }
        }
    }
}

void TestLabels::refusesBeforeMake()
{
    form->findChild<QPushButton*>("PrintLabels")->click();
    // Without Make, the refusal is written into the output box, with one beep, no dialog, the
    // clipboard left alone and focus back on the input.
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
    // The files are in button order, L1 to L9, and the last one is the user's custom template.
    const char* files[] = {"quenly167.rtf", "quenly570.rtf", "quenly060.rtf", "quenly161.rtf", "quenly162.rtf",
                           "quenly197.rtf", "quenly163.rtf", "quenly164.rtf", "custom.rtf"};
    for (int i = 0; i < 9; ++i)
        QTest::addRow("L%d", i + 1) << QStringLiteral("L%1").arg(i + 1) << files[i] << (i % 2 == 0);
}

void TestLabels::eachStockOpensItsTemplate()
{
    QFETCH(QString, button);
    QFETCH(QString, file);
    QFETCH(bool, explain);
    // The supplied templates are written, and custom.rtf is created empty, because only its
    // presence is needed for the dialog to open it.
    installTemplates();
    QFile custom(folder() + "/custom.rtf");
    QVERIFY(custom.open(QIODevice::WriteOnly));
    custom.close();
    make();
    // Moving the form first makes the offsets checked below depend on where the form actually is.
    form->move(150, 120);
    inDialog([&] {
        dialog->findChild<QRadioButton*>(button)->setChecked(true);
        dialog->ExplainPaste->setChecked(explain);
        dialog->PrintLabels->click();
    });
    QCOMPARE(dialogPos, form->pos() + QPoint(90, 25));
    QCOMPARE(desktop->openedUrls, QList<QUrl>{QUrl::fromLocalFile(folder() + "/" + file)});
    QCOMPARE(desktop->warnings, explain ? QStringList{kExplain} : QStringList());
    if (explain)
        QCOMPARE(desktop->warningPositions.first(), form->pos() + QPoint(100, 100));
    // The barcode text made earlier is on the clipboard, whether or not an explanation was shown.
    QCOMPARE(QApplication::clipboard()->text(), u"{-CYo¡}"_qs);
    // The label size is the number in the button's name, so "L7" gives 7.
    QCOMPARE(dialog->labelSize(), button.mid(1).toInt());
}

void TestLabels::missingTemplateWarns_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    // Nothing is installed in this test, so both a supplied template and the custom one are
    // missing; %1 becomes the Strivo folder.
    QTest::addRow("supplied") << "L3"
                              << "The label template quenly060.rtf is missing from the folder\n%1\nPlease re-install this product.";
    QTest::addRow("custom") << "L9"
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
    QCOMPARE(desktop->warnings, QStringList{message.arg(folder())});  // no explanation follows
    QVERIFY(desktop->openedUrls.isEmpty());
    QCOMPARE(QApplication::clipboard()->text(), u"{-CYo¡}"_qs);  // the copy came first
}

void TestLabels::returnCopiesNothing()
{
    installTemplates();
    make();
    inDialog([&] { dialog->ExitLabels->click(); });
    // Closing with ExitLabels leaves the clipboard, the opened URLs and the warnings exactly as
    // they were before the dialog opened.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old content"));
    QVERIFY(desktop->openedUrls.isEmpty());
    QVERIFY(desktop->warnings.isEmpty());
}

QTEST_MAIN(TestLabels)
#include "TestLabels.moc"
