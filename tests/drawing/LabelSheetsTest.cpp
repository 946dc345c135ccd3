// strivo-encode --labels end to end: the sheets it writes, read back as a
// printer and a scanner would see them. PDFs are rendered with poppler, the
// RTF files go through LibreOffice first; every label is cut out of a 300 dpi
// rendering and read with ZXing and zbar.

#include "BarcodeImages.h"
#include "PdfTools.h"
#include "PublishedSheets.h"

#include "drawing/BarcodeFonts.h"
#include "encoding/BarcodeEncoder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

constexpr int kScanDpi = 300;
constexpr double kHalfMillimetre = 0.5 / 25.4;  // inches
constexpr double kEdge = 1.0 / 16;  // inches kept clear inside each label's edge

struct Kind {
    const char* name;
    QStringList options;
    BarcodeKind kind;
};
const Kind kKinds[] = {
    {"standard", {}, BarcodeKind::Standard},
    {"standard bearer", {"--bearer"}, BarcodeKind::Standard},
    {"human", {"--type", "human"}, BarcodeKind::HumanReadable},
    {"human bearer", {"--type", "human", "--bearer"}, BarcodeKind::HumanReadable},
    {"itf14", {"--type", "itf14"}, BarcodeKind::Itf14},
    {"itf14 box", {"--type", "itf14", "--bearer"}, BarcodeKind::Itf14},
};

struct Code {
    QString line;  // as the list holds it
    QString digits;  // what a scanner must read
    QString encoded;  // the font string
};

Code code(const QString& data, BarcodeKind kind, bool bearer, const QString& caption = {})
{
    BarcodeOptions options;
    options.kind = kind;
    options.bearer = bearer;
    const EncodeResult result = EncodeBarcode(data.toStdU16String(), options);
    return {caption.isEmpty() ? data : data + u'\t' + caption, QString::fromStdString(result.barcode.digits),
        QString::fromStdU16String(result.barcode.fontString)};
}

// Codes of 6 to 16 digits (ZXing reads no shorter Interleaved 2 of 5; ITF-14
// always 13 digits and its check digit),
// every fourth with a caption where asked.
QList<Code> randomCodes(int count, BarcodeKind kind, bool bearer, bool captions, quint32 seed)
{
    QRandomGenerator random(seed);
    QList<Code> codes;
    for (int i = 0; i < count; ++i) {
        const int length = kind == BarcodeKind::Itf14 ? 13 : 2 * (3 + int(random.bounded(6)));
        QString data;
        for (int d = 0; d < length; ++d)
            data += QChar(u'0' + int(random.bounded(10)));
        codes.append(
            code(data, kind, bearer, captions && i % 4 == 3 ? QStringLiteral("Lot %1").arg(i + 1) : QString()));
    }
    return codes;
}

QByteArray listOf(const QList<Code>& codes)
{
    QByteArray list;
    for (const Code& c : codes)
        list += c.line.toUtf8() + '\n';
    return list;
}

struct Outcome {
    int status = -1;
    QString err;
};

Outcome encode(const QStringList& args, const QByteArray& input = {})
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/strivo-encode", args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(300000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAllStandardError())};
}

// The bars of a barcode in a label cut out of a page: the rows that cross
// at least as many dark runs as the code has bars (digits and captions cross
// fewer), and the dark pixels on them. Empty when there are none.
QRect barsIn(const QImage& label, int bars)
{
    QRect found;
    for (int y = 0; y < label.height(); ++y) {
        const uchar* row = label.constScanLine(y);
        int runs = 0;
        int first = -1;
        int last = -1;
        for (int x = 0; x < label.width(); ++x) {
            if (row[x] >= 128)
                continue;
            if (x == 0 || row[x - 1] >= 128)
                ++runs;
            if (first < 0)
                first = x;
            last = x;
        }
        if (runs >= bars)
            found |= QRect(first, y, last - first + 1, 1);
    }
    return found;
}

// Every dark pixel of the image.
QRect inkIn(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (row[x] < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

int px(double inches) { return int(std::lround(inches * kScanDpi)); }

// Checks the labels of a sheet file (a PDF, or LibreOffice's PDF of an RTF)
// that hold codes, starting at label `first` (from 0) of the first sheet,
// each code `copies` times. Returns the failures.
QStringList checkSheets(const QString& pdf, const PublishedSheet& sheet, const QList<Code>& codes, bool itf14Box,
    int first = 0, int copies = 1)
{
    QStringList failures;
    const int perSheet = sheet.columns * sheet.rows;
    const int used = first + int(codes.size()) * copies;
    if (pdfPageCount(pdf) != (used + perSheet - 1) / perSheet)
        return {QStringLiteral("%1: %2 pages").arg(pdf).arg(pdfPageCount(pdf))};
    QImage page;
    for (int slot = first; slot < used; ++slot) {
        const Code& c = codes.at((slot - first) / copies);
        const int label = slot % perSheet;
        if (slot == first || label == 0)
            page = renderPdfPage(pdf, slot / perSheet + 1, kScanDpi);
        const QRect box(px(sheet.centreX(label) - sheet.width / 2), px(sheet.centreY(label) - sheet.height / 2),
            px(sheet.width), px(sheet.height));
        const QImage cut = page.copy(box);
        const QString where = QStringLiteral("%1 page %2 label %3 (%4)")
                                  .arg(QFileInfo(pdf).fileName())
                                  .arg(slot / perSheet + 1)
                                  .arg(label + 1)
                                  .arg(c.line);
        const std::string digits = c.digits.toStdString();
        const std::vector<std::string> zxing = readWithZXing(cut);
        if (zxing != std::vector<std::string> {digits})
            failures << where
                    + QStringLiteral(": ZXing read %1")
                          .arg(QString::fromStdString(zxing.empty() ? "nothing" : zxing.front()));
        const std::vector<std::string> zbar = readWithZbar(cut, int(digits.size()));
        if (zbar != std::vector<std::string> {digits})
            failures << where
                    + QStringLiteral(": zbar read %1")
                          .arg(QString::fromStdString(zbar.empty() ? "nothing" : zbar.front()));

        // Five bars a digit pair, two in the start and two in the stop pattern,
        // and the closed box's two sides.
        const QRect bars = barsIn(cut, int(c.digits.size()) / 2 * 5 + 4 + (itf14Box ? 2 : 0));
        const QPointF offset = QPointF(bars.center()) + QPointF(0.5, 0.5) - QPointF(cut.width(), cut.height()) / 2;
        if (bars.isEmpty() || qAbs(offset.x()) > kHalfMillimetre * kScanDpi
            || qAbs(offset.y()) > kHalfMillimetre * kScanDpi)
            failures << where
                    + QStringLiteral(": bars' middle %1, %2 px from the label's").arg(offset.x()).arg(offset.y());
        const QRect ink = inkIn(cut);
        const QRect inside =
            QRect(QPoint(0, 0), cut.size()).adjusted(px(kEdge) - 1, px(kEdge) - 1, 1 - px(kEdge), 1 - px(kEdge));
        if (!inside.contains(ink))
            failures << where
                    + QStringLiteral(": ink reaches %1, %2 to %3, %4 px in a %5 x %6 label")
                          .arg(ink.left())
                          .arg(ink.top())
                          .arg(ink.right())
                          .arg(ink.bottom())
                          .arg(cut.width())
                          .arg(cut.height());
    }
    return failures;
}

// The barcodes among the words of a PDF (captions are words too).
QList<PdfWord> barcodeWords(const QString& pdf)
{
    QList<PdfWord> words = pdfWords(pdf);
    words.removeIf([](const PdfWord& w) {
        return !w.text.startsWith(u'{') && !w.text.startsWith(u'~') && !w.text.startsWith(u'|');
    });
    return words;
}

// The label (from 0) whose middle is nearest the word's.
int labelOf(const PublishedSheet& sheet, const PdfWord& word)
{
    int nearest = 0;
    double best = 1e9;
    for (int label = 0; label < sheet.columns * sheet.rows; ++label) {
        const double d = std::hypot(
            word.box.center().x() / 72 - sheet.centreX(label), word.box.center().y() / 72 - sheet.centreY(label));
        if (d < best) {
            best = d;
            nearest = label;
        }
    }
    return nearest;
}

// Peak resident memory of one run of the program, in kilobytes.
long peakKilobytes(const QStringList& args)
{
    QList<QByteArray> bytes;
    bytes << (QCoreApplication::applicationDirPath() + "/strivo-encode").toLocal8Bit();
    for (const QString& arg : args)
        bytes << arg.toLocal8Bit();
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

}  // namespace

class TestLabelSheets : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void everyKindScans_data();
    void everyKindScans();
    void firstAndCopies_data();
    void firstAndCopies();
    void outlinesTraceTheLabels();
    void thousandLinesFromStandardInput();
    void memoryStaysFlat();
    void lineErrors_data();
    void lineErrors();

private:
    QString path(const QString& name) const { return dir.filePath(name); }
    // LibreOffice's PDFs of RTF files, in one start of it.
    QStringList throughWriter(const QStringList& rtfs)
    {
        return convertToPdfs(rtfs, office.path(), barcodeFontFolder());
    }

    QTemporaryDir dir;
    QTemporaryDir office;  // LibreOffice's profile, kept for every conversion
};

void TestLabelSheets::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(office.isValid());
}

void TestLabelSheets::everyKindScans_data()
{
    QTest::addColumn<int>("stock");
    for (int i = 0; i < int(std::size(kPublishedSheets)); ++i)
        QTest::addRow("%s", kPublishedSheets[i].product) << i;
}

// A stock with a full sheet of codes of each kind, as PDF and as RTF: every
// label scans with both readers, its bars stand in the label's middle, and
// nothing comes nearer its edges than 1/16 in.
void TestLabelSheets::everyKindScans()
{
    QFETCH(int, stock);
    const PublishedSheet& sheet = kPublishedSheets[stock];
    struct Made {
        const Kind* kind;
        QList<Code> codes;
        QString pdf;
        QString rtf;
    };
    QList<Made> made;
    quint32 seed = quint32(stock) * 100;
    for (const Kind& kind : kKinds) {
        // A caption leaves an ITF-14 code no room on a label half an inch high.
        const bool captions = kind.kind != BarcodeKind::Itf14 || sheet.height > 0.5;
        Made m {&kind,
            randomCodes(sheet.columns * sheet.rows, kind.kind, kind.options.contains("--bearer"), captions, seed++), {},
            {}};
        const QString name = QStringLiteral("%1 %2").arg(sheet.product, kind.name);
        QFile list(path(name + ".txt"));
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write(listOf(m.codes));
        list.close();
        m.pdf = path(name + ".pdf");
        m.rtf = path(name + ".rtf");
        for (const QString& file : {m.pdf, m.rtf}) {
            const Outcome run = encode(
                kind.options + QStringList {"--labels", sheet.product, "--sheet", file, "--batch", list.fileName()});
            // ITF-14 codes fitted to the smaller stocks come out below
            // GS1's narrow bar, which is said once; nothing else is.
            static const QRegularExpression thinItf14(
                QStringLiteral("^strivo-encode: warning: ITF-14 narrow bars as thin as 0\\.\\d\\d mm, below GS1's "
                               "minimum of 0\\.495 mm\n$"));
            if (kind.kind == BarcodeKind::Itf14 && !run.err.isEmpty())
                QVERIFY2(thinItf14.match(run.err).hasMatch(), qPrintable(run.err));
            else
                QCOMPARE(run.err, QString());
            QCOMPARE(run.status, 0);
        }
        made.append(m);
    }
    QStringList rtfs;
    for (const Made& m : made)
        rtfs << m.rtf;
    const QStringList written = throughWriter(rtfs);

    QStringList failures;
    for (qsizetype i = 0; i < made.size(); ++i) {
        const Made& m = made[i];
        const bool box = m.kind->kind == BarcodeKind::Itf14 && m.kind->options.contains("--bearer");
        QVERIFY2(!written[i].isEmpty(), qPrintable(m.rtf));
        failures << checkSheets(m.pdf, sheet, m.codes, box) << checkSheets(written[i], sheet, m.codes, box);
        // And every caption is there to read.
        const qsizetype captions =
            std::count_if(m.codes.begin(), m.codes.end(), [](const Code& c) { return c.line.contains(u'\t'); });
        for (const QString& pdf : {m.pdf, written[i]}) {
            const QList<PdfWord> words = pdfWords(pdf);
            if (std::count_if(words.begin(), words.end(), [](const PdfWord& w) { return w.text == u"Lot"; })
                != captions)
                failures << pdf + QStringLiteral(": not %1 captions").arg(captions);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 20).join(u'\n')));

    // The PDF is US Letter with the barcode family in it.
    QProcess info;
    info.start("pdfinfo", {made.first().pdf});
    QVERIFY(info.waitForFinished());
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains("612 x 792 pts (letter)"));
    const QString fonts = pdfFonts(made.first().pdf);
    QVERIFY2(QRegularExpression("Strivo25id-Regular +CID TrueType +Identity-H +yes").match(fonts).hasMatch(),
        qPrintable(fonts));
}

void TestLabelSheets::firstAndCopies_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("count");
    QTest::addRow("5160 from label 1") << "5160" << 1 << 1 << 31;
    QTest::addRow("5160 from label 29, onto a second sheet") << "5160" << 29 << 1 << 4;
    QTest::addRow("5167 last label, then a new sheet") << "5167" << 80 << 1 << 3;
    QTest::addRow("5164 three copies over three sheets") << "5164" << 2 << 3 << 5;
    QTest::addRow("6570 copies fill a sheet exactly") << "6570" << 1 << 8 << 4;
    QTest::addRow("5162 mid-row start with copies") << "5162" << 4 << 2 << 6;
}

// --first starts on a partly used sheet and --copies repeats each code:
// the labels follow in reading order, in PDF and in RTF alike.
void TestLabelSheets::firstAndCopies()
{
    QFETCH(QString, product);
    QFETCH(int, first);
    QFETCH(int, copies);
    QFETCH(int, count);
    const PublishedSheet& sheet = *std::find_if(std::begin(kPublishedSheets), std::end(kPublishedSheets),
        [&](const PublishedSheet& s) { return product == QLatin1String(s.product); });
    QList<Code> codes;
    for (int i = 0; i < count; ++i)
        codes << code(QStringLiteral("%1").arg(100000 + 37 * i), BarcodeKind::Standard, false);
    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(u',', u' ');
    const QString pdf = path(name + ".pdf");
    const QString rtf = path(name + ".rtf");
    for (const QString& file : {pdf, rtf}) {
        const Outcome run = encode({"--labels", product, "--sheet", file, "--first", QString::number(first), "--copies",
                                       QString::number(copies), "--batch", "-"},
            listOf(codes));
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
    }
    const QString written = throughWriter({rtf}).value(0);
    QVERIFY(!written.isEmpty());
    for (const QString& file : {pdf, written}) {
        // Each code stands in the labels that follow in reading order, and no other label holds anything.
        const QStringList failures = checkSheets(file, sheet, codes, false, first - 1, copies);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(u'\n')));
        QCOMPARE(barcodeWords(file).size(), count * copies);
    }
}

// --outlines draws each label's edges where the sheet has them, in PDF and
// RTF; without it the sheet has no lines.
void TestLabelSheets::outlinesTraceTheLabels()
{
    const PublishedSheet& sheet = kPublishedSheets[6];
    QCOMPARE(sheet.product, "5163");
    QStringList files;
    for (const QString name : {"outlined.pdf", "outlined.rtf", "plain.pdf"}) {
        const QStringList outlines = name.startsWith(u'o') ? QStringList {"--outlines"} : QStringList {};
        const Outcome run = encode(outlines + QStringList {"--labels", "5163", "--sheet", path(name), "12345678"});
        QCOMPARE(run.status, 0);
        files << path(name);
    }
    files[1] = throughWriter({files[1]}).value(0);
    QVERIFY(!files[1].isEmpty());
    for (const QString& pdf : files) {
        const QImage page = renderPdfPage(pdf, 1, kScanDpi);
        const bool outlined = QFileInfo(pdf).fileName().startsWith(u'o');
        for (int label = 0; label < sheet.columns * sheet.rows; ++label) {
            const double x = sheet.centreX(label);
            const double y = sheet.centreY(label);
            // The middle of each edge, give or take two pixels across it.
            const QPointF edges[] = {{x - sheet.width / 2, y}, {x + sheet.width / 2, y}, {x, y - sheet.height / 2},
                {x, y + sheet.height / 2}};
            for (const QPointF& edge : edges) {
                const bool vertical = edge.y() == y;
                int darkest = 255;
                for (int d = -2; d <= 2; ++d) {
                    const int px0 = px(edge.x()) + (vertical ? d : 0);
                    const int py0 = px(edge.y()) + (vertical ? 0 : d);
                    darkest = std::min(darkest, qGray(page.pixel(px0, py0)));
                }
                QVERIFY2((darkest < 160) == outlined,
                    qPrintable(QStringLiteral("%1 label %2 edge at %3, %4 in: %5")
                                   .arg(QFileInfo(pdf).fileName())
                                   .arg(label + 1)
                                   .arg(edge.x())
                                   .arg(edge.y())
                                   .arg(darkest)));
            }
        }
    }
}

// A thousand lines on standard input, one of them wrong: the rest in order
// over 34 sheets of 5160, the wrong one reported by its line number.
void TestLabelSheets::thousandLinesFromStandardInput()
{
    QList<Code> codes;
    QByteArray input;
    for (int n = 1; n <= 1000; ++n) {
        const QString data = QStringLiteral("%1").arg(qint64(n) * 7919, 13, 10, QChar(u'0'));
        if (n == 500) {
            const char wrong = char('0' + (ComputeCheckDigit(data.toStdString()) - '0' + 1) % 10);
            input += data.toLatin1() + wrong + '\n';
            continue;
        }
        codes << code(data, BarcodeKind::Itf14, false);
        input += data.toLatin1() + (n % 2 ? "\n" : "\r\n");
    }
    const QString pdf = path("thousand.pdf");
    const Outcome run = encode({"--type", "itf14", "--labels", "5160", "--sheet", pdf, "--batch", "-"}, input);
    // 18 points fit 5160's labels: a narrow bar of 18 / 72 in / 17 = 0.37 mm.
    QCOMPARE(run.err,
        QStringLiteral(
            "strivo-encode: line 500: Error, the checksum you entered is incorrect\n"
            "strivo-encode: warning: ITF-14 narrow bars as thin as 0.37 mm, below GS1's minimum of 0.495 mm\n"));
    QCOMPARE(run.status, 1);
    QCOMPARE(pdfPageCount(pdf), 34);
    const PublishedSheet& sheet = kPublishedSheets[2];
    QCOMPARE(sheet.product, "5160");
    QList<PdfWord> words = barcodeWords(pdf);
    QCOMPARE(words.size(), codes.size());
    std::sort(words.begin(), words.end(), [&](const PdfWord& a, const PdfWord& b) {
        return std::pair(a.page, labelOf(sheet, a)) < std::pair(b.page, labelOf(sheet, b));
    });
    for (qsizetype i = 0; i < words.size(); ++i) {
        QCOMPARE(words[i].text, codes[i].encoded);
        QCOMPARE(std::pair(words[i].page, labelOf(sheet, words[i])), std::pair(int(i / 30) + 1, int(i % 30)));
    }
}

// Ten times the list takes no more memory: labels go to the file as they
// come. 90,000 more lines would cost about 3 MB kept as bare lines and 5 MB
// as the finished PDF (6 MB against 0.6 MB), so 2 MB more fails a version
// that holds either; the real growth is a few hundred kB.
void TestLabelSheets::memoryStaysFlat()
{
    const auto list = [&](int lines) {
        QFile file(path(QStringLiteral("flat %1.txt").arg(lines)));
        if (file.open(QIODevice::WriteOnly)) {
            for (int n = 1; n <= lines; ++n)
                file.write(QStringLiteral("%1\n").arg(qint64(n) * 7919, 13, 10, QChar(u'0')).toLatin1());
        }
        return file.fileName();
    };
    const QString small = list(10000);
    const QString large = list(100000);
    const long before =
        peakKilobytes({"--type", "itf14", "--labels", "5160", "--sheet", path("flat.pdf"), "--batch", small});
    const long after =
        peakKilobytes({"--type", "itf14", "--labels", "5160", "--sheet", path("flat.pdf"), "--batch", large});
    QVERIFY(before > 0 && after > 0);
    QVERIFY2(after - before < 2L * 1024, qPrintable(QStringLiteral("%1 kB, then %2 kB").arg(before).arg(after)));
}

void TestLabelSheets::lineErrors_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("sheet");  // where the file goes, if not in the test's folder
    QTest::addColumn<QString>("err");  // %1 is the file
    QTest::addColumn<int>("laidOut");  // -1: no file
    const QByteArray forty(40, '7');
    QTest::addRow("too long for 5167 at 6 points")
        << QStringList {"--labels", "5167"} << "12\n" + forty + "\n34\n"
        << QString() << "strivo-encode: line 2: the bar code does not fit a 1.75 x 0.50 in label at 6 points\n"
        << 2;
    QTest::addRow("an ITF-14 code and its caption on 5167")
        << QStringList {"--labels", "5167", "--type", "itf14"} << QByteArray("1234567890128\tBox\n1234567890128\n")
        << QString()
        << "strivo-encode: line 1: the bar code and its caption do not fit a 1.75 x 0.50 in label at 6 points\n"
           "strivo-encode: warning: ITF-14 narrow bars as thin as 0.15 mm, below GS1's minimum of 0.495 mm\n"
        << 1;
    QTest::addRow("a caption wider than 5160's label")
        << QStringList {"--labels", "5160"} << "12\t" + QByteArray(90, 'W') + "\n34\tshort\n"
        << QString()
        << "strivo-encode: line 1: the bar code and its caption do not fit a 2.625 x 1.00 in label at 6 points\n"
        << 1;
    QTest::addRow("--points too large for 5161")
        << QStringList {"--labels", "5161", "--points", "60"} << QByteArray("12\n1234567890\n") << QString()
        << "strivo-encode: line 2: the bar code does not fit a 4.00 x 1.00 in label at 60 points\n"
        << 1;
    QTest::addRow("encoding errors skipped")
        << QStringList {"--labels", "5162", "--type", "itf14"} << QByteArray("1234567890128\n12\n\n1234567890128\n")
        << QString()
        << "strivo-encode: line 2: Error, ITF-14 bar codes are 13 digits plus a checksum\n"
           "strivo-encode: line 3: Error, no data to bar code\n"
        << 2;
    QTest::addRow("nothing to lay out") << QStringList {"--labels", "5163"} << QByteArray("123\n") << QString()
                                        << "strivo-encode: line 1: Error, you must have an even number of digits\n"
                                           "strivo-encode: no code to lay out: %1 not written\n"
                                        << -1;
    QTest::addRow("no such folder") << QStringList {"--labels", "5163"} << QByteArray("12\n34\n")
                                    << "/nonexistent/labels.rtf"
                                    << "strivo-encode: Unable to write to %1: No such file or directory\n"
                                    << -1;
}

// A line that cannot be laid out is reported with its number and the label
// size it misses; the other lines are laid out and the exit status is 1.
void TestLabelSheets::lineErrors()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, list);
    QFETCH(QString, sheet);
    QFETCH(QString, err);
    QFETCH(int, laidOut);
    const QString file = sheet.isEmpty() ? path(QString::fromLatin1(QTest::currentDataTag()) + ".pdf") : sheet;
    const Outcome run = encode(options + QStringList {"--sheet", file, "--batch", "-"}, list);
    QCOMPARE(run.err, QString(err).replace(QStringLiteral("%1"), file));
    QCOMPARE(run.status, 1);
    if (laidOut < 0)
        QVERIFY(!QFile::exists(file));
    else
        QCOMPARE(barcodeWords(file).size(), laidOut);
}

QTEST_MAIN(TestLabelSheets)
#include "LabelSheetsTest.moc"
