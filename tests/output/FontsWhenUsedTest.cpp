// The program loads each barcode family when it is first used, not at start.
// A family that is not there when an output needs it would be replaced by a
// fallback font without a word: the sample page would print, the image would
// be written and the copy would paste, all of them unreadable. Each case
// takes a family nothing has used yet and checks its output with a real
// reader: poppler for the fonts in the printed page, ZXing for the image.
#include "BarcodeImages.h"
#include "FakeDesktop.h"
#include "PdfTools.h"
#include "ProgramRun.h"

#include "drawing/BarcodeFonts.h"
#include "drawing/BarcodeImage.h"
#include "drawing/SamplePage.h"
#include "encoding/FontSelection.h"
#include "output/SamplePrint.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

enum class Output { SamplePage, Export, Copy };

struct Options {
    BarcodeKind kind;
    bool bearer;
    HeightLetter height;
};

QString familyOf(const Options& options)
{
    return QString::fromStdString(SelectFontFamily(options.kind, options.height, options.bearer));
}

// The program's own files that fontconfig offers this process for a family:
// those it has loaded (the desktop's copies live elsewhere).
QStringList ownFilesOffered(const QString& family)
{
    const QString own = QDir(barcodeFontFolder()).canonicalPath();
    QStringList files;
    for (const QString& file : fontFilesOffering(family)) {
        if (QFileInfo(file).canonicalPath() == own)
            files.append(file);
    }
    return files;
}

QString encoded(const QString& input, const Options& options)
{
    BarcodeOptions barcode;
    barcode.kind = options.kind;
    barcode.bearer = options.bearer;
    barcode.height = options.height;
    const EncodeResult result = EncodeBarcode(input.toStdString(), barcode);
    return QString::fromStdU16String(result.barcode.fontString);
}

}  // namespace

Q_DECLARE_METATYPE(Output)
Q_DECLARE_METATYPE(Options)

class TestFontsWhenUsed : public QObject, ProgramRun {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void outputHasTheRealFont_data();
    void outputHasTheRealFont();

private:
    void choose(const Options& options);
    void make(const QString& input);
    QString samplePageFromWindow();
    QString samplePageOnItsOwn(const QString& input, const Options& options);
    QImage exportFromWindow();

    FakeDesktop desktop;
    QTemporaryDir dir;
    QDialog* exportDialog = nullptr;
    int pages = 0;
};

void TestFontsWhenUsed::initTestCase()
{
    QVERIFY(dir.isValid());
    desktop.documents = dir.path();
    // As the program entry does.
    loadBarcodeFontsWhenUsed();
    // The export dialog saves once, then is closed.
    start(desktop, [this](QDialog* dialog) {
        if (dialog == exportDialog)
            dialog->findChild<QPushButton*>("MakeGraphic")->click();
    });
    exportDialog = &program->Convert2;
    QVERIFY(QTest::qWaitForWindowExposed(&program->Form1));
    // Up and drawn, and no family loaded yet.
    for (const std::string& family : AllFontFamilies())
        QVERIFY2(ownFilesOffered(QString::fromStdString(family)).isEmpty(), family.c_str());
}

void TestFontsWhenUsed::cleanupTestCase() { stop(); }

// From a window that shows no barcode, as at start: an option changed while
// one is shown would re-style it, and load another family on the way.
void TestFontsWhenUsed::choose(const Options& options)
{
    TForm1& form = program->Form1;
    form.BarTextInput->clear();
    form.MakeBarCodeClick->click();
    QVERIFY(!form.barcodeMade());
    const QList<QRadioButton*> kinds = {form.StandardButton, form.HumanButton, form.ITF14};
    kinds[int(options.kind)]->click();
    if (form.BearerBox->isChecked() != options.bearer)
        form.BearerBox->click();
    const QList<QRadioButton*> heights = {form.SizeB, form.SizeC, form.SizeD, form.SizeE, form.SizeF};
    heights[int(options.height)]->click();
}

void TestFontsWhenUsed::make(const QString& input)
{
    program->Form1.BarTextInput->setText(input);
    program->Form1.MakeBarCodeClick->click();
    QVERIFY(program->Form1.barcodeMade());
}

QString TestFontsWhenUsed::samplePageFromWindow()
{
    desktop.printToFile = dir.filePath(QStringLiteral("sample%1.pdf").arg(++pages));
    program->Form1.PrintBarCode->click();
    return desktop.printToFile;
}

QString TestFontsWhenUsed::samplePageOnItsOwn(const QString& input, const Options& options)
{
    SampleContent content;
    content.input = input;
    content.encoded = encoded(input, options);
    content.family = familyOf(options);
    content.humanReadable = options.kind == BarcodeKind::HumanReadable;
    content.itf14 = options.kind == BarcodeKind::Itf14;
    content.bearer = options.bearer;
    content.tallest = options.height == HeightLetter::F;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QString pdf = dir.filePath(QStringLiteral("sample%1.pdf").arg(++pages));
    printer.setOutputFileName(pdf);
    QString error;
    if (!PrintSamplePage(printer, content, &error))
        qWarning("%s", qPrintable(error));
    return pdf;
}

QImage TestFontsWhenUsed::exportFromWindow()
{
    const QString file = dir.filePath(QStringLiteral("export.png"));
    QFile::remove(file);
    desktop.nextSaveName = file;
    desktop.nextFilterIndex = 4;  // PNG
    program->Form1.BuildGraphic->click();
    QImageReader reader(file);
    return reader.read();
}

void TestFontsWhenUsed::outputHasTheRealFont_data()
{
    QTest::addColumn<Output>("output");
    QTest::addColumn<bool>("fromWindow");
    QTest::addColumn<QString>("input");
    QTest::addColumn<Options>("options");

    // A different family in every row: each is loaded by the row that uses it.
    QTest::addRow("sample page, Make and Sample")
        << Output::SamplePage << true << "1234567890" << Options {BarcodeKind::Standard, false, HeightLetter::E};
    QTest::addRow("sample page drawn on its own")
        << Output::SamplePage << false << "20481632" << Options {BarcodeKind::Standard, true, HeightLetter::C};
    QTest::addRow("export, Make and Export")
        << Output::Export << true << "0061414100041" << Options {BarcodeKind::Itf14, true, HeightLetter::B};
    QTest::addRow("export drawn on its own")
        << Output::Export << false << "97350053" << Options {BarcodeKind::HumanReadable, false, HeightLetter::D};
    QTest::addRow("copy, Make and Copy") << Output::Copy << true << "55443322"
                                         << Options {BarcodeKind::HumanReadable, true, HeightLetter::F};
}

void TestFontsWhenUsed::outputHasTheRealFont()
{
    QFETCH(const Output, output);
    QFETCH(const bool, fromWindow);
    QFETCH(const QString, input);
    QFETCH(const Options, options);
    const QString family = familyOf(options);
    QVERIFY2(ownFilesOffered(family).isEmpty(), "an earlier case used the family");

    if (fromWindow) {
        choose(options);
        QCOMPARE(QString::fromStdString(SelectFontFamily(program->Form1.readOptionsButSize())), family);
        make(input);
    }
    const QString digits = QString::fromStdString(digitsOf(encoded(input, options)));
    switch (output) {
    case Output::SamplePage: {
        const QString pdf = fromWindow ? samplePageFromWindow() : samplePageOnItsOwn(input, options);
        // Embedded under its PostScript name: the family without spaces.
        const QString fonts = pdfFonts(pdf);
        QVERIFY2(fonts.contains(QString(family).remove(u' ') + QStringLiteral("-Regular")), qPrintable(fonts));
        break;
    }
    case Output::Export: {
        const QImage image =
            fromWindow ? exportFromWindow() : DrawBarcodeImage(encoded(input, options), family, 24, 300);
        QVERIFY(!image.isNull());
        const std::vector<std::string> read = readWithZXing(image.convertToFormat(QImage::Format_Grayscale8));
        QCOMPARE(read, std::vector<std::string> {digits.toStdString()});
        break;
    }
    case Output::Copy: {
        program->Form1.CopyClipBoard->click();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QVERIFY(copied->data(QStringLiteral("text/rtf")).contains(family.toLatin1()));
        // What the preview draws with, and the word processor gets named.
        QTextCursor cursor(program->Form1.BarCodeOut->document());
        cursor.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(QFontInfo(cursor.charFormat().font()).family(), family);
        break;
    }
    }
    // One face of the family, whichever copy the desktop has; an image on
    // its own is drawn from the program's font file and loads none itself.
    if (output == Output::Export && !fromWindow)
        QVERIFY(fontFilesOffering(family).size() <= 1);
    else
        QCOMPARE(fontFilesOffering(family).size(), 1);
}

QTEST_MAIN(TestFontsWhenUsed)
#include "FontsWhenUsedTest.moc"
