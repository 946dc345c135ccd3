// The size strivo-encode --labels picks for each label, judged from both
// sides against the label makers' published sizes: the code (and its
// caption) fits at the size chosen, and would not at one point more.
//
// Everything is read back from the PDF: poppler's word boxes give the text
// cells (quiet zones included), a 300 dpi rendering gives the ink (bearer
// bars reach a little past the cell). One point more grows the code about
// the bars' middle, which stands in the label's middle, and pushes the
// caption down by the code's growth below it.

#include "PdfTools.h"
#include "PublishedSheets.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kDpi = 300;
constexpr double kEdge = 72.0 / 16;  // points kept clear inside each label's edge
// What the readers' rounding may add or take away, in points: far less than
// the growth of one point size.
constexpr double kSlack = 0.05;

struct Kind {
    const char* name;
    QStringList options;
    const char* shortCode;
    const char* longCode;
};
const Kind kKinds[] = {
    {"standard", {}, "1234", "1234567890"},
    {"standard bearer", {"--bearer"}, "1234", "1234567890"},
    {"human", {"--type", "human"}, "1234", "1234567890"},
    {"human bearer", {"--type", "human", "--bearer"}, "1234", "1234567890"},
    {"itf14", {"--type", "itf14"}, "1234567890123", "1234567890123"},
    {"itf14 box", {"--type", "itf14", "--bearer"}, "1234567890123", "1234567890123"},
};

int encode(const QStringList& args, const QByteArray& input, QString* err)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/strivo-encode", args);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    *err = QString::fromUtf8(process.readAllStandardError());
    return process.exitCode();
}

// The dark pixels of a page in a rectangle, in points from the page's corner.
QRectF inkIn(const QImage& page, const QRectF& points)
{
    const QRect area = QRect(QPoint(int(points.left() * kDpi / 72), int(points.top() * kDpi / 72)),
        QPoint(int(points.right() * kDpi / 72), int(points.bottom() * kDpi / 72)))
                           .intersected(page.rect());
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const uchar* row = page.constScanLine(y);
        for (int x = area.left(); x <= area.right(); ++x) {
            if (row[x] < 128)
                ink |= QRect(x, y, 1, 1);
        }
    }
    if (ink.isEmpty())
        return {};
    return QRectF(
        ink.left() * 72.0 / kDpi, ink.top() * 72.0 / kDpi, ink.width() * 72.0 / kDpi, ink.height() * 72.0 / kDpi);
}

bool isBarcode(const PdfWord& word)
{
    return word.text.startsWith(u'{') || word.text.startsWith(u'~') || word.text.startsWith(u'|');
}

}  // namespace

class TestLabelFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void largestSizeFromBothSides_data();
    void largestSizeFromBothSides();
    void captionsKeepClearOfTheDigits_data();
    void captionsKeepClearOfTheDigits();

private:
    // The text cell's height per point of the family a kind is set in,
    // from a label made at a given size.
    double cellPerPoint(const Kind& kind);

    QTemporaryDir dir;
};

void TestLabelFit::initTestCase() { QVERIFY(dir.isValid()); }

double TestLabelFit::cellPerPoint(const Kind& kind)
{
    const QString pdf = dir.filePath(QStringLiteral("%1 at 10.pdf").arg(kind.name));
    QString err;
    if (encode(
            kind.options + QStringList {"--labels", "5164", "--points", "10", "--sheet", pdf, kind.shortCode}, {}, &err)
        != 0)
        return 0;
    for (const PdfWord& word : pdfWords(pdf)) {
        if (isBarcode(word))
            return word.box.height() / 10;
    }
    return 0;
}

void TestLabelFit::largestSizeFromBothSides_data()
{
    QTest::addColumn<int>("stock");
    QTest::addColumn<int>("kind");
    for (int s = 0; s < int(std::size(kPublishedSheets)); ++s) {
        for (int k = 0; k < int(std::size(kKinds)); ++k)
            QTest::addRow("%s %s", kPublishedSheets[s].product, kKinds[k].name) << s << k;
    }
}

// A short and a long code, each bare and with a caption (where a caption
// can fit at all), on one sheet: each label's size fits, one more does not.
void TestLabelFit::largestSizeFromBothSides()
{
    QFETCH(int, stock);
    QFETCH(int, kind);
    const PublishedSheet& sheet = kPublishedSheets[stock];
    const Kind& k = kKinds[kind];
    const double perPoint = cellPerPoint(k);
    QVERIFY(perPoint > 0);

    // A caption leaves an ITF-14 code no room on a label half an inch high.
    const bool captions = !QByteArray(k.name).startsWith("itf14") || sheet.height > 0.5;
    QByteArray list = QByteArray(k.shortCode) + "\n" + k.longCode + "\n";
    if (captions)
        list += QByteArray(k.shortCode) + "\tLot 1\n" + k.longCode + "\tLot 2\n";
    const QString pdf = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    QString err;
    QCOMPARE(
        encode(k.options + QStringList {"--labels", sheet.product, "--sheet", pdf, "--batch", "-"}, list, &err), 0);
    const QImage page = renderPdfPage(pdf, 1, kDpi);
    QVERIFY(!page.isNull());

    const QList<PdfWord> words = pdfWords(pdf);
    QStringList failures;
    int seen = 0;
    for (const PdfWord& code : words) {
        if (!isBarcode(code))
            continue;
        ++seen;
        int label = 0;
        for (int l = 1; l < sheet.columns * sheet.rows; ++l) {
            const auto distance = [&](int n) {
                return std::hypot(
                    code.box.center().x() / 72 - sheet.centreX(n), code.box.center().y() / 72 - sheet.centreY(n));
            };
            if (distance(l) < distance(label))
                label = l;
        }
        const QPointF centre(sheet.centreX(label) * 72, sheet.centreY(label) * 72);
        const QRectF room(centre.x() - sheet.width * 36 + kEdge, centre.y() - sheet.height * 36 + kEdge,
            sheet.width * 72 - 2 * kEdge, sheet.height * 72 - 2 * kEdge);
        QRectF caption;
        for (const PdfWord& word : words) {
            if (!isBarcode(word) && room.adjusted(-kEdge, -kEdge, kEdge, kEdge).contains(word.box.center()))
                caption |= word.box;
        }
        const int size = int(std::lround(code.box.height() / perPoint));
        QVERIFY2(qAbs(code.box.height() / perPoint - size) < 0.01, qPrintable(code.text));
        // The code's reach from the label's middle: its cell, and its ink
        // where bearer bars overhang the cell.
        const QRectF ink = inkIn(page,
            room.adjusted(-kEdge, -kEdge, kEdge, kEdge).intersected(QRectF(0, code.box.top(), 1e4, code.box.height())));
        const double across = std::max({centre.x() - code.box.left(), code.box.right() - centre.x(),
            centre.x() - ink.left(), ink.right() - centre.x()});
        const double cellAcross = std::max(centre.x() - code.box.left(), code.box.right() - centre.x());
        const double above = centre.y() - code.box.top();
        const double below = code.box.bottom() - centre.y();
        const double bottom = caption.isNull() ? below : caption.bottom() - centre.y();
        const double grown = double(size + 1) / size;
        const double halfWidth = room.width() / 2;
        const double halfHeight = room.height() / 2;
        // Up and down, what shows: a family without digits has an empty text
        // cell below its bars, which may stand past the label's edge.
        const QRectF shown = inkIn(page, room.adjusted(-kEdge, -kEdge, kEdge, kEdge));
        const double shownAbove = centre.y() - shown.top();
        const double shownBelow = shown.bottom() - centre.y();

        const QString where = QStringLiteral("label %1 (%2, %3 pt)").arg(label + 1).arg(code.text).arg(size);
        if (cellAcross > halfWidth + kSlack || across > halfWidth + 72.0 / kDpi || shownAbove > halfHeight + 72.0 / kDpi
            || shownBelow > halfHeight + 72.0 / kDpi
            || (!caption.isNull() && caption.bottom() - centre.y() > halfHeight + kSlack))
            failures << where + QStringLiteral(": does not fit");
        if (across * grown <= halfWidth - kSlack && above * grown <= halfHeight - kSlack
            && bottom + below / size <= halfHeight - kSlack)
            failures << where + QStringLiteral(": one point more would fit too");
    }
    QCOMPARE(seen, captions ? 4 : 2);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TestLabelFit::captionsKeepClearOfTheDigits_data()
{
    QTest::addColumn<int>("stock");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("largest");  // else the smallest size a code is laid out at by itself
    for (int s = 0; s < int(std::size(kPublishedSheets)); ++s) {
        for (const int k : {3, 5}) {  // human bearer, itf14 box: digits under the bars
            if (k == 5 && kPublishedSheets[s].height <= 0.5)
                continue;  // no room for a caption under an ITF-14
            for (const bool largest : {true, false}) {
                QTest::addRow("%s %s %s", kPublishedSheets[s].product, kKinds[k].name, largest ? "largest" : "6 pt")
                    << s << k << largest;
            }
        }
    }
}

// A caption with accented capitals, which reach above the font's ascent,
// keeps a point of white under the digits: its ink is what one sheet has
// and the same sheet without the caption has not.
void TestLabelFit::captionsKeepClearOfTheDigits()
{
    QFETCH(int, stock);
    QFETCH(int, kind);
    QFETCH(bool, largest);
    constexpr int kFineDpi = 600;
    const PublishedSheet& sheet = kPublishedSheets[stock];
    const Kind& k = kKinds[kind];
    const QByteArray caption = "\t\xC3\x9C"
                               "berkarton \xC3\x85\xC3\x89 1 gjp\n";  // "Überkarton ÅÉ 1 gjp"
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QString err;
    int size = 6;
    if (largest) {
        const QString fitted = dir.filePath(tag + " fitted.pdf");
        QCOMPARE(encode(k.options + QStringList {"--labels", sheet.product, "--sheet", fitted, "--batch", "-"},
                     k.longCode + caption, &err),
            0);
        for (const PdfWord& word : pdfWords(fitted)) {
            if (isBarcode(word))
                size = int(std::lround(word.box.height() / cellPerPoint(k)));
        }
    }
    const auto rendered = [&](const QByteArray& list, const QString& name) {
        const QString pdf = dir.filePath(tag + name);
        const QStringList args = k.options
            + QStringList {
                "--labels", sheet.product, "--points", QString::number(size), "--sheet", pdf, "--batch", "-"};
        return encode(args, list, &err) == 0 ? renderPdfPage(pdf, 1, kFineDpi) : QImage();
    };
    const QImage captioned = rendered(k.longCode + caption, " captioned.pdf");
    const QImage bare = rendered(QByteArray(k.longCode) + "\n", " bare.pdf");
    QVERIFY2(!captioned.isNull() && !bare.isNull(), qPrintable(err));
    QCOMPARE(captioned.size(), bare.size());

    const QRect label(int((sheet.centreX(0) - sheet.width / 2) * kFineDpi),
        int((sheet.centreY(0) - sheet.height / 2) * kFineDpi), int(sheet.width * kFineDpi),
        int(sheet.height * kFineDpi));
    int barcodeBottom = -1;
    int captionTop = -1;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        const uchar* with = captioned.constScanLine(y);
        const uchar* without = bare.constScanLine(y);
        for (int x = label.left(); x <= label.right(); ++x) {
            if (without[x] < 128)
                barcodeBottom = y;
            else if (with[x] < 128 && captionTop < 0)
                captionTop = y;
        }
    }
    QVERIFY(barcodeBottom > 0 && captionTop > 0);
    const double white = (captionTop - barcodeBottom - 1) * 72.0 / kFineDpi;
    QVERIFY2(white >= 1.0 - 72.0 / kFineDpi,
        qPrintable(
            QStringLiteral("%1 pt of white between the digits and the caption at %2 points").arg(white).arg(size)));
}

QTEST_MAIN(TestLabelFit)
#include "LabelFitTest.moc"
