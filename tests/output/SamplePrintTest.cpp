#include "BarcodeImages.h"
#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "PdfTools.h"

#include "app/Program.h"
#include "app/Strivo.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/SamplePage.h"
#include "output/SamplePrint.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cmath>
#include <csignal>
#include <memory>
#include <optional>

#include <sys/resource.h>

namespace {

constexpr double kPointsPerPixel = 72.0 / 1200;  // the high-resolution PDF printer
constexpr int kScanDpi = 300;

// The printer the window's print dialog gives for a PDF file (FakeDesktop),
// or, with margins of zero, the one strivo-encode --sample prints on.
void setUpPdfPrinter(QPrinter& printer, const QString& path, double marginInches,
    std::optional<QPageSize::PageSizeId> paper = std::nullopt)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    if (paper)
        printer.setPageSize(QPageSize(*paper));
    printer.setPageMargins(QMarginsF(marginInches, marginInches, marginInches, marginInches), QPageLayout::Inch);
}

int pageCountOf(const QList<SampleRun>& runs) { return runs.isEmpty() ? 0 : runs.last().page + 1; }

// Every run of the layout stands in the PDF where the layout puts it (offset by
// the page's margin), on its page, to within one printer pixel. Poppler takes
// no font ascent of 3 em or more (the ITF-14 f family's is 3.1 em), so for a
// barcode only the left edge counts here and its ink shows its top.
void verifyPageMatchesLayout(const QString& pdf, const QList<SampleRun>& runs, QPointF origin)
{
    const QList<PdfWord> words = pdfWords(pdf);
    for (const SampleRun& run : runs) {
        const QString first = run.text.section(u' ', 0, 0, QString::SectionSkipEmpty);
        const QPointF expected = origin + QPointF(run.topLeft) * kPointsPerPixel;
        const bool found = std::any_of(words.begin(), words.end(), [&](const PdfWord& word) {
            return word.page == run.page + 1 && word.text == first
                && qAbs(word.box.left() - expected.x()) <= kPointsPerPixel
                && (run.barcode || qAbs(word.box.top() - expected.y()) <= kPointsPerPixel);
        });
        QVERIFY2(found,
            qPrintable(QStringLiteral("'%1' not at %2, %3 on page %4")
                           .arg(run.text)
                           .arg(expected.x())
                           .arg(expected.y())
                           .arg(run.page + 1)));
    }
}

int toScan(double points) { return int(std::lround(points * kScanDpi / 72)); }

// The samples of a printed page, rendered at 300 dpi: each sample's ink,
// right of the barcode edge, starts at its top, is as tall as its font's
// text cell and ends with white rows above the next sample (or within the
// printable area), so no two samples' ink boxes meet; and each, cut out from
// its top to the next one's, scans with zbar and ZXing.
void verifySamplesApartAndScan(const QString& pdf, const QPrinter& printer, const QList<SampleRun>& runs,
    QPointF origin, const std::string& digits)
{
    QCOMPARE(pdfPageCount(pdf), pageCountOf(runs));
    constexpr int kSlack = 2;  // pixels an edge may move in rounding and smoothing
    const int bottom = toScan(origin.y() + printer.height() * kPointsPerPixel);
    for (int page = 0; page < pageCountOf(runs); ++page) {
        const QImage rendered = renderPdfPage(pdf, page + 1, kScanDpi);
        QVERIFY(!rendered.isNull());
        // The samples' tops, and those of the notes that stand for samples
        // left out, which end the sample above them as a sample would.
        QList<int> tops;
        QList<const SampleRun*> samples;
        for (const SampleRun& run : runs) {
            if ((run.barcode || run.leftOut) && run.page == page) {
                samples.append(&run);
                tops.append(toScan(origin.y() + run.topLeft.y() * kPointsPerPixel));
            }
        }
        QVERIFY(!samples.isEmpty());
        tops.append(bottom + 2 * kSlack);
        for (qsizetype i = 0; i < samples.size(); ++i) {
            const SampleRun& sample = *samples[i];
            if (!sample.barcode)
                continue;
            const QString where = QStringLiteral("%1 points on page %2").arg(sample.pointSize).arg(page + 1);
            const int start = tops[i] - kSlack;
            const int end = std::min(tops[i + 1] - kSlack, int(rendered.height()));
            const int left = toScan(origin.x() + sample.topLeft.x() * kPointsPerPixel);
            int first = -1;
            int last = -1;
            for (int y = start; y < end; ++y) {
                const uchar* row = rendered.constScanLine(y);
                if (std::any_of(row + left, row + rendered.width(), [](uchar v) { return v < 128; })) {
                    if (first < 0)
                        first = y;
                    last = y;
                }
            }
            const QFontMetricsF metrics(barcodeFont(sample.family, sample.pointSize), &printer);
            const double cell = (metrics.ascent() + metrics.descent()) * kPointsPerPixel * kScanDpi / 72;
            QVERIFY2(first >= 0 && qAbs(first - tops[i]) <= kSlack,
                qPrintable(QStringLiteral("%1: ink from %2, its top %3").arg(where).arg(first).arg(tops[i])));
            QVERIFY2(qAbs(last - first + 1 - cell) <= 3,
                qPrintable(
                    QStringLiteral("%1: ink %2 px tall, its text cell %3").arg(where).arg(last - first + 1).arg(cell)));
            QVERIFY2(last < end - 1,
                qPrintable(QStringLiteral("%1: ink down to %2, the next starts at %3").arg(where).arg(last).arg(end)));

            const QImage band = rendered.copy(0, start, rendered.width(), end - start);
            QVERIFY2(readWithZbar(band, int(digits.size())) == std::vector<std::string> {digits}, qPrintable(where));
            QVERIFY2(readWithZXing(band) == std::vector<std::string> {digits}, qPrintable(where));
        }
    }
}

// The lines the samples of a page without the ITF-14 lines stand on where
// they fit: line 19 and on, advancing 2, 2, 3, 3, 4 lines (one more each for
// height F).
QList<int> describedSampleLines(bool tallest)
{
    QList<int> lines;
    int n = 19;
    for (int i = 0; i < 6; ++i) {
        lines.append(n);
        n += 2 + i / 2 + (tallest ? 1 : 0);
    }
    return lines;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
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
    FullDisk(bool real, const QString& folder)
        : m_real(real)
        , m_folder(folder)
    {
    }
    ~FullDisk() { QFile::remove(filler()); }

    QString folder() const { return m_folder; }
    QString reason() const
    {
        return m_real ? QStringLiteral("No space left on device") : QStringLiteral("File too large");
    }
    // Runs work with the disk full.
    template <typename Work>
    void whileFull(Work&& work)
    {
        if (!m_real) {
            WithFileSizeLimit(kLimit, [&] {
                work();
                return 0;
            });
            return;
        }
        QFile fill(filler());
        QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray chunk(512, 'f');
        while (fill.write(chunk) == chunk.size()) { }
        fill.close();
        work();
        QFile::remove(filler());
    }
    // For a program the test starts: as a shell would run it under `ulimit -f`.
    void limitChild(QProcess& process) const
    {
        if (!m_real) {
            process.setChildProcessModifier([] {
                std::signal(SIGXFSZ, SIG_DFL);
                rlimit limit {};
                getrlimit(RLIMIT_FSIZE, &limit);
                limit.rlim_cur = kLimit;
                setrlimit(RLIMIT_FSIZE, &limit);
            });
        }
    }

    static constexpr rlim_t kLimit = 4096;  // a sample page takes about 12 KB

private:
    QString filler() const { return m_folder + QStringLiteral("/filler"); }
    bool m_real;
    QString m_folder;
};

void addDiskRows()
{
    QTest::addColumn<bool>("realDisk");
    QTest::addRow("file size limit") << false;
    QTest::addRow("small file system") << true;
}

}  // namespace

class TestSamplePage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { loadBarcodeFonts(); }
    void init();
    void cleanup();

    void refusesBeforeMake();
    void cancelledDialogPrintsNothing();
    void printsThePageToPdf_data();
    void printsThePageToPdf();
    void printerErrorIsReported();
    void itf14SamplesStandApart_data();
    void itf14SamplesStandApart();
    void families25iKeepTheirLines_data();
    void families25iKeepTheirLines();
    void windowFullDisk_data() { addDiskRows(); }
    void windowFullDisk();
    void commandLineSample_data();
    void commandLineSample();
    void commandLineFullDisk_data() { addDiskRows(); }
    void commandLineFullDisk();
    void longDataKeepsToThePage_data();
    void longDataKeepsToThePage();
    void windowRefusesDataTooLongForEverySize();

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
        QFETCH(bool, realDisk);
        if (!realDisk)
            return std::make_unique<FullDisk>(false, dir->path());
        const QString disk = qEnvironmentVariable("STRIVO_SMALL_DISK");
        if (disk.isEmpty())
            return nullptr;
        return std::make_unique<FullDisk>(true, disk);
    }

    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
    TForm1* form = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSamplePage::init()
{
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
    form = &program->Form1;
    dir = std::make_unique<QTemporaryDir>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The start-up ran; its warnings (no data folder here) are not these tests' subject.
    desktop->warnings.clear();
    desktop->warningPositions.clear();
}

void TestSamplePage::cleanup()
{
    program.reset();
    form = nullptr;
    desktop.reset();
    dir.reset();
}

void TestSamplePage::refusesBeforeMake()
{
    sample();
    QCOMPARE(form->findChild<QTextEdit*>("BarCodeOut")->toPlainText(),
        QStringLiteral("Please click \"Make\" before printing a sample"));
    QVERIFY(form->findChild<QLineEdit*>("BarTextOut")->text().isEmpty());
    QCOMPARE(desktop->beeps, 1);
    QCOMPARE(desktop->printDialogs, 0);
}

void TestSamplePage::cancelledDialogPrintsNothing()
{
    make("1234567890");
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
    QTest::addRow("human d") << "HumanButton" << false << "1234567890"
                             << "Strivo 25i d HR"
                             << "Strivo, human readable";
    QTest::addRow("standard f") << "StandardButton" << true << "98765432"
                                << "Strivo 25i f"
                                << "Strivo";
    QTest::addRow("itf14 closed box") << "ITF14" << false << "0061414100041"
                                      << "Strivo ITF14 d"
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

    SampleContent content;
    content.input = input;
    content.encoded = form->findChild<QLineEdit*>("BarTextOut")->text();
    content.family = family;
    content.humanReadable = kind == "HumanButton";
    content.itf14 = kind == "ITF14";
    content.bearer = kind == "ITF14";
    content.tallest = tallest;
    QCOMPARE(SampleTypeText(content), type);
    QPrinter printer(QPrinter::HighResolution);
    setUpPdfPrinter(printer, desktop->printToFile, 0.5);
    const QList<SampleRun> runs = SamplePageLayout(content, printer);
    const QPointF margin(36, 36);
    verifyPageMatchesLayout(desktop->printToFile, runs, margin);
    QVERIFY(pdfFonts(desktop->printToFile).contains(QString(family).remove(u' ') + QStringLiteral("-Regular")));
    verifySamplesApartAndScan(desktop->printToFile, printer, runs, margin, digitsOf(content.encoded));
}

void TestSamplePage::printerErrorIsReported()
{
    make("1234567890");
    desktop->printToFile = QStringLiteral("/nonexistent-folder/sample.pdf");
    sample();
    QCOMPARE(desktop->errors.size(), 1);
    QVERIFY(desktop->errors[0].contains(QStringLiteral("/nonexistent-folder/sample.pdf")));
    QVERIFY(form->barcodeMade());
}

void TestSamplePage::itf14SamplesStandApart_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("closed");
    for (const char* height : {"b", "c", "d", "e", "f"}) {
        const QString family = QStringLiteral("Strivo ITF14 ") + QLatin1String(height);
        QTest::addRow("%s open", height) << family << false;
        QTest::addRow("%s closed box", height) << family << true;
    }
}

// The ITF-14 families keep GS1's bar heights, taller than the lines the page
// gives its samples: each sample goes below the one before, and to a second
// page, with the same header, where the first one ends.
void TestSamplePage::itf14SamplesStandApart()
{
    QFETCH(QString, family);
    QFETCH(bool, closed);
    SampleContent content;
    content.input = QStringLiteral("1234567890128");
    content.encoded = closed ? u"|~{-CYo¡-w}~|"_qs : u"~{-CYo¡-w}~"_qs;
    content.family = family;
    content.itf14 = true;
    content.bearer = closed;
    content.tallest = family.endsWith(u'f');
    const QString pdf = dir->filePath(QStringLiteral("itf14.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    setUpPdfPrinter(printer, pdf, 0.5);
    QString error;
    QVERIFY2(PrintSamplePage(printer, content, &error), qPrintable(error));

    const QList<SampleRun> runs = SamplePageLayout(content, printer);
    const QPointF margin(36, 36);
    verifyPageMatchesLayout(pdf, runs, margin);
    verifySamplesApartAndScan(pdf, printer, runs, margin, "12345678901286");
}

void TestSamplePage::families25iKeepTheirLines_data()
{
    QTest::addColumn<QString>("family");
    for (const char* bearer : {"", "Bearer "}) {
        for (const char* height : {"b", "c", "d", "e", "f"}) {
            for (const char* human : {"", " HR"}) {
                const QString family = QStringLiteral("Strivo ") + QLatin1String(bearer) + QStringLiteral("25i ")
                    + QLatin1String(height) + QLatin1String(human);
                QTest::addRow("%s", qPrintable(family)) << family;
            }
        }
    }
}

// The 25i families fit between the lines: on every resolution a printer may
// have, their six samples stand on the lines they always stood on, one page.
void TestSamplePage::families25iKeepTheirLines()
{
    QFETCH(QString, family);
    SampleContent content;
    content.family = family;
    content.encoded = u"{-CYo¡}"_qs;
    content.tallest = family.contains(QStringLiteral(" f"));
    for (QPageSize::PageSizeId paper : {QPageSize::Letter, QPageSize::A4}) {
        for (int dpi : {300, 600, 1200}) {
            QPrinter printer(QPrinter::HighResolution);
            setUpPdfPrinter(printer, dir->filePath(QStringLiteral("unused.pdf")), 0.5, paper);
            printer.setResolution(dpi);
            const int p = (6 * int(std::lround(12.0 * dpi / 72)) - 1) / 5;
            QList<int> tops;
            for (int line : describedSampleLines(content.tallest))
                tops.append(line * p);
            QList<int> laid;
            QList<int> pages;
            for (const SampleRun& run : SamplePageLayout(content, printer)) {
                if (run.barcode) {
                    laid.append(run.topLeft.y());
                    pages.append(run.page);
                }
            }
            QCOMPARE(laid, tops);
            QCOMPARE(pages, QList<int>(6, 0));
        }
    }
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
    const QByteArray before = contents(path);

    make("98765432");
    disk->whileFull([&] { sample(); });
    QCOMPARE(desktop->errors, QStringList {QStringLiteral("Unable to write to %1: %2").arg(path, disk->reason())});
    QCOMPARE(contents(path), before);
    QVERIFY(pdfText(path).contains(QStringLiteral("1234567890")));
    QCOMPARE(QDir(disk->folder()).entryList(QDir::Files | QDir::Hidden), QStringList {"sample.pdf"});

    // The reason the window shows comes from the page's printing.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    SampleContent content;
    content.encoded = form->findChild<QLineEdit*>("BarTextOut")->text();
    content.family = QStringLiteral("Strivo 25i d");
    QString error;
    disk->whileFull([&] { QVERIFY(!PrintSamplePage(printer, content, &error)); });
    QCOMPARE(error, QStringLiteral("Unable to write to %1: %2").arg(path, disk->reason()));
    QCOMPARE(contents(path), before);
    QVERIFY(PrintSamplePage(printer, content, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(pdfPageCount(path), 1);
    QFile::remove(path);
}

void TestSamplePage::commandLineSample_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("pageSize");
    QTest::addRow("letter human bearer") << QStringList {"--type", "human", "--bearer", "--height", "b"}
                                         << "55-66 77 88"
                                         << "(letter)";
    QTest::addRow("a4 itf14 open") << QStringList {"--type", "itf14", "--paper", "a4"} << "1234567890128"
                                   << "(A4)";
    QTest::addRow("letter itf14 f closed box")
        << QStringList {"--type", "itf14", "--bearer", "--height", "f"} << "1234567890128"
        << "(letter)";
}

// strivo-encode --sample makes the same page, through the same layout.
void TestSamplePage::commandLineSample()
{
    QFETCH(QStringList, options);
    QFETCH(QString, data);
    QFETCH(QString, pageSize);
    const QString pdf = dir->filePath("cli sample.pdf");
    QProcess encode;
    encode.start(
        QCoreApplication::applicationDirPath() + "/strivo-encode", options + QStringList {"--sample", pdf, data});
    QVERIFY(encode.waitForFinished(60000));
    QCOMPARE(encode.exitCode(), 0);

    QProcess info;
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(pageSize));

    QProcess family;
    family.start(QCoreApplication::applicationDirPath() + "/strivo-encode", options.mid(0) << "--family");
    QVERIFY(family.waitForFinished());
    QProcess font;
    font.start(QCoreApplication::applicationDirPath() + "/strivo-encode", options << data);
    QVERIFY(font.waitForFinished());

    SampleContent content;
    content.input = data;
    content.encoded = QString::fromUtf8(font.readAllStandardOutput()).trimmed();
    content.family = QString::fromUtf8(family.readAllStandardOutput()).trimmed();
    content.humanReadable = options.contains("human");
    content.itf14 = options.contains("itf14");
    content.bearer = options.contains("--bearer");
    content.tallest = options.contains("f");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdfPrinter(printer, pdf, 0, pageSize == "(A4)" ? QPageSize::A4 : QPageSize::Letter);
    const QList<SampleRun> runs = SamplePageLayout(content, printer);
    verifyPageMatchesLayout(pdf, runs, QPointF(0, 0));
    verifySamplesApartAndScan(pdf, printer, runs, QPointF(0, 0), digitsOf(content.encoded));
}

// strivo-encode --sample on a full disk: exit 1 with the file and the
// system's reason, the previous page whole and no file left beside it.
void TestSamplePage::commandLineFullDisk()
{
    const std::unique_ptr<FullDisk> disk = fullDisk();
    if (!disk)
        QSKIP("no small file system mounted (with_small_disk.sh mounts one)");
    const QString pdf = disk->folder() + QStringLiteral("/k.pdf");
    const auto encode = [&](const QString& data, bool full) {
        QProcess process;
        if (full)
            disk->limitChild(process);
        process.start(QCoreApplication::applicationDirPath() + "/strivo-encode", {"--sample", pdf, data});
        process.waitForFinished(60000);
        return std::pair(process.exitCode(), QString::fromUtf8(process.readAllStandardError()));
    };
    QCOMPARE(encode("1234567890", false), std::pair(0, QString()));
    const QByteArray before = contents(pdf);

    std::pair<int, QString> failed;
    disk->whileFull([&] { failed = encode("98765432", true); });
    QCOMPARE(failed.first, 1);
    QCOMPARE(failed.second, QStringLiteral("strivo-encode: Unable to write to %1: %2\n").arg(pdf, disk->reason()));
    QCOMPARE(contents(pdf), before);
    QCOMPARE(QDir(disk->folder()).entryList(QDir::Files | QDir::Hidden), QStringList {"k.pdf"});
    QVERIFY(pdfText(pdf).contains(QStringLiteral("1234567890")));

    // With room again the new page replaces the old one, whole.
    QCOMPARE(encode("98765432", false), std::pair(0, QString()));
    QCOMPARE(pdfPageCount(pdf), 1);
    QVERIFY(pdfText(pdf).contains(QStringLiteral("98765432")));
    QVERIFY(contents(pdf).trimmed().endsWith("%%EOF"));
    QFile::remove(pdf);
}

void TestSamplePage::longDataKeepsToThePage_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("leftOut");  // as the warning names the sizes
    // Pairs are 16X, { 15X and } 15.5X, 17X to the em: 2 x 15 digits make
    // 15.91 em, which must end half an inch inside the page (8.5 in, or
    // A4's 8.27 in) from 1.5 in: at most 29.4 points on letter, 28.4 on A4.
    QTest::addRow("30 digits on letter") << QStringList {} << 30 << "32 and 36";
    QTest::addRow("30 digits on A4") << QStringList {"--paper", "a4"} << 30 << "32 and 36";
    // 40 digits, 20.62 em: 22.7 points at most on letter.
    QTest::addRow("40 digits at 300 dpi") << QStringList {"--dpi", "300"} << 40 << "24, 28, 32 and 36";
}

// Data too long for some sizes: those samples are left out with a note, the
// others scan and end inside the page's right margin; no bar is cut.
void TestSamplePage::longDataKeepsToThePage()
{
    QFETCH(QStringList, options);
    QFETCH(int, digits);
    QFETCH(QString, leftOut);
    QString data;
    for (int i = 0; i < digits; ++i)
        data += QChar(u'0' + (i * 7 + 3) % 10);
    const QString pdf = dir->filePath("long.pdf");
    QProcess encode;
    encode.start(
        QCoreApplication::applicationDirPath() + "/strivo-encode", options + QStringList {"--sample", pdf, data});
    QVERIFY(encode.waitForFinished(60000));
    const QString err = QString::fromUtf8(encode.readAllStandardError());
    QCOMPARE(encode.exitCode(), 0);
    QVERIFY2(err.endsWith(QStringLiteral("strivo-encode: warning: the bar code is too long for the page at %1 "
                                         "points: those samples are left out\n")
                              .arg(leftOut)),
        qPrintable(err));

    const bool a4 = options.contains("a4");
    const QStringList words = pdfText(pdf);
    int notes = 0;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        notes += words[i] == QStringLiteral("too") && words[i + 1] == QStringLiteral("long");
    QCOMPARE(notes, int(leftOut.count(u',') + 2));
    // No ink in the half inch at the paper's right edge, where a barcode
    // running off the page would be cut.
    const QImage page = renderPdfPage(pdf, 1, 100);
    QVERIFY(!page.isNull());
    const int margin = int(page.width()) - 50 + 1;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* row = page.constScanLine(y);
        const auto ink = std::find_if(row + margin, row + page.width(), [](uchar v) { return v < 128; });
        QVERIFY2(ink == row + page.width(), qPrintable(QStringLiteral("ink at %1, %2").arg(ink - row).arg(y)));
    }

    SampleContent content;
    content.input = data;
    BarcodeOptions standard;
    standard.kind = BarcodeKind::Standard;
    content.encoded = QString::fromStdU16String(EncodeBarcode(data.toStdString(), standard).barcode.fontString);
    content.family = QStringLiteral("Strivo 25i d");
    QPrinter printer(QPrinter::HighResolution);
    setUpPdfPrinter(printer, dir->filePath("layout.pdf"), 0, a4 ? QPageSize::A4 : QPageSize::Letter);
    if (!options.contains("--dpi"))
        verifySamplesApartAndScan(pdf, printer, SamplePageLayout(content, printer), QPointF(0, 0), data.toStdString());
}

// Too long for the smallest size: no page at all, from the window or the
// command line, rather than one with nothing to scan.
void TestSamplePage::windowRefusesDataTooLongForEverySize()
{
    const QString data = QString(60, u'7');
    make(data);
    desktop->printToFile = dir->filePath("none.pdf");
    sample();
    QCOMPARE(
        desktop->errors, QStringList {QStringLiteral("The bar code is too long for the page at every sample size.")});
    QVERIFY(!QFile::exists(desktop->printToFile));

    QProcess encode;
    encode.start(
        QCoreApplication::applicationDirPath() + "/strivo-encode", {"--sample", dir->filePath("none.pdf"), data});
    QVERIFY(encode.waitForFinished(60000));
    QCOMPARE(encode.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(encode.readAllStandardError()),
        QStringLiteral("strivo-encode: The bar code is too long for the page at every sample size.\n"));
    QVERIFY(!QFile::exists(dir->filePath("none.pdf")));
}

QTEST_MAIN(TestSamplePage)
#include "SamplePrintTest.moc"
