/*
 * Drives the main form through a FakeDesktop to test the Copy button: it refuses until a Make
 * succeeds, then puts the preview's barcode on the clipboard as plain text, as RTF under three
 * MIME types, and as HTML. A one-time clipboard note and a once-per-run offer to install the
 * barcode fonts are answered by a zero-delay timer and by the fake desktop's set answers. Two
 * tests hand the copied RTF, and a filled label sheet, to LibreOffice to check the embedded font,
 * the printed width, a zbar read of the rendered page and the language zxx. Each test builds a
 * fresh Program in init and drops it in cleanup.
 */
#include "BarcodeImages.h"
#include "FakeDesktop.h"
#include "PdfTools.h"

#include "app/Program.h"
#include "app/Strivo.h"
#include "drawing/BarcodeFonts.h"
#include "formats/LabelTemplates.h"
#include "output/FontInstall.h"
#include "output/warning.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

class TestClipboard : public QObject {
    Q_OBJECT

private slots:
    // The barcode fonts are loaded once, before any Program is built, and serve every test.
    void initTestCase() { loadBarcodeFonts(); }
    void init();
    void cleanup();

    void refusesBeforeMake();
    void refusesAfterFailedMake();
    void copiesExactlyWhatThePreviewShows();
    void noteShownOnceWhenDue();
    void noteClosedByCloseBoxStillCopies();
    void noteTickedOffStaysOff();
    void noteHasItsTexts();
    void offersTheFontsOnce_data();
    void offersTheFontsOnce();
    void libreOfficePastesTheBarcodeFont();
    void libreOfficeChecksNoSpellingInBarcodes();

private:
    // The size is set before the input and the click, so the Make sees both.
    void make(const QString& input, const QString& size = QStringLiteral("24"))
    {
        form->findChild<QComboBox*>("PointSize")->setEditText(size);
        form->findChild<QLineEdit*>("BarTextInput")->setText(input);
        form->findChild<QPushButton*>("MakeBarCodeClick")->click();
    }
    void copy() { form->findChild<QPushButton*>("CopyClipBoard")->click(); }
    // Answers the next modal dialog: records that it showed, then closes it.
    void closeNextDialog(bool byCloseBox)
    {
        // A zero-delay timer fires only when an event loop runs, which here is the modal dialog's
        // own loop started by Copy, so the active modal widget is that dialog; it must be armed
        // before the click.
        QTimer::singleShot(0, this, [this, byCloseBox] {
            QWidget* dialog = QApplication::activeModalWidget();
            // Only the clipboard note is counted; any other modal dialog is still closed.
            noteShown += dialog == warningBox;
            // The clipboard must not change while the note is up.
            clipboardWhileNote = QApplication::clipboard()->text();
            if (byCloseBox)
                dialog->close();
            else
                QTest::keyClick(dialog, Qt::Key_Return);
        });
    }
    QString previewText() { return form->findChild<QTextEdit*>("BarCodeOut")->toPlainText(); }

    // The Program is built on a reference to this desktop, so cleanup resets the program first and
    // the desktop after it.
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
    // Both point into the program and are valid only between init and cleanup.
    TForm1* form = nullptr;
    TWarningBox* warningBox = nullptr;
    int noteShown = 0;
    QString clipboardWhileNote;
};

void TestClipboard::init()
{
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
    form = &program->Form1;
    warningBox = &program->WarningBox;
    form->show();
    // Waiting for activation lets dialogs and key clicks reach the form.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The start-up ran; its warnings (no data folder here) are not these tests' subject.
    desktop->warnings.clear();
    desktop->warningPositions.clear();
    // A known clipboard text lets each test tell whether Copy changed it.
    QApplication::clipboard()->setText(QStringLiteral("old content"));
    noteShown = 0;
}

void TestClipboard::cleanup()
{
    program.reset();
    form = nullptr;
    desktop.reset();
}

void TestClipboard::refusesBeforeMake()
{
    form->setClipboardWarningDue(true);
    copy();
    QCOMPARE(previewText(), QStringLiteral("Please click \"Make\" before copying to clip board"));
    // The refusal is shown in Arial, not in a barcode font.
    QCOMPARE(form->findChild<QTextEdit*>("BarCodeOut")->currentFont().family(), QStringLiteral("Arial"));
    QVERIFY(form->findChild<QLineEdit*>("BarTextOut")->text().isEmpty());
    QCOMPARE(desktop->beeps, 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old content"));
    // The note stays due, so only a copy that goes through uses it up.
    QVERIFY(form->clipboardWarningDue());  // a refused copy does not use up the note
}

void TestClipboard::refusesAfterFailedMake()
{
    make("1234");
    // The failed second Make voids the first one's result, so Copy refuses just as before any
    // Make.
    make("abc");
    copy();
    QCOMPARE(previewText(), QStringLiteral("Please click \"Make\" before copying to clip board"));
    QCOMPARE(desktop->beeps, 2);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("old content"));
}

void TestClipboard::copiesExactlyWhatThePreviewShows()
{
    // Size 36 shows up in the RTF as \fs72, in half-points.
    make("1234567890", "36");
    copy();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), u"{-CYo¡}"_qs);
    const QByteArray rtf = data->data(QStringLiteral("text/rtf"));
    QVERIFY(rtf.contains("\\fcharset0 Strivo 25i d HR;"));
    QVERIFY(rtf.contains("\\fs72\\lang255\\noproof \\{-CYo\\'a1\\}"));
    // The same RTF bytes are offered under all three MIME types.
    QCOMPARE(data->data(QStringLiteral("application/rtf")), rtf);
    QCOMPARE(data->data(QStringLiteral("text/richtext")), rtf);
    QVERIFY(data->html().contains(QStringLiteral("Strivo 25i d HR")));
    QTextEdit* preview = form->findChild<QTextEdit*>("BarCodeOut");
    // Copy also leaves the barcode selected in the preview.
    QCOMPARE(preview->textCursor().selectedText(), u"{-CYo¡}"_qs);
    QCOMPARE(noteShown, 0);

    // The copy is of the preview, not a new Make: an edited input changes nothing.
    form->findChild<QLineEdit*>("BarTextInput")->setText("99");
    copy();
    QCOMPARE(QApplication::clipboard()->text(), u"{-CYo¡}"_qs);
}

void TestClipboard::noteShownOnceWhenDue()
{
    make("1234");
    form->setClipboardWarningDue(true);
    closeNextDialog(false);
    copy();
    QCOMPARE(noteShown, 1);
    // While the note is up the clipboard still holds the old text: the copy happens only after the
    // note closes.
    QCOMPARE(clipboardWhileNote, QStringLiteral("old content"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("{-C}"));
    // The shown note clears the due flag, so the second copy shows none.
    QVERIFY(!form->clipboardWarningDue());
    copy();
    QCOMPARE(noteShown, 1);
}

void TestClipboard::noteClosedByCloseBoxStillCopies()
{
    make("1234");
    form->setClipboardWarningDue(true);
    closeNextDialog(true);
    copy();
    QCOMPARE(noteShown, 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("{-C}"));
}

void TestClipboard::noteTickedOffStaysOff()
{
    make("1234");
    // Ticking "don't show again" before the copy suppresses the note yet still clears the due
    // flag.
    warningBox->NoWarningBox->setChecked(true);
    form->setClipboardWarningDue(true);
    copy();
    QCOMPARE(noteShown, 0);
    QVERIFY(!form->clipboardWarningDue());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("{-C}"));
}

void TestClipboard::noteHasItsTexts()
{
    QCOMPARE(warningBox->windowTitle(), QStringLiteral("Clip Board Warning"));
    QCOMPARE(warningBox->Label1->text(), QStringLiteral("Note!"));
    QVERIFY(warningBox->Label1->font().bold());
    QCOMPARE(warningBox->Label8->text(), QStringLiteral("select one of our strivo fonts for it."));
    QCOMPARE(warningBox->NoWarningBox->text(), QStringLiteral("Don't show this warning box again"));
    QVERIFY(!warningBox->NoWarningBox->isChecked());
    // Return in closeNextDialog relies on OK being the default button.
    QVERIFY(warningBox->OKBtn->isDefault());
}

// Without the fonts for other programs, the first Copy of the run offers to
// install them; whatever the answer, the barcode is copied and the offer
// does not come back.
void TestClipboard::offersTheFontsOnce_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("blocked");  // a file where the font folder should be made
    QTest::addColumn<bool>("cacheRefreshes");
    QTest::addColumn<int>("offers");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("error");
    // Installed fonts get no offer; a decline leaves the folder empty; a file at data/fonts makes
    // the folder impossible to create; a failed cache refresh still copies the fonts but reports
    // an error.
    QTest::addRow("installed") << true << true << false << true << 0 << false << "";
    QTest::addRow("declined") << false << false << false << true << 1 << false << "";
    QTest::addRow("accepted") << false << true << false << true << 1 << true << "";
    QTest::addRow("folder cannot be made")
        << false << true << true << true << 1 << false << "the folder cannot be made";
    QTest::addRow("font list not refreshed")
        << false << true << false << false << 1 << true << "fc-cache could not update the font list";
}

void TestClipboard::offersTheFontsOnce()
{
    QFETCH(bool, installed);
    QFETCH(bool, answer);
    QFETCH(bool, blocked);
    QFETCH(bool, cacheRefreshes);
    QFETCH(int, offers);
    QFETCH(bool, copied);
    QFETCH(QString, error);
    QTemporaryDir home;
    const QString fonts = home.filePath(QStringLiteral("data/fonts/strivo"));
    // An empty file where data/fonts belongs stops the font folder from being made beneath it.
    if (blocked) {
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("data"))));
        QFile file(home.filePath(QStringLiteral("data/fonts")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    desktop->fontFolder = fonts;
    desktop->confirmAnswer = answer;
    // The fake's answers are set before the copy that triggers the offer.
    desktop->refreshes = [&](const QString&) { return cacheRefreshes; };
    program->FontOffer.installed = [&] { return installed; };

    make("1234");
    copy();
    // A second copy proves the offer does not come back within the run.
    copy();
    QCOMPARE(desktop->confirmations.size(), offers);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("{-C}"));
    const QStringList own = QDir(barcodeFontFolder()).entryList({QStringLiteral("*.ttf")});
    // The program's own folder must hold fonts, or the comparison below would pass on two empty
    // lists.
    QVERIFY(!own.isEmpty());
    // Either every own font file name appears in the new folder, or none does.
    QCOMPARE(QDir(fonts).entryList({QStringLiteral("*.ttf")}), copied ? own : QStringList());
    if (copied) {
        QFile first(QDir(fonts).filePath(own.first()));
        QFile source(QDir(barcodeFontFolder()).filePath(own.first()));
        QVERIFY(first.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        // The installed copy must match its source byte for byte.
        QCOMPARE(first.readAll(), source.readAll());
        // The font cache is refreshed once, for the new folder alone.
        QCOMPARE(desktop->refreshedFontFolders, QStringList {fonts});
    }
    QCOMPARE(desktop->errors.size(), error.isEmpty() ? 0 : 1);
    if (!error.isEmpty())
        QVERIFY2(desktop->errors.first().contains(error), qPrintable(desktop->errors.first()));
}

// The RTF on the clipboard, opened by LibreOffice as a paste would, prints
// the barcode in its font at its size.
void TestClipboard::libreOfficePastesTheBarcodeFont()
{
    make("1234567890", "24");
    copy();
    QTemporaryDir dir;
    QFile rtf(dir.filePath(QStringLiteral("clipboard.rtf")));
    QVERIFY(rtf.open(QIODevice::WriteOnly));
    rtf.write(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")));
    rtf.close();

    const QString pdf = convertToPdf(rtf.fileName(), dir.path(), barcodeFontFolder());
    QVERIFY(!pdf.isEmpty());
    // pdffonts lists the font without spaces; exactly one entry means one font object.
    const QStringList fontLines = pdfFonts(pdf).split(u'\n').filter(QStringLiteral("Strivo25idHR-Regular"));
    QCOMPARE(fontLines.size(), 1);
    const QStringList columns = fontLines[0].split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(columns.at(columns.size() - 5), QStringLiteral("yes"));  // emb, counted from the end

    // The string's advance, 11050 of 1700 units per em, tells the size: 156 pt at 24 pt.
    const QList<PdfWord> words = pdfWords(pdf);
    QCOMPARE(words.size(), 1);
    // The 0.5 pt tolerance allows for rounding in the PDF text box.
    QVERIFY2(qAbs(words[0].box.width() - 11050.0 / 1700 * 24) < 0.5, qPrintable(QString::number(words[0].box.width())));

    // The page is rendered at 600 dpi before zbar reads it.
    const QImage page = renderPdfPage(pdf, 1, 600);
    // zbar must find exactly one barcode, holding the typed digits, so the glyphs printed are the
    // right ones.
    QCOMPARE(readWithZbar(page, 10), std::vector<std::string> {"1234567890"});
}

namespace {

// The language LibreOffice gives the text span that holds text, from the
// automatic styles of an ODF text document's content.xml.
QString spanLanguage(const QString& odt, const QString& text)
{
    QProcess unzip;
    // With -p, unzip writes content.xml to standard output instead of extracting it.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), odt, QStringLiteral("content.xml")});
    // A timeout gives a placeholder that fails the comparison instead of hanging the test.
    if (!unzip.waitForFinished(30000))
        return QStringLiteral("(unreadable)");
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    // Maps each automatic style's name to its fo:language; style tracks the last style:style
    // opened, and text properties are credited to it.
    QHash<QString, QString> languages;
    QString style;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.qualifiedName() == u"style:style")
            style = attributes.value(QStringLiteral("style:name")).toString();
        else if (xml.qualifiedName() == u"style:text-properties"
            && attributes.hasAttribute(QStringLiteral("fo:language")))
            languages[style] = attributes.value(QStringLiteral("fo:language")).toString();
        else if (xml.qualifiedName() == u"text:span") {
            const QString spanStyle = attributes.value(QStringLiteral("text:style-name")).toString();
            // readElementText takes in the whole span, child elements included, and compares its
            // full text.
            if (xml.readElementText(QXmlStreamReader::IncludeChildElements) == text)
                return languages.value(spanStyle, QStringLiteral("(the paragraph's)"));
        }
    }
    return QStringLiteral("(no such span)");
}

}  // namespace

// Barcodes are no language: LibreOffice underlines none of a pasted one or a
// filled label sheet's as misspelt.
void TestClipboard::libreOfficeChecksNoSpellingInBarcodes()
{
    make("1234567890", "24");
    copy();
    QTemporaryDir dir;
    QFile pasted(dir.filePath(QStringLiteral("clipboard.rtf")));
    QVERIFY(pasted.open(QIODevice::WriteOnly));
    pasted.write(QApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")));
    pasted.close();

    // The first label sheet template, with the barcode family as its one font.
    const LabelSheetRtf writer(kLabelSheets[0], {"Strivo 25i d HR"});
    const std::u16string barcode = u"{-CYo\u00A1}";
    // Two cells hold the same barcode at 24 pt.
    const LabelCell cells[] = {{barcode, 24, {}}, {barcode, 24, {}}};
    // Start, one row of both cells, and end make a complete document.
    const std::string sheet = writer.start() + writer.row(cells, 2) + writer.end();
    QFile filled(dir.filePath(QStringLiteral("sheet.rtf")));
    QVERIFY(filled.open(QIODevice::WriteOnly));
    filled.write(sheet.data(), qint64(sheet.size()));
    filled.close();

    // Both files go to LibreOffice in one call, each to an ODF text document.
    const QStringList odts =
        convertWithOffice({pasted.fileName(), filled.fileName()}, dir.path(), QStringLiteral("odt"));
    QCOMPARE(odts.size(), 2);
    for (const QString& odt : odts) {
        QVERIFY2(!odt.isEmpty(), "LibreOffice converted nothing");
        // zxx is the ISO 639 code for no linguistic content, which spelling checkers skip.
        QCOMPARE(spanLanguage(odt, u"{-CYo¡}"_qs), QStringLiteral("zxx"));
    }
}

QTEST_MAIN(TestClipboard)
#include "ClipboardTest.moc"
