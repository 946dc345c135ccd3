/*
 * Tests barcode export end to end: DrawBarcodeImage renders an encoded text in a barcode font at a
 * point size and printer resolution, WriteBarcodeImage writes the image as BMP, GIF, JPEG or PNG,
 * and the tests read each file back and scan it with ZXing and zbar, read the resolution stored in
 * its header, and hand it to outside tools such as identify and a word processor. A second group
 * drives the export dialog of a Program built on a FakeDesktop, which supplies the next save name
 * and filter index and records filters, folders, errors and beeps. init() gives each test a fresh
 * Program and temporary folder, and cleanup() removes them. exportWith runs a test's actions
 * inside the modal dialog. The last test runs strivo-encode as a separate process.
 */
#include "BarcodeImages.h"
#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "ModalCloser.h"
#include "PdfTools.h"
#include "ScanLine.h"

#include "app/Program.h"
#include "app/Strivo.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/BarcodeImage.h"
#include "encoding/FontSelection.h"
#include "output/graphic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace {

// Converts to 8-bit grey so that comparisons and scanners see the same format whatever the file
// held; a file that cannot be read yields a null image.
QImage readBack(const QString& path)
{
    QImageReader reader(path);
    // Qt counts this limit in megabytes, so large images at 1200 dpi still load instead of being
    // refused.
    reader.setAllocationLimit(2048);
    return reader.read().convertToFormat(QImage::Format_Grayscale8);
}

// Returns standard output followed by standard error as one string, not interleaved, and waits at
// most two minutes for the program to finish.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// strivo-encode is expected to sit in the same folder as the test executable.
QString encodeCommand() { return QCoreApplication::applicationDirPath() + QStringLiteral("/strivo-encode"); }

// The resolution a file states, read from its bytes: PNG pHYs, the JFIF
// header of a JPEG, a BMP's pixels per metre. Null when there is none.
struct StatedResolution {
    // A default-constructed value, with all fields zero, is the "none" that statedResolution
    // returns for unreadable or unknown files.
    bool perInch = false;  // else per metre
    quint32 x = 0;
    quint32 y = 0;
    // The defaulted equality lets QCOMPARE compare two values, and toString below prints both
    // sides when they differ.
    bool operator==(const StatedResolution&) const = default;
};

// Found by QTest through argument-dependent lookup, so a failed QCOMPARE of two StatedResolution
// values shows them as, for example, "11811 x 11811 per metre".
char* toString(const StatedResolution& r)
{
    return QTest::toString(QStringLiteral("%1 x %2 per %3").arg(r.x).arg(r.y).arg(r.perInch ? "inch" : "metre"));
}

// Works on the raw bytes rather than QImageReader, so it reads what the file itself states. byte()
// returns 0 past the end, which keeps a short or truncated file from reading out of bounds. big()
// reads n bytes big-endian, and little() reads 4 bytes little-endian. GIF and any other type fall
// through to the null value.
StatedResolution statedResolution(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = file.readAll();
    const auto byte = [&](qsizetype i) { return i < b.size() ? quint32(uchar(b[i])) : 0u; };
    const auto big = [&](qsizetype i, int n) {
        quint32 v = 0;
        for (int k = 0; k < n; ++k)
            v = v << 8 | byte(i + k);
        return v;
    };
    const auto little = [&](qsizetype i) { return byte(i) | byte(i + 1) << 8 | byte(i + 2) << 16 | byte(i + 3) << 24; };
    if (b.startsWith("\x89PNG")) {
        // In a pHYs chunk the 4-byte type is followed by a 4-byte x density, a 4-byte y density
        // and a 1-byte unit, which gives the offsets +4, +8 and +12 used here.
        const qsizetype chunk = b.indexOf("pHYs");
        if (chunk < 0 || byte(chunk + 12) != 1)  // unit 1: the metre
            return {};
        return {false, big(chunk + 4, 4), big(chunk + 8, 4)};
    }
    // The file must open with the JPEG start marker and an APP0 segment whose identifier is "JFIF"
    // and a zero byte at offset 6. The density unit is at byte 13 and the two 2-byte densities are
    // at 14 and 16.
    if (b.startsWith("\xff\xd8\xff\xe0") && b.mid(6, 5) == QByteArray("JFIF\0", 5)) {
        if (byte(13) == 1)  // density unit 1: dots per inch
            return {true, big(14, 2), big(16, 2)};
        // A JFIF density with unit 0 (aspect ratio only) or unit 2 (per centimetre) counts as no
        // stated resolution.
        return {};
    }
    // The 14-byte file header is followed by the info header, whose horizontal and vertical pixels
    // per metre sit at offsets 24 and 28 within it, that is 38 and 42 in the file.
    if (b.startsWith("BM"))
        return {false, little(38), little(42)};
    return {};
}

// Builds the value statedResolution should find for a given dpi. JPEG keeps dots per inch as they
// are, while PNG and BMP store pixels per metre, rounded: 300 dpi becomes 300 / 0.0254 = 11811.02,
// so 11811.
StatedResolution expectedResolution(int dpi, ImageFormat format)
{
    if (format == ImageFormat::Jpeg)
        return {true, quint32(dpi), quint32(dpi)};
    const auto perMetre = quint32(std::lround(dpi / 0.0254));
    return {false, perMetre, perMetre};
}

// The rows of a grey page that hold ink, as runs of rows.
QList<std::pair<int, int>> inkBands(const QImage& page)
{
    QList<std::pair<int, int>> bands;
    int start = -1;
    // Runs one row past the last so that a band reaching the bottom edge is still closed: the null
    // row counts as no ink.
    for (int y = 0; y <= page.height(); ++y) {
        const uchar* row = y < page.height() ? page.constScanLine(y) : nullptr;
        // A pixel darker than mid-grey (below 128) counts as ink.
        const bool ink = row && std::any_of(row, row + page.width(), [](uchar v) { return v < 128; });
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            // Bands are half-open: ink in rows 5 to 9 gives {5, 10}.
            bands.append({start, y});
            start = -1;
        }
    }
    return bands;
}

// The width of the ink between two rows of a grey page, in pixels.
int inkWidth(const QImage& page, std::pair<int, int> band)
{
    // Takes the leftmost and rightmost dark pixel over all rows of the band and counts both ends,
    // so ink from x = 10 to x = 19 is 10 pixels wide. A band with no dark pixel gives the negative
    // page width.
    int first = page.width();
    int last = -1;
    for (int y = band.first; y < band.second; ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (row[x] < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return last - first + 1;
}

// Returns the sorted distinct widths, so bars measuring 3, 8, 3, 3, 8 pixels give {3, 8}; the
// tests compare this against the expected narrow and wide pair.
QList<int> distinct(const std::vector<int>& elements)
{
    QList<int> widths(elements.begin(), elements.end());
    std::sort(widths.begin(), widths.end());
    widths.erase(std::unique(widths.begin(), widths.end()), widths.end());
    return widths;
}

}  // namespace

// Each private slot is a Qt Test function, and a slot ending in _data fills the table of rows that
// its namesake runs once per row.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, so the barcode fonts are there before any image is drawn.
    void initTestCase() { loadBarcodeFonts(); }
    void init();
    void cleanup();

    void sizeFollowsTheTable_data();
    void sizeFollowsTheTable();
    void everyFormatAndResolutionScans_data();
    void everyFormatAndResolutionScans();
    void filesAsOtherToolsSeeThem();
    void filesCarryTheirResolution_data();
    void filesCarryTheirResolution();
    void placedInWriterAtTheirRealSize();
    void failedWriteLeavesNothing();
    void fullDiskKeepsTheOldImage_data();
    void fullDiskKeepsTheOldImage();

    void refusesBeforeMake();
    void dialogSavesWithForcedExtensionAndStaysOpen();
    void dialogKeepsResolutionAndFormat();
    void dialogReportsTheReason();
    void dialogSavesVectors_data();
    void dialogSavesVectors();
    void dialogOffersEveryTypeTheCommandLineWrites();
    void saveAsStartsInTheLastFolder();
    void lastFolderIsKeptInTheSettings_data();
    void lastFolderIsKeptInTheSettings();
    void imageFollowsTheWindowNow();
    void dialogSavesWholePrinterDots_data();
    void dialogSavesWholePrinterDots();
    void dialogRefusesAReductionThatLeavesNoBar();
    void dialogShowsTheGradeOfTheSavedImage();
    void readoutFollowsThePlan_data();
    void readoutFollowsThePlan();
    void commandLineExport();

private:
    // Finds a named child of the export dialog and returns null when none has that name; the tests
    // check for that with QVERIFY before use.
    template <typename T>
    T* control(const char* name)
    {
        return convert->findChild<T*>(QLatin1String(name));
    }
    // Every dialog test calls this first: Build Graphic refuses to export before Make has run (see
    // refusesBeforeMake).
    void make(const QString& input)
    {
        form->findChild<QLineEdit*>("BarTextInput")->setText(input);
        form->findChild<QPushButton*>("MakeBarCodeClick")->click();
    }
    // Runs the export dialog; inside it, act() and then Exit.
    void exportWith(const std::function<void()>& act)
    {
        // The BuildGraphic click below opens the dialog modally and returns only when it closes,
        // so the actions are queued with a zero-delay timer to run inside the dialog's event loop.
        QTimer::singleShot(0, this, [this, act] {
            // Constructed before any check, so it is destroyed on every way out of the lambda,
            // including the early return of a failed QCOMPARE or QVERIFY, which also skips act()
            // and the Exit click.
            const CloseOnReturn close(convert);
            QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(convert));
            // Recorded while the dialog is showing, for the placement check in
            // dialogSavesWithForcedExtensionAndStaysOpen.
            dialogPos = convert->pos();
            act();
            convert->BitBtn1->click();
        });
        form->findChild<QPushButton*>("BuildGraphic")->click();
    }

    // Declared before program, and reset after it in cleanup(), because Program is built on a
    // reference to the desktop.
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
    // form and convert point into program and become invalid once it is reset;
    // lastFolderIsKeptInTheSettings sets them again after each new Program.
    TForm1* form = nullptr;
    TConvert2* convert = nullptr;
    // Holds every file a test writes, including the Documents folder and the settings file, and is
    // removed in cleanup().
    std::unique_ptr<QTemporaryDir> dir;
    QPoint dialogPos;
};

void TestExport::init()
{
    desktop = std::make_unique<FakeDesktop>();
    dir = std::make_unique<QTemporaryDir>();
    // Set before the Program is built so that the program sees the temporary folder as Documents
    // from its first start.
    desktop->documents = dir->path();
    program = std::make_unique<Program>(*desktop);
    form = &program->Form1;
    convert = &program->Convert2;
    form->show();
    // Waiting for activation makes focus checks such as the one in refusesBeforeMake reliable.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // The start-up ran; its warnings (no data folder here) are not these tests' subject.
    desktop->warnings.clear();
    desktop->warningPositions.clear();
}

void TestExport::cleanup()
{
    // readoutFollowsThePlan changes the default locale, and it is restored here so later tests
    // format numbers in the system locale.
    QLocale::setDefault(QLocale::system());
    // The Program goes first because it refers to the desktop, and the temporary folder goes last,
    // once nothing writes into it.
    program.reset();
    form = nullptr;
    desktop.reset();
    dir.reset();
}

void TestExport::sizeFollowsTheTable_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("narrow");
    QTest::addColumn<int>("wide");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("extraHeight");
    // 18 points: the narrow element 18/72/17 inch rounded to whole pixels,
    // the wide one 2.5 times that, rounded; the bars 1400/1700 em high
    // (rounded), the digits' block 680/1700 em (rounded up).
    QTest::addRow("203") << 203 << 3 << 8 << 42 + 21 << 81 << 14;
    // At 300 dpi the narrow element is 4.41, so 4, and the wide 2.5 × 4 = 10; the 75-dot em gives
    // bars of 61.8, so 62, and digits of exactly 30.
    QTest::addRow("300") << 300 << 4 << 10 << 62 + 30 << 120 << 20;
    QTest::addRow("600") << 600 << 9 << 23 << 124 + 60 << 240 << 40;
    QTest::addRow("900") << 900 << 13 << 33 << 185 + 90 << 360 << 70;
    QTest::addRow("1200") << 1200 << 18 << 45 << 247 + 120 << 480 << 100;
    // 700 dpi is not in the table, so its image must have exactly the 300 dpi sizes.
    QTest::addRow("other taken as 300") << 700 << 4 << 10 << 62 + 30 << 120 << 20;
}

void TestExport::sizeFollowsTheTable()
{
    QFETCH(int, dpi);
    QFETCH(int, narrow);
    QFETCH(int, wide);
    QFETCH(int, cellHeight);
    QFETCH(int, extraWidth);
    QFETCH(int, extraHeight);
    const QString family = QStringLiteral("Strivo 25i d HR");
    // Start with its 11X quiet zone (15 narrow), five pairs of 6 narrow and
    // 4 wide, stop (wide, narrow, narrow) with its 11X: 58 narrow, 21 wide.
    const QString text = u"{-CYo¡}"_qs;
    // The leading space and tab are part of the drawn text, but the width check below counts no
    // element for them, so they must add nothing to the image.
    const QImage image = DrawBarcodeImage(QStringLiteral(" \t") + text, family, 18, dpi);
    // At 300 dpi: 58 × 4 + 21 × 10 + 120 = 562 pixels.
    QCOMPARE(image.width(), 58 * narrow + 21 * wide + extraWidth);
    QCOMPARE(image.height(), cellHeight + extraHeight);
    // White ground, black only inside the margins.
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const PrinterResolution& margins = PrinterResolutionFor(dpi);
    // Checks the top row, the last row of the top margin and the first row of the bottom margin; a
    // bar or digit reaching into a margin would leave a non-white pixel there.
    for (int y : {0, margins.top - 1, grey.height() - margins.bottom})
        QVERIFY(
            std::all_of(grey.constScanLine(y), grey.constScanLine(y) + grey.width(), [](uchar v) { return v == 255; }));
}

void TestExport::everyFormatAndResolutionScans_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    // Five font families, each with an encoded text of its own, and each drawn at 18 and 48
    // points, give ten rows.
    const QList<std::pair<const char*, QString>> kinds = {
        {"Strivo 25i d", u"{-CYo¡}"_qs},
        {"Strivo 25i d HR", u"{-CYo¦}"_qs},
        {"Strivo Bearer 25i c", u"{-CYo¡}"_qs},
        {"Strivo ITF14 d", u"~{-CYo¡-w}~"_qs},
        {"Strivo ITF14 f", u"|~{-CYo¡-w}~|"_qs},
    };
    for (const auto& [family, text] : kinds) {
        for (int points : {18, 48})
            QTest::addRow("%s %d pt", family, points) << QString::fromLatin1(family) << text << points;
    }
}

// Every file format at every resolution, written and read back, scans.
void TestExport::everyFormatAndResolutionScans()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(int, points);
    // The digits the scanners must return, derived from the encoded text.
    const std::string digits = digitsOf(text);
    for (int dpi : {203, 300, 600, 900, 1200}) {
        const QImage image = DrawBarcodeImage(text, family, points, dpi);
        QVERIFY(!image.isNull());
        for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg, ImageFormat::Png}) {
            // The same file name per format is overwritten at each resolution.
            const QString path = dir->filePath(QStringLiteral("b.") + ExtensionOf(format));
            // An empty string means the write succeeded; otherwise the string is the error
            // message.
            QCOMPARE(WriteBarcodeImage(image, path, format), QString());
            const QImage back = readBack(path);
            // The read-back size must equal the drawn size: no scaling happens on the way to disk.
            QCOMPARE(back.size(), image.size());
            const QByteArray where = QStringLiteral("%1 dpi %2").arg(dpi).arg(ExtensionOf(format)).toUtf8();
            // Each scanner must find exactly one barcode, carrying exactly these digits; zbar is
            // also given the expected length.
            QVERIFY2(readWithZXing(back) == std::vector<std::string> {digits}, where);
            QVERIFY2(readWithZbar(back, int(digits.size())) == std::vector<std::string> {digits}, where);
        }
    }
}

void TestExport::filesAsOtherToolsSeeThem()
{
    const QImage image = DrawBarcodeImage(u"{-CYo¡}"_qs, QStringLiteral("Strivo 25i d"), 18, 600);
    for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg, ImageFormat::Png})
        QCOMPARE(WriteBarcodeImage(image, dir->filePath("x." + ExtensionOf(format)), format), QString());
    // identify's %k is the count of distinct colours, so the GIF must be exactly two-coloured and
    // keep the drawn width and height.
    const QString gif = run("identify", {"-format", "%m %w %h %k", dir->filePath("x.gif")});
    QCOMPARE(gif, QStringLiteral("GIF %1 %2 2").arg(image.width()).arg(image.height()));
    // %Q is the JPEG's compression quality.
    QCOMPARE(run("identify", {"-format", "%Q", dir->filePath("x.jpg")}), QStringLiteral("90"));
}

void TestExport::filesCarryTheirResolution_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("format");
    // GIF is left out, as statedResolution reads no resolution from GIF files.
    for (int dpi : {300, 600, 900, 1200}) {
        for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Jpeg, ImageFormat::Png})
            QTest::addRow("%d %s", dpi, qPrintable(ExtensionOf(format))) << dpi << int(format);
    }
}

// The file states the chosen resolution, as its own bytes and as ImageMagick
// reads it: Qt's writers would otherwise put in 96 dpi.
void TestExport::filesCarryTheirResolution()
{
    QFETCH(int, dpi);
    QFETCH(int, format);
    const QImage image = DrawBarcodeImage(u"{-CYo¡}"_qs, QStringLiteral("Strivo 25i d"), 18, dpi);
    const QString path = dir->filePath("x." + ExtensionOf(ImageFormat(format)));
    QCOMPARE(WriteBarcodeImage(image, path, ImageFormat(format)), QString());
    QCOMPARE(statedResolution(path), expectedResolution(dpi, ImageFormat(format)));
    // -units PixelsPerInch makes identify convert per-metre values to inches.
    const QStringList read = run("identify", {"-units", "PixelsPerInch", "-format", "%x %y", path}).split(u' ');
    QCOMPARE(read.size(), 2);
    for (const QString& value : read)
        QVERIFY2(qAbs(value.toDouble() - dpi) < 0.01, qPrintable(value));
}

// Each offered resolution in each format that states one, placed in a
// LibreOffice document as a user inserts a picture: the barcode prints at the
// width its whole pixels give, to within 1%.
void TestExport::placedInWriterAtTheirRealSize()
{
    QStringList images;
    QStringList names;
    QList<double> inches;
    // The narrow and wide elements at 18 points, in whole pixels.
    const QList<std::tuple<int, int, int>> kElements = {
        {203, 3, 8}, {300, 4, 10}, {600, 9, 23}, {900, 13, 33}, {1200, 18, 45}};
    for (const auto& [dpi, narrow, wide] : kElements) {
        const QImage image = DrawBarcodeImage(u"{-CYo¡}"_qs, QStringLiteral("Strivo 25i d"), 18, dpi);
        for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Jpeg, ImageFormat::Png}) {
            names << QStringLiteral("%1 dpi %2").arg(dpi).arg(ExtensionOf(format));
            images << dir->filePath(QStringLiteral("placed-%1.%2").arg(dpi).arg(ExtensionOf(format)));
            // From the start bar to the end of the stop bar: 4 narrow, five
            // pairs of 6 narrow and 4 wide, and a wide and 2 narrow.
            inches << (36.0 * narrow + 21.0 * wide) / dpi;
            QCOMPARE(WriteBarcodeImage(image, images.last(), format), QString());
        }
    }
    QString error;
    // Returns the path of the resulting PDF, or an empty string with error set.
    const QString pdf = placeImagesInWriter(images, dir->path(), &error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));

    constexpr int kDpi = 600;
    QList<int> widths;
    // Each ink band on the 600 dpi renderings is taken as one placed barcode, in the order the
    // images were given. The count check below catches a band that splits or merges.
    for (int page = 1; page <= pdfPageCount(pdf); ++page) {
        const QImage rendered = renderPdfPage(pdf, page, kDpi);
        QVERIFY(!rendered.isNull());
        for (const auto& band : inkBands(rendered))
            widths << inkWidth(rendered, band);
    }
    QCOMPARE(widths.size(), images.size());
    for (qsizetype i = 0; i < widths.size(); ++i) {
        const double expected = inches[i] * kDpi;
        // The relative error, so a barcode of 1.18 inch measured at 712 pixels against the
        // expected 708 is 0.56 % off.
        const double off = widths[i] / expected - 1;
        QVERIFY2(qAbs(off) <= 0.01,
            qPrintable(QStringLiteral("%1: %2 px, expected %3 (%4%)")
                           .arg(names[i])
                           .arg(widths[i])
                           .arg(expected)
                           .arg(off * 100)));
    }
}

void TestExport::failedWriteLeavesNothing()
{
    const QImage image = DrawBarcodeImage(QStringLiteral("{-C}"), QStringLiteral("Strivo 25i d"), 18, 300);
    const QString missing = dir->filePath("no such folder/b.png");
    // A folder that does not exist: the error names the path.
    QVERIFY(WriteBarcodeImage(image, missing, ImageFormat::Png).contains(missing));

    QVERIFY(QDir(dir->path()).mkdir("taken.png"));  // a folder where the file should be
    const QString taken = dir->filePath("taken.png");
    QVERIFY(WriteBarcodeImage(image, taken, ImageFormat::Png).contains(taken));
    // The write failed, and the folder in the file's place is left as it was.
    QVERIFY(QFileInfo(taken).isDir());

    // A disk that fills up halfway through the file: files may grow to 1000
    // bytes only, and the BMP needs more.
    const QString full = dir->filePath("full.bmp");
    // WithFileSizeLimit runs the lambda under a 1000-byte file size limit and returns its result;
    // "File too large" is the system's reason, passed on in the message.
    const QString error = WithFileSizeLimit(1000, [&] { return WriteBarcodeImage(image, full, ImageFormat::Bmp); });
    QCOMPARE(error, QStringLiteral("Unable to write to %1: File too large").arg(full));
    QVERIFY(!QFile::exists(full));
    // Hidden files are listed too, so no partly written file or temporary file may stay behind;
    // the earlier folders are not files and do not appear.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestExport::fullDiskKeepsTheOldImage_data()
{
    QTest::addColumn<int>("format");
    for (ImageFormat format : {ImageFormat::Bmp, ImageFormat::Gif, ImageFormat::Jpeg, ImageFormat::Png})
        QTest::addRow("%s", qPrintable(ExtensionOf(format))) << int(format);
}

// Every format on a disk that fills up halfway through the file (files may
// grow to 100 bytes only): the system's reason, and the image saved there
// before stays byte for byte.
void TestExport::fullDiskKeepsTheOldImage()
{
    QFETCH(int, format);
    const QImage image = DrawBarcodeImage(QStringLiteral("{-CYo}"), QStringLiteral("Strivo 25i d"), 18, 300);
    const QString path = dir->filePath("label." + ExtensionOf(ImageFormat(format)));
    QCOMPARE(WriteBarcodeImage(image, path, ImageFormat(format)), QString());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The saved file must be bigger than the limit, otherwise the check could not tell a kept file
    // from a rewrite that fits under the limit.
    QVERIFY(before.size() > 100);

    const QImage other = DrawBarcodeImage(QStringLiteral("{-C}"), QStringLiteral("Strivo 25i d"), 18, 300);
    const QString error = WithFileSizeLimit(100, [&] { return WriteBarcodeImage(other, path, ImageFormat(format)); });
    QCOMPARE(error, QStringLiteral("Unable to write to %1: File too large").arg(path));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // The only file left is the original; nothing from the failed write remains beside it.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList {QFileInfo(path).fileName()});
}

void TestExport::refusesBeforeMake()
{
    // No Make has run, so this click opens no modal dialog and returns at once.
    form->findChild<QPushButton*>("BuildGraphic")->click();
    QCOMPARE(form->findChild<QTextEdit*>("BarCodeOut")->toPlainText(),
        QStringLiteral("Please click \"Make\" before exporting a bar code"));
    QVERIFY(form->findChild<QLineEdit*>("BarTextOut")->text().isEmpty());
    // One beep, focus back in the input field, and no dialog.
    QCOMPARE(desktop->beeps, 1);
    QCOMPARE(QApplication::focusWidget(), form->findChild<QLineEdit*>("BarTextInput"));
    QVERIFY(!convert->isVisible());
}

void TestExport::dialogSavesWithForcedExtensionAndStaysOpen()
{
    // Checked before any export, as the dialog's caption at start.
    QCOMPARE(convert->windowTitle(), QStringLiteral("Convert to bmp, gif, jpg, or png"));
    QVERIFY(control<QRadioButton>("RB600")->isChecked());
    make("1234567890");
    // The name ends in .jpg, but the GIF filter is chosen, so the file comes out as label.gif.
    desktop->nextSaveName = dir->filePath("label.jpg");
    exportWith([this] {
        convert->MakeGraphic->click();  // GIF, the filter the dialog starts with
        QVERIFY(convert->isVisible());
        // An empty next name makes the fake Save As act as cancelled.
        desktop->nextSaveName.clear();  // cancelled: nothing written
        convert->MakeGraphic->click();
    });
    // The dialog opens 80 pixels right of and 170 below the main window's position.
    QCOMPARE(dialogPos, form->pos() + QPoint(80, 170));
    // Filter indices count from 1 over the list of seven, so 2 is GIF, 4 PNG, 5 SVG, 6 PDF, 7 EPS
    // and 1 BMP.
    QCOMPARE(desktop->saveFilterShown, 2);
    QCOMPARE(desktop->saveFilters.size(), 7);
    // The first Save As starts in the Documents folder.
    QCOMPARE(desktop->saveFolders.first(), dir->path());
    QVERIFY(!QFile::exists(dir->filePath("label.jpg")));
    const QImage image = readBack(dir->filePath("label.gif"));
    QCOMPARE(readWithZbar(image, 10), std::vector<std::string> {"1234567890"});
    // The single file is label.gif: the cancelled save wrote nothing and no .jpg exists.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    QVERIFY(desktop->errors.isEmpty());
}

void TestExport::dialogKeepsResolutionAndFormat()
{
    make("1234");
    desktop->nextSaveName = dir->filePath("a");
    desktop->nextFilterIndex = 4;
    exportWith([this] {
        // 300 dpi is chosen during the first opening, and the second opening must still show it.
        control<QRadioButton>("RB300")->setChecked(true);
        convert->MakeGraphic->click();
    });
    // With index 0 the files still come out as PNG, the filter the first save left shown.
    desktop->nextFilterIndex = 0;
    desktop->nextSaveName = dir->filePath("b");
    exportWith([this] {
        QVERIFY(control<QRadioButton>("RB300")->isChecked());
        convert->MakeGraphic->click();
        control<QRadioButton>("RB1200")->setChecked(true);
        desktop->nextSaveName = dir->filePath("c");
        convert->MakeGraphic->click();
    });
    QCOMPARE(desktop->saveFilterShown, 4);
    // The second Save As suggests the last name with the extension of the shown filter.
    QCOMPARE(desktop->saveSuggestions.at(1), QStringLiteral("a.png"));
    const QImage small = readBack(dir->filePath("b.png"));
    const QImage large = readBack(dir->filePath("c.png"));
    QVERIFY(!small.isNull() && !large.isNull());
    // 300 against 1200 dpi, margins 40/10/10 against 160/40/60.
    QVERIFY(qAbs((large.width() - 480) - 4 * (small.width() - 120)) <= 4);
    QVERIFY(qAbs((large.height() - 100) - 4 * (small.height() - 20)) <= 8);  // cell rounding
    // Both choices outlive the dialog's closing: the last resolution set and the last filter used.
    QCOMPARE(convert->resolution(), 1200);
    QCOMPARE(convert->filterIndex(), 4);
    QCOMPARE(statedResolution(dir->filePath("b.png")), expectedResolution(300, ImageFormat::Png));
    QCOMPARE(statedResolution(dir->filePath("c.png")), expectedResolution(1200, ImageFormat::Png));
}

// A save on a full disk shows the file and the system's reason.
void TestExport::dialogReportsTheReason()
{
    make("1234567890");
    desktop->nextSaveName = dir->filePath("full");
    desktop->nextFilterIndex = 1;
    exportWith([this] {
        // The limit covers only the click, so the dialog's write hits it; the lambda returns 0
        // because WithFileSizeLimit returns whatever its function returns.
        WithFileSizeLimit(100, [this] {
            convert->MakeGraphic->click();
            return 0;
        });
    });
    // Filter 1 is BMP, so the name typed as "full" becomes full.bmp in the message.
    const QString expected = QStringLiteral("Unable to write to %1: File too large").arg(dir->filePath("full.bmp"));
    QCOMPARE(desktop->errors, QStringList {expected});
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TestExport::dialogSavesVectors_data()
{
    QTest::addColumn<int>("filter");
    // %1 stands for the output PNG; pdftoppm takes no %1 and instead gets an output root appended
    // below.
    QTest::addColumn<QString>("rasteriser");  // a program, then its arguments before the file
    QTest::addColumn<QString>("magic");
    QTest::newRow("svg") << 5 << QStringLiteral("rsvg-convert -d 300 -p 300 -b white -o %1") << QStringLiteral("<?xml");
    QTest::newRow("pdf") << 6 << QStringLiteral("pdftoppm -r 300 -gray -png -singlefile") << QStringLiteral("%PDF");
    QTest::newRow("eps") << 7
                         << QStringLiteral(
                                "gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -sDEVICE=pnggray -r300 -sOutputFile=%1")
                         << QStringLiteral("%!PS-Adobe-3.0 EPSF-3.0");
}

// SVG, PDF and EPS join the four image types; the resolution does not apply to them.
void TestExport::dialogSavesVectors()
{
    QFETCH(int, filter);
    QFETCH(QString, rasteriser);
    // The first bytes each vector file must begin with.
    QFETCH(QString, magic);
    make("1234567890");
    desktop->nextSaveName = dir->filePath("vector.png");
    desktop->nextFilterIndex = filter;
    exportWith([this] {
        // GroupBox1 holds the resolution choice: it is disabled after a vector save and enabled
        // again after an image save.
        QVERIFY(convert->GroupBox1->isEnabled());
        convert->MakeGraphic->click();
        QVERIFY(!convert->GroupBox1->isEnabled());
        desktop->nextFilterIndex = 4;
        desktop->nextSaveName = dir->filePath("image");
        convert->MakeGraphic->click();
        QVERIFY(convert->GroupBox1->isEnabled());
    });
    QCOMPARE(desktop->saveFilters.mid(4),
        QStringList({"SVG vector file (*.svg)", "PDF vector file (*.pdf)", "EPS vector file (*.eps)"}));
    QVERIFY(desktop->errors.isEmpty());
    // The data tag is the extension, so the "svg" row expects vector.svg.
    const QString file = dir->filePath(QStringLiteral("vector.") + QString::fromLatin1(QTest::currentDataTag()));
    // The typed .png is replaced by the vector filter's extension.
    QVERIFY(!QFile::exists(dir->filePath("vector.png")));
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith(magic.toLatin1()));

    const QString png = dir->filePath("vector-raster.png");
    QStringList arguments = rasteriser.arg(png).split(u' ');
    const QString program = arguments.takeFirst();
    arguments << file;
    // pdftoppm -singlefile adds ".png" to the root it is given, so the root is the PNG path
    // without its four-character extension.
    if (filter == 6)
        arguments << png.chopped(4);
    int status = -1;
    run(program, arguments, &status);
    QCOMPARE(status, 0);
    // Rasterised at 300 dpi, the vector file must scan as the ten digits made.
    QCOMPARE(readWithZbar(readBack(png), 10), std::vector<std::string> {"1234567890"});
    // The second save, with filter 4, produced a readable PNG.
    QVERIFY(!readBack(dir->filePath("image.png")).isNull());
}

// Every type strivo-encode --export writes, in the order the dialog has
// always had its first six.
void TestExport::dialogOffersEveryTypeTheCommandLineWrites()
{
    make("1234567890");
    // No next name is set, so the Save As is cancelled and only the list of filters it showed is
    // checked.
    exportWith([this] { convert->MakeGraphic->click(); });
    QCOMPARE(desktop->saveFilters,
        QStringList({"Windows BMP file (*.bmp)", "Windows GIF file (*.gif)", "Windows JPG file (*.jpg)",
            "Windows PNG file (*.png)", "SVG vector file (*.svg)", "PDF vector file (*.pdf)",
            "EPS vector file (*.eps)"}));
}

// The second Save As opens where the first one saved, also when the dialog
// was closed between them.
void TestExport::saveAsStartsInTheLastFolder()
{
    make("1234567890");
    // A nested folder, so the starting folder differs from Documents.
    QVERIFY(QDir(dir->path()).mkpath("labels/cartons"));
    const QString folder = dir->filePath("labels/cartons");
    desktop->nextSaveName = folder + "/first";
    desktop->nextFilterIndex = 4;
    exportWith([this, folder] {
        convert->MakeGraphic->click();
        desktop->nextSaveName = folder + "/second";
        convert->MakeGraphic->click();
    });
    // The third Save As, in a new opening of the dialog, is cancelled; only its starting folder is
    // recorded.
    desktop->nextSaveName.clear();
    exportWith([this] { convert->MakeGraphic->click(); });
    // Documents first, then the folder of the first save, for the second save and again after the
    // dialog was closed.
    QCOMPARE(desktop->saveFolders, QStringList({dir->path(), folder, folder}));
    QVERIFY(QFile::exists(folder + "/first.png") && QFile::exists(folder + "/second.png"));
}

void TestExport::lastFolderIsKeptInTheSettings_data()
{
    QTest::addColumn<bool>("removed");  // the folder is gone by the next start
    QTest::addRow("folder still there") << false;
    QTest::addRow("folder removed") << true;
}

// The next run's first Save As opens where the last run's went; a folder
// removed since opens the Documents folder, as the first save ever does.
void TestExport::lastFolderIsKeptInTheSettings()
{
    QFETCH(bool, removed);
    // The Program built in init() is destroyed before the settings file is written, and the next
    // Program reads that file at start.
    program.reset();
    QVERIFY(QDir(dir->path()).mkpath("Strivo") && QDir(dir->path()).mkpath("exports"));
    const QString settings = dir->filePath("Strivo/strivotips.ini");
    const QString folder = dir->filePath("exports");
    QFile file(settings);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Of these settings, only ExportFolder is checked by this test.
    file.write("[TipoftheDay]\nEnabled=0\n[Settings]\nCount=3\nInstDt=2612\nExportFolder=" + folder.toUtf8() + "\n");
    file.close();
    // Repeats init()'s start-up; a failing QVERIFY inside returns only from the lambda.
    const auto startProgram = [this] {
        program = std::make_unique<Program>(*desktop);
        form = &program->Form1;
        convert = &program->Convert2;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form));
    };
    startProgram();
    // The folder is removed after the program has read its settings and before the first Save As.
    if (removed)
        QVERIFY(QDir(folder).removeRecursively());
    make("1234567890");
    desktop->nextSaveName.clear();
    exportWith([this] { convert->MakeGraphic->click(); });
    QCOMPARE(desktop->saveFolders, QStringList {removed ? dir->path() : folder});

    // A save elsewhere is the next run's folder.
    QVERIFY(QDir(dir->path()).mkpath("elsewhere"));
    desktop->nextSaveName = dir->filePath("elsewhere/carton");
    exportWith([this] { convert->MakeGraphic->click(); });
    // Closing and destroying the Program writes the settings, which are then read straight from
    // the file.
    form->close();
    program.reset();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    QVERIFY2(written.contains("\nExportFolder=" + dir->filePath("elsewhere").toUtf8() + "\n"), written.constData());
    // Cleared so that only the third run's Save As is compared.
    desktop->saveFolders.clear();
    startProgram();
    make("1234567890");
    desktop->nextSaveName.clear();
    exportWith([this] { convert->MakeGraphic->click(); });
    QCOMPARE(desktop->saveFolders, QStringList {dir->filePath("elsewhere")});
    QVERIFY(desktop->warnings.isEmpty());
    QVERIFY(desktop->errors.isEmpty());
}

void TestExport::imageFollowsTheWindowNow()
{
    make("1234567890");
    // The output field is edited after Make, and the export must use this text, with its leading
    // spaces dropped, rather than what Make produced.
    form->findChild<QLineEdit*>("BarTextOut")->setText(u"   {-CYo¦}"_qs);
    form->findChild<QRadioButton*>("StandardButton")->setChecked(true);
    form->findChild<QComboBox*>("PointSize")->setEditText("20");
    desktop->nextSaveName = dir->filePath("now");
    desktop->nextFilterIndex = 4;
    exportWith([this] { convert->MakeGraphic->click(); });
    const QImage image = readBack(dir->filePath("now.png"));
    const QImage expected = DrawBarcodeImage(u"{-CYo¦}"_qs, QStringLiteral("Strivo 25i d"), 20, 600)
                                .convertToFormat(QImage::Format_Grayscale8);
    // Pixel for pixel the same as drawing the text directly at the dialog's starting 600 dpi, in
    // the plain family the Standard choice selects.
    QCOMPARE(image, expected);
    // The scanner reads the digits of the edited text, not the 1234567890 that was made.
    QCOMPARE(readWithZXing(image), std::vector<std::string> {"1234567895"});

    // A point size that is not a number: nothing is written and the error box names the text.
    form->findChild<QComboBox*>("PointSize")->setEditText("ab");
    desktop->nextSaveName = dir->filePath("never");
    exportWith([this] { convert->MakeGraphic->click(); });
    QVERIFY(!QFile::exists(dir->filePath("never.png")));
    QCOMPARE(desktop->errors.last(), QStringLiteral("'ab' is not a valid integer value"));
}

void TestExport::dialogSavesWholePrinterDots_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("reduction");
    QTest::addColumn<int>("narrow");
    QTest::addColumn<int>("wide");
    // 18 points: the narrow element 18/72/17 inch in whole dots, the wide
    // one 2.5 times that, rounded.
    QTest::addRow("203 dpi") << "RB203" << 203 << 0 << 3 << 8;
    QTest::addRow("203 dpi, bars 1 dot narrower") << "RB203" << 203 << 1 << 3 << 8;
    // 203 dpi with a 2-dot reduction leaves 3 − 2 = 1 dot of the narrow bar, the smallest that is
    // allowed.
    QTest::addRow("203 dpi, 1 dot of the narrow bar left") << "RB203" << 203 << 2 << 3 << 8;
    QTest::addRow("600 dpi, bars 3 dots narrower") << "RB600" << 600 << 3 << 9 << 23;
}

// Every bar and space of the saved image whole pixels: along a scan line
// every narrow element the same width and every wide one too, the bars
// narrower and the spaces wider by the reduction; the file states the dpi.
void TestExport::dialogSavesWholePrinterDots()
{
    QFETCH(QString, button);
    QFETCH(int, dpi);
    QFETCH(int, reduction);
    QFETCH(int, narrow);
    QFETCH(int, wide);
    form->findChild<QComboBox*>("PointSize")->setEditText("18");
    // Without digits the bars are the only ink, so the image has a single band.
    form->findChild<QRadioButton*>("StandardButton")->setChecked(true);  // no digits under the bars
    make("1234567890");
    desktop->nextSaveName = dir->filePath("dots");
    desktop->nextFilterIndex = 4;
    exportWith([&] {
        // The data row names the resolution button to choose.
        auto* choice = control<QRadioButton>(button.toLatin1().constData());
        auto* dots = control<QSpinBox>("BarReduction");
        QVERIFY(choice && dots);
        choice->setChecked(true);
        dots->setValue(reduction);
        convert->MakeGraphic->click();
    });
    QVERIFY(desktop->errors.isEmpty());
    const QString path = dir->filePath("dots.png");
    QCOMPARE(statedResolution(path), expectedResolution(dpi, ImageFormat::Png));
    const QImage image = readBack(path);
    const QList<std::pair<int, int>> bands = inkBands(image);
    QCOMPARE(bands.size(), 1);
    // Scans across the middle row of the bars' band.
    const ScanLine elements = scanLine(image, (bands.first().first + bands.first().second) / 2);
    // Start (4 elements), five pairs of 10, stop (3): 29 bars, 28 spaces.
    QCOMPARE(int(elements.bars.size()), 29);
    QCOMPARE(int(elements.spaces.size()), 28);
    // At 203 dpi with a 1-dot reduction the bars measure {2, 7} and the spaces {4, 9}.
    QCOMPARE(distinct(elements.bars), QList<int>({narrow - reduction, wide - reduction}));
    QCOMPARE(distinct(elements.spaces), QList<int>({narrow + reduction, wide + reduction}));
}

// After an image is saved the dialog grades the file as written; a vector
// file has no grade of its own.
void TestExport::dialogShowsTheGradeOfTheSavedImage()
{
    form->findChild<QComboBox*>("PointSize")->setEditText("24");
    make("1234567890");
    const auto save = [&](const char* name, int filter) {
        desktop->nextSaveName = dir->filePath(QString::fromLatin1(name));
        desktop->nextFilterIndex = filter;
        exportWith([&] { convert->MakeGraphic->click(); });
        QVERIFY(desktop->errors.isEmpty());
    };
    // Filter 4 saves a PNG, which the dialog grades.
    save("graded", 4);
    QVERIFY(QFile::exists(dir->filePath("graded.png")));
    QCOMPARE(convert->QualityGrade->text(),
        QStringLiteral("Print-quality grade of this image: 4.0 (A). An image's grade, not a certified verification "
                       "of a print."));
    // The same name with filter 5 saves an SVG, and the grade text is emptied.
    save("graded", 5);
    QVERIFY(QFile::exists(dir->filePath("graded.svg")));
    QCOMPARE(convert->QualityGrade->text(), QString());
}

// A reduction that would leave nothing of the narrow bar is refused before
// the file is asked for; at a resolution with more dots it is saved.
void TestExport::dialogRefusesAReductionThatLeavesNoBar()
{
    form->findChild<QComboBox*>("PointSize")->setEditText("18");
    make("1234567890");
    desktop->nextSaveName = dir->filePath("label");
    desktop->nextFilterIndex = 4;
    const QString refused =
        QStringLiteral("A bar width reduction of 3 dots leaves nothing of the narrow bar, which is 3 dots at 203 dpi.");
    exportWith([&] {
        auto* dots203 = control<QRadioButton>("RB203");
        auto* dots = control<QSpinBox>("BarReduction");
        QVERIFY(dots203 && dots);
        dots203->setChecked(true);
        dots->setValue(3);
        // The refusal comes before the Save As: no folder is recorded and no file written.
        convert->MakeGraphic->click();
        QCOMPARE(desktop->errors, QStringList {refused});
        QVERIFY(desktop->saveFolders.isEmpty());
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        // At 300 dpi the narrow bar is 4 dots, so a 3-dot reduction leaves 1 and the save goes
        // ahead.
        control<QRadioButton>("RB300")->setChecked(true);  // a narrow bar of 4 dots
        convert->MakeGraphic->click();
    });
    // The only error is still the one refusal at 203 dpi.
    QCOMPARE(desktop->errors, QStringList {refused});
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList {"label.png"});
    QCOMPARE(statedResolution(dir->filePath("label.png")), expectedResolution(300, ImageFormat::Png));
}

void TestExport::readoutFollowsThePlan_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addRow("English") << "en_US";
    QTest::addRow("German: decimal comma") << "de_DE";
}

// What the printer's dots make of the main window's point size, updated as
// the choices change and after a save, read without an error box.
void TestExport::readoutFollowsThePlan()
{
    QFETCH(QString, locale);
    QLocale::setDefault(QLocale(locale));
    const auto local = [&](const char* text) {
        QString shown = QString::fromLatin1(text);
        // German shows the same figures with a decimal comma.
        return locale == "de_DE" ? shown.replace(u'.', u',') : shown;
    };
    form->findChild<QComboBox*>("PointSize")->setEditText("20");
    make("1234567890");
    desktop->nextSaveName = dir->filePath("vector");
    desktop->nextFilterIndex = 5;
    exportWith([&] {
        auto* readout = control<QLabel>("DotReadout");
        auto* dots203 = control<QRadioButton>("RB203");
        auto* dots = control<QSpinBox>("BarReduction");
        QVERIFY(readout && dots203 && dots);
        // 20 points at 600 dpi: 9.8 and 24.5 dots, rounded; 10 x 25.4 / 600 mm.
        QCOMPARE(readout->text(),
            "Printed at 20 points and 600 dpi:\n" + local("narrow 10 dots (0.423 mm), wide 25 dots, wide:narrow 2.50"));
        dots203->setChecked(true);
        // 20 / 72 / 17 × 203 = 3.32 dots, so 3, and 2.5 × 3.32 = 8.29, so 8; 8 / 3 = 2.67, and 3 ×
        // 25.4 / 203 = 0.375 mm.
        const QString at203 =
            "Printed at 20 points and 203 dpi:\n" + local("narrow 3 dots (0.375 mm), wide 8 dots, wide:narrow 2.67");
        QCOMPARE(readout->text(), at203);
        dots->setValue(1);
        QCOMPARE(readout->text(), at203 + "\nbars 1 dot narrower and spaces 1 dot wider");
        // One dot is shown in the singular.
        QCOMPARE(dots->suffix(), QStringLiteral(" dot"));
        dots->setValue(2);
        QCOMPARE(readout->text(), at203 + "\nbars 2 dots narrower and spaces 2 dots wider");
        dots->setValue(3);
        // A reduction that leaves no narrow bar replaces the whole readout with the refusal.
        QCOMPARE(readout->text(),
            QStringLiteral(
                "A bar width reduction of 3 dots leaves nothing of the narrow bar, which is 3 dots at 203 dpi."));
        // Saved as SVG: the font's own widths, 20/72 inch over 17 modules.
        dots->setValue(0);
        convert->MakeGraphic->click();
        // After a vector save the reduction does not apply, so its control is disabled.
        QVERIFY(!dots->isEnabled());
        QCOMPARE(readout->text(),
            "SVG, PDF and EPS keep the exact sizes at 20 points:\n" + local("narrow 0.415 mm, wide:narrow 2.50"));
    });
    QVERIFY(QFile::exists(dir->filePath("vector.svg")));
    QVERIFY(desktop->errors.isEmpty());

    form->findChild<QComboBox*>("PointSize")->setEditText("ab");
    desktop->errors.clear();  // the main window's own complaint
    exportWith([&] {
        auto* readout = control<QLabel>("DotReadout");
        QVERIFY(readout);
        QCOMPARE(readout->text(), QStringLiteral("The point size in the main window is not a whole number above 0."));
        // Changing the resolution while the point size is invalid updates the readout without an
        // error box.
        control<QRadioButton>("RB300")->setChecked(true);
    });
    QVERIFY(desktop->errors.isEmpty());
}

// strivo-encode --export: one image, and one per batch line with failures reported.
void TestExport::commandLineExport()
{
    int status = -1;
    const QString one = dir->filePath("one.jpg");
    // Thirteen digits in; ITF-14 output carries fourteen, the last one computed, as the zbar check
    // shows.
    run(encodeCommand(), {"--type", "itf14", "--dpi", "300", "--points", "30", "--export", one, "0061414100041"},
        &status);
    QCOMPARE(status, 0);
    QCOMPARE(readWithZbar(readBack(one), 14), std::vector<std::string> {"00614141000418"});
    QCOMPARE(statedResolution(one), expectedResolution(300, ImageFormat::Jpeg));

    QFile list(dir->filePath("codes.txt"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    // Mixed CRLF and LF line endings, with an invalid second line.
    list.write("5012345678900\r\nnot a code\n4006381333931\n");
    list.close();
    QVERIFY(QDir(dir->path()).mkdir("out"));
    const QString output = run(encodeCommand(),
        {"--type", "itf14", "--bearer", "--export", dir->filePath("out/%n-%d.gif"), "--batch", list.fileName()},
        &status);
    // Status 1 when some line failed, while the good lines are still written.
    QCOMPARE(status, 1);
    QCOMPARE(output, QStringLiteral("strivo-encode: line 2: Error, no data to bar code\n"));
    QStringList written = QDir(dir->filePath("out")).entryList(QDir::Files);
    QCOMPARE(written, QStringList({"00001-50123456789000.gif", "00003-40063813339314.gif"}));
    QCOMPARE(readWithZXing(readBack(dir->filePath("out/00003-40063813339314.gif"))),
        std::vector<std::string> {"40063813339314"});

    const QString missing = dir->filePath("missing/x.png");
    // A folder that does not exist gives the system's reason and status 1.
    QCOMPARE(run(encodeCommand(), {"--export", missing, "1234"}, &status),
        QStringLiteral("strivo-encode: Unable to write to %1: No such file or directory\n").arg(missing));
    QCOMPARE(status, 1);
    // An extension with no writer gives status 2, distinct from the status 1 of a failed write.
    run(encodeCommand(), {"--export", dir->filePath("x.tif"), "1234"}, &status);
    QCOMPARE(status, 2);
}

QTEST_MAIN(TestExport)
#include "ExportTest.moc"
