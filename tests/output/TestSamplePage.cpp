/*
 * Tests the sample page printed three ways: from the main form's PrintBarCode button through the
 * fake desktop's print dialog into a PDF, directly through PrintSamplePage, and by the
 * strivo-encode command line with --sample. Each printed PDF is checked against SamplePageLayout:
 * the first word of each run must stand where the layout puts it, and each of six barcode bands
 * cut from a 300 dpi rendering must scan as the encoded digits. The full-disk cases use FullDisk,
 * which is either a real small file system named by STRIVO_SMALL_DISK or a per-file size limit in
 * the temporary folder. They check that the error names the file and the system's reason, and that
 * the PDF printed earlier is left unchanged.
 */
#include "BarcodeImages.h"
#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "PdfTools.h"

#include "app/Strivo.h"
#include "output/BarcodeFonts.h"
#include "output/SamplePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace {

// The printer works at 1200 dpi, so one pixel is 72 / 1200 = 0.06 points; this converts layout
// pixels and is also the allowed error.
constexpr double kPointsPerPixel = 72.0 / 1200;  // the high-resolution PDF printer

// Every run of the layout stands in the PDF where the layout puts it (offset by
// the page's margin), to within one printer pixel; the barcode family is embedded.
void verifyPageMatchesLayout(const QString& pdf, const QList<SampleRun>& runs, QPointF origin)
{
    const QList<PdfWord> words = pdfWords(pdf);
    for (const SampleRun& run : runs) {
        // PDF words are split at spaces, so only the run's first word is looked for;
        // SectionSkipEmpty skips any leading spaces.
        const QString first = run.text.section(u' ', 0, 0, QString::SectionSkipEmpty);
        // The origin is in points and topLeft is in printer pixels; with origin (36, 36) and
        // topLeft (500, 1000), the word is expected at (66, 96).
        const QPointF expected = origin + QPointF(run.topLeft) * kPointsPerPixel;
        const bool found = std::any_of(words.begin(), words.end(), [&](const PdfWord& word) {
            return word.text == first && qAbs(word.box.left() - expected.x()) <= kPointsPerPixel &&
                   qAbs(word.box.top() - expected.y()) <= kPointsPerPixel;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("'%1' not at %2, %3").arg(run.text).arg(expected.x()).arg(expected.y())));
    }
}

// Each of the six samples, cut out of a 300 dpi rendering of the page, scans.
void verifySamplesScan(const QString& pdf, const QList<SampleRun>& runs, QPointF origin,
                       const std::string& digits)
{
    const QImage page = renderPdfPage(pdf, 1, 300);
    QVERIFY(!page.isNull());
    QList<int> tops;
    for (const SampleRun& run : runs) {
        if (run.barcode)
            tops.append(int((origin.y() + run.topLeft.y() * kPointsPerPixel) * 300 / 72));
    }
    // The page height closes the last band, so the loop below reads tops[0] to tops[6] and relies
    // on the layout giving six barcode runs from top to bottom.
    tops.append(page.height());
    for (int i = 0; i < 6; ++i) {
        const QImage band = page.copy(0, tops[i], page.width(), tops[i + 1] - tops[i]);
        // Each band must decode exactly once, to the expected digits; readWithZbar is also given
        // the digit count.
        QCOMPARE(readWithZbar(band, int(digits.size())), std::vector<std::string>{digits});
    }
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields a fixed marker instead of its contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
}

// Every word of the PDF's first page, as poppler reads it.
QStringList pdfText(const QString& pdf)
{
    QStringList texts;
    for (const PdfWord& word : pdfWords(pdf))
        texts << word.text;
    return texts;
}

// The disk the fault cases write to: a real small file system where the
// runner mounted one (with_small_disk.sh), else a folder whose files a size
// limit keeps small. Filling it leaves no room for a sample page.
class FullDisk {
public:
    FullDisk(bool real, const QString& folder) : m_real(real), m_folder(folder) {}
    // Removing the filler on destruction means a case that stops early does not leave the small
    // file system full for the next one.
    ~FullDisk() { QFile::remove(filler()); }

    QString folder() const { return m_folder; }
    QString reason() const
    {
        // These are the system error texts for a full file system (ENOSPC) and for a file over the
        // size limit (EFBIG), which are expected inside the error messages.
        return m_real ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
    }
    // Runs work with the disk full.
    template <typename Work>
    void whileFull(Work&& work)
    {
        if (!m_real) {
            // In limit mode no disk is filled; work runs while WithFileSizeLimit holds files to
            // kLimit bytes.
            WithFileSizeLimit(kLimit, [&] { work(); return 0; });
            return;
        }
        QFile fill(filler());
        // Writes are unbuffered so that a short write shows up at once instead of being held back
        // in a buffer.
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray chunk(512, 'f');
        // 512-byte chunks are written until one is not written in full, which means the file
        // system has no room left.
        while (fill.write(chunk) == chunk.size()) {
        }
        fill.close();
        work();
        // The filler is removed right after the work, so the steps that follow find room again.
        QFile::remove(filler());
    }
    // For a program the test starts: as a shell would run it under `ulimit -f`.
    void limitChild(QProcess& process) const
    {
        if (!m_real) {
            // The modifier runs in the child before the program starts: SIGXFSZ goes back to its
            // default handling and only the soft size limit is lowered to kLimit, with the hard
            // limit kept.
            process.setChildProcessModifier([] {
                std::signal(SIGXFSZ, SIG_DFL);
                rlimit limit{};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = kLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
    }

    // 4096 bytes is well below the size of a page, so any write of one fails.
    static constexpr rlim_t kLimit = 4096;  // a sample page takes about 12 KB

private:
    QString filler() const { return m_folder + QStringLiteral("/filler"); }
    bool m_real;
    QString m_folder;
};

void addDiskRows()
{
    QTest::addColumn<bool>("realDisk");
    // Every fault case runs twice, once under a file size limit and once on a real small file
    // system.
    QTest::addRow("file size limit") << false;
    QTest::addRow("small file system") << true;
}

}  // namespace

class TestSamplePage : public QObject {
    Q_OBJECT

private slots:
    // The barcode fonts are loaded once for all cases, so the families can be printed and embedded
    // in the PDFs.
    void initTestCase() { loadBarcodeFonts(); }
    void init();
    void cleanup();

    void refusesBeforeMake();
    void cancelledDialogPrintsNothing();
    void printsThePageToPdf_data();
    void printsThePageToPdf();
    void printerErrorIsReported();
    void windowFullDisk_data() { addDiskRows(); }
    void windowFullDisk();
    void commandLineSample_data();
    void commandLineSample();
    void commandLineFullDisk_data() { addDiskRows(); }
    void commandLineFullDisk();

private:
    void make(const QString& input)
    {
        form->findChild<QLineEdit*>("BarTextInput")->setText(input);
        form->findChild<QPushButton*>("MakeBarCodeClick")->click();
    }
    void sample() { form->findChild<QPushButton*>("PrintBarCode")->click(); }
    // The disk of a fault case; nothing when the case is skipped.
    std::unique_ptr<FullDisk> fullDisk()
    {
        // The limit case uses the temporary folder; the real case needs STRIVO_SMALL_DISK, and
        // with it unset nullptr is returned and the caller skips the case.
        QFETCH(bool, realDisk);
        if (!realDisk)
            return std::make_unique<FullDisk>(false, dir->path());
        const QString disk = qEnvironmentVariable("STRIVO_SMALL_DISK");
        if (disk.isEmpty())
            return nullptr;
        return std::make_unique<FullDisk>(true, disk);
    }

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSamplePage::init()
{
    desktop = std::make_unique<FakeDesktop>();
    form = std::make_unique<TForm1>(*desktop);
    dir = std::make_unique<QTemporaryDir>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // The start-up ran; its warnings (no data folder here) are not these tests' subject.
    desktop->warnings.clear();
    desktop->warningPositions.clear();
}

void TestSamplePage::cleanup()
{
    form.reset();
    desktop.reset();
    dir.reset();
}

void TestSamplePage::refusesBeforeMake()
{
    sample();
    QCOMPARE(form->findChild<QTextEdit*>("BarCodeOut")->toPlainText(),
             QStringLiteral("Please click \"Make\" before printing a sample"));
    // A refused sample leaves the encoded text empty and never opens a print dialog.
    QVERIFY(form->findChild<QLineEdit*>("BarTextOut")->text().isEmpty());
    QCOMPARE(desktop->beeps, 1);
    QCOMPARE(desktop->printDialogs, 0);
}

void TestSamplePage::cancelledDialogPrintsNothing()
{
    make("1234567890");
    // printerChosen false acts as a cancelled print dialog: one dialog is shown, no file is
    // written, no error is reported and the barcode survives.
    desktop->printerChosen = false;
    desktop->printToFile = dir->filePath("sample.pdf");
    sample();
    QCOMPARE(desktop->printDialogs, 1);
    QVERIFY(!QFile::exists(desktop->printToFile));
    QVERIFY(form->barcodeMade());
    QVERIFY(desktop->errors.isEmpty());
}

void TestSamplePage::printsThePageToPdf_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("tallest");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("type");
    // Each row gives the kind button, whether to use the tallest size (SizeF, else SizeD), the
    // input, the family expected in the PDF and the sample's type text.
    QTest::addRow("human d") << "HumanButton" << false << "1234567890" << "Strivo 25i d HR"
                             << "Strivo, human readable";
    QTest::addRow("standard f") << "StandardButton" << true << "98765432" << "Strivo 25i f" << "Strivo";
    QTest::addRow("itf14 closed box") << "ITF14" << false << "0061414100041" << "Strivo ITF14 d"
                                      << "ITF-14 with closed box";
}

void TestSamplePage::printsThePageToPdf()
{
    QFETCH(QString, kind);
    QFETCH(bool, tallest);
    QFETCH(QString, input);
    QFETCH(QString, family);
    QFETCH(QString, type);
    form->findChild<QRadioButton*>(kind)->setChecked(true);
    form->findChild<QRadioButton*>(tallest ? "SizeF" : "SizeD")->setChecked(true);
    make(input);
    QVERIFY(form->barcodeMade());
    desktop->printToFile = dir->filePath("sample.pdf");
    sample();
    QVERIFY(desktop->errors.isEmpty());
    QCOMPARE(pdfPageCount(desktop->printToFile), 1);

    SampleContent content;
    content.input = input;
    content.encoded = form->findChild<QLineEdit*>("BarTextOut")->text();
    content.family = family;
    // The content is rebuilt from the same choices so the expected layout can be worked out
    // independently; bearer follows ITF-14 in these rows.
    content.humanReadable = kind == "HumanButton";
    content.itf14 = kind == "ITF14";
    content.bearer = kind == "ITF14";
    content.tallest = tallest;
    QCOMPARE(SampleTypeText(content), type);
    // 1200 by 1200 matches the HighResolution printer, so layout pixels and printed pixels agree.
    const QList<SampleRun> runs = SamplePageLayout(content, 1200, 1200);
    // The page margin is 36 points, which is half an inch on each side.
    const QPointF margin(36, 36);
    verifyPageMatchesLayout(desktop->printToFile, runs, margin);
    // The embedded font's name is the family with spaces removed plus -Regular, so "Strivo 25i f"
    // is looked for as "Strivo25if-Regular".
    QVERIFY(pdfFonts(desktop->printToFile).contains(QString(family).remove(u' ') + QStringLiteral("-Regular")));
    // ITF-14 samples at GS1 heights overlap the next one; the band above the
    // overlap still scans.
    verifySamplesScan(desktop->printToFile, runs, margin, digitsOf(content.encoded));
}

void TestSamplePage::printerErrorIsReported()
{
    make("1234567890");
    // A folder that does not exist makes the write fail; the error must name the path, and the
    // barcode must stay made.
    desktop->printToFile = QStringLiteral("/nonexistent-folder/sample.pdf");
    sample();
    QCOMPARE(desktop->errors.size(), 1);
    QVERIFY(desktop->errors[0].contains(QStringLiteral("/nonexistent-folder/sample.pdf")));
    QVERIFY(form->barcodeMade());
}

// The disk fills up while a sample page is printed to a PDF file: the error
// names the file, and the page printed there before stays whole.
void TestSamplePage::windowFullDisk()
{
    const std::unique_ptr<FullDisk> disk = fullDisk();
    if (!disk)
        QSKIP("no small file system mounted (with_small_disk.sh mounts one)");
    const QString path = disk->folder() + QStringLiteral("/sample.pdf");
    make("1234567890");
    desktop->printToFile = path;
    sample();
    QVERIFY(desktop->errors.isEmpty());
    // The first page is printed while there is room, and its bytes are kept to compare after the
    // failing print.
    const QByteArray before = contents(path);

    make("98765432");
    // Different digits make the failed page distinguishable from the one printed before it.
    disk->whileFull([&] { sample(); });
    QCOMPARE(desktop->errors, QStringList{QStringLiteral("Unable to write to %1: %2").arg(path, disk->reason())});
    QCOMPARE(contents(path), before);
    QVERIFY(pdfText(path).contains(QStringLiteral("1234567890")));
    // Hidden files are listed too, so no partial or temporary file may be left beside the PDF.
    QCOMPARE(QDir(disk->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"sample.pdf"});

    // The reason the window shows comes from the page's printing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SampleContent content;
    content.encoded = form->findChild<QLineEdit*>("BarTextOut")->text();
    content.family = QStringLiteral("Strivo 25i d");
    QString error;
    // PrintSamplePage returns false and fills error with the same message the window reports.
    disk->whileFull([&] { QVERIFY(!PrintSamplePage(printer, content, &error)); });
    QCOMPARE(error, QStringLiteral("Unable to write to %1: %2").arg(path, disk->reason()));
    QCOMPARE(contents(path), before);
    // With room again the same printer succeeds and leaves error empty.
    QVERIFY(PrintSamplePage(printer, content, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(pdfPageCount(path), 1);
    // The PDF is removed so a real small file system is left with its space free.
    QFile::remove(path);
}

void TestSamplePage::commandLineSample_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("pageSize");
    QTest::addRow("letter human bearer") << QStringList{"--type", "human", "--bearer", "--height", "b"}
                                         << "55-66 77 88" << "(letter)";
    QTest::addRow("a4 itf14 open") << QStringList{"--type", "itf14", "--paper", "a4"} << "1234567890128"
                                   << "(A4)";
}

// strivo-encode --sample makes the same page, through the same layout.
void TestSamplePage::commandLineSample()
{
    QFETCH(QStringList, options);
    QFETCH(QString, data);
    QFETCH(QString, pageSize);
    // The space in the file name checks that the path reaches strivo-encode as one argument.
    const QString pdf = dir->filePath("cli sample.pdf");
    QProcess encode;
    encode.start(QCoreApplication::applicationDirPath() + "/strivo-encode",
                 options + QStringList{"--sample", pdf, data});
    QVERIFY(encode.waitForFinished(60000));
    QCOMPARE(encode.exitCode(), 0);
    QCOMPARE(pdfPageCount(pdf), 1);

    QProcess info;
    // pdfinfo's page size line ends in a paper name such as "(letter)" or "(A4)", which is matched
    // here.
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(pageSize));

    QProcess family;
    // options.mid(0) is a copy, so --family is not appended to the options used below, while
    // options << data adds the data for the run that prints the encoded text.
    family.start(QCoreApplication::applicationDirPath() + "/strivo-encode", options.mid(0) << "--family");
    QVERIFY(family.waitForFinished());
    QProcess font;
    font.start(QCoreApplication::applicationDirPath() + "/strivo-encode", options << data);
    QVERIFY(font.waitForFinished());

    SampleContent content;
    content.input = data;
    content.encoded = QString::fromUtf8(font.readAllStandardOutput()).trimmed();
    content.family = QString::fromUtf8(family.readAllStandardOutput()).trimmed();
    // The flags come from the option words, "human" and "itf14" being values given after --type;
    // tallest keeps its default.
    content.humanReadable = options.contains("human");
    content.itf14 = options.contains("itf14");
    content.bearer = options.contains("--bearer");
    const QList<SampleRun> runs = SamplePageLayout(content, 1200, 1200);
    // The command-line page is compared with no margin offset, unlike the window's printer.
    verifyPageMatchesLayout(pdf, runs, QPointF(0, 0));
    verifySamplesScan(pdf, runs, QPointF(0, 0), digitsOf(content.encoded));
}

// strivo-encode --sample on a full disk: exit 1 with the file and the
// system's reason, the previous page whole and no file left beside it.
void TestSamplePage::commandLineFullDisk()
{
    const std::unique_ptr<FullDisk> disk = fullDisk();
    if (!disk)
        QSKIP("no small file system mounted (with_small_disk.sh mounts one)");
    const QString pdf = disk->folder() + QStringLiteral("/k.pdf");
    // Each run returns its exit code and standard error; the size limit is applied to the child
    // only when full is set.
    const auto encode = [&](const QString& data, bool full) {
        QProcess process;
        if (full)
            disk->limitChild(process);
        process.start(QCoreApplication::applicationDirPath() + "/strivo-encode", {"--sample", pdf, data});
        process.waitForFinished(60000);
        return std::pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
    };
    // With room, the first run exits 0 and writes nothing to standard error.
    QCOMPARE(encode("1234567890", false), std::pair(0, QString()));
    const QByteArray before = contents(pdf);

    std::pair<int, QString> failed;
    disk->whileFull([&] { failed = encode("98765432", true); });
    QCOMPARE(failed.first, 1);
    QCOMPARE(failed.second, QStringLiteral("strivo-encode: Unable to write to %1: %2\n").arg(pdf, disk->reason()));
    QCOMPARE(contents(pdf), before);
    QCOMPARE(QDir(disk->folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"k.pdf"});
    QVERIFY(pdfText(pdf).contains(QStringLiteral("1234567890")));

    // With room again the new page replaces the old one, whole.
    QCOMPARE(encode("98765432", false), std::pair(0, QString()));
    QCOMPARE(pdfPageCount(pdf), 1);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("98765432")));
    // A PDF that ends in %%EOF was written out to its end.
    QVERIFY(contents(pdf).trimmed().endsWith("%%EOF"));
    QFile::remove(pdf);
}

QTEST_MAIN(TestSamplePage)
#include "TestSamplePage.moc"
