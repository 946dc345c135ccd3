/*
 * Compares the program at a scale factor of 2 with the same program at 1. initTestCase starts a
 * second copy of this executable with QT_SCALE_FACTOR=1 and an environment variable naming an
 * output file. main sees that variable, writes describe()'s lines to the file and exits without
 * running any test. laidOutAsAtOne compares those lines with the ones made in this process, one
 * index at a time. drawnAtTheScreensResolution grabs each window to confirm it was drawn at twice
 * the resolution and not enlarged.
 */
#include "FakeDesktop.h"
#include "app/Program.h"
#include "drawing/BarcodeFonts.h"
#include "drawing/BarcodeImage.h"
#include "drawing/SamplePage.h"
#include "info/PictureLabel.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Form1 is the main window; the others are found by these object names as its direct children.
// This order fixes the order of describe()'s lines, which are compared by index.
const char* const kWindows[] = {"Form1", "WarningBox", "Tip", "Form2", "Form3", "Convert2", "Form4"};

// Where every visible control of every window stands, in device-independent
// pixels, and fingerprints of what leaves the program: the exported image,
// the sample page's layout on a 600 dpi PDF and the clipboard's rich text.
QStringList describe(Program& program, const QString& folder)
{
    QStringList lines;
    for (const char* name : kWindows) {
        QWidget* window = QLatin1String(name) == QLatin1String("Form1")
            ? &program.Form1
            : program.Form1.findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        window->show();
        // Stops at the first window that fails to appear, giving a single line that then differs
        // from the other run's output.
        if (!QTest::qWaitForWindowExposed(window))
            return {QStringLiteral("%1 not shown").arg(QLatin1String(name))};
        lines.append(QStringLiteral("%1 %2x%3").arg(QLatin1String(name)).arg(window->width()).arg(window->height()));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            // Only named, visible controls that belong to this window itself; a nested top-level
            // window is described under its own name.
            if (child->isVisible() && child->window() == window && !child->objectName().isEmpty()) {
                // mapTo works in device-independent pixels, so the same layout yields the same
                // line at both scale factors.
                const QRect at(child->mapTo(window, QPoint()), child->size());
                lines.append(QStringLiteral("%1/%2 %3,%4 %5x%6")
                                 .arg(QLatin1String(name), child->objectName())
                                 .arg(at.x())
                                 .arg(at.y())
                                 .arg(at.width())
                                 .arg(at.height()));
            }
        }
        // The main window stays shown for the steps below; each dialog is hidden before the next
        // one is shown.
        if (window != &program.Form1)
            window->hide();
    }
    const auto fingerprint = [](const QByteArray& bytes) {
        // A hex SHA-1 keeps each output line short, while any changed byte changes it.
        return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    };
    TForm1& form = program.Form1;
    form.BarTextInput->setText(QStringLiteral("1234567890"));
    form.MakeBarCodeClick->click();
    // Drawn directly at 24 points and 600 dpi, apart from the screen, so this hash is expected to
    // match between the two runs.
    const QImage image = DrawBarcodeImage(form.BarTextOut->text(), QStringLiteral("Strivo 25i d HR"), 24, 600);
    lines.append(
        QStringLiteral("export %1x%2 %3")
            .arg(image.width())
            .arg(image.height())
            .arg(fingerprint(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()))));
    QPdfWriter pdf(folder + QStringLiteral("/sample.pdf"));
    // A fixed 600 dpi device keeps the layout's coordinates independent of the screen's scale.
    pdf.setResolution(600);
    SampleContent content {form.BarTextInput->text(), form.BarTextOut->text(), QStringLiteral("Strivo 25i d HR"), true,
        false, false, false, false};
    QStringList runs;
    for (const SampleRun& run : SamplePageLayout(content, pdf))
        runs.append(QStringLiteral("%1 %2 %3,%4 %5")
                        .arg(run.family)
                        .arg(run.pointSize)
                        .arg(run.topLeft.x())
                        .arg(run.topLeft.y())
                        .arg(run.text));
    lines.append(QStringLiteral("sample %1").arg(fingerprint(runs.join(u'\n').toUtf8())));
    // The copy button's output is hashed from the clipboard's "text/rtf" data.
    form.CopyClipBoard->click();
    lines.append(QStringLiteral("clipboard %1")
                     .arg(fingerprint(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/rtf")))));
    return lines;
}

// Every 2 by 2 block of pixels alike: drawn at half the resolution and doubled.
bool doubled(const QImage& image)
{
    // Steps by two in each direction. With an odd width or height the last column or row is never
    // checked, and an image under two pixels high or wide counts as doubled. Example: a 3 by 3
    // image checks only the block at 0,0.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb corner = image.pixel(x, y);
            if (image.pixel(x + 1, y) != corner || image.pixel(x, y + 1) != corner
                || image.pixel(x + 1, y + 1) != corner)
                return false;
        }
    }
    return true;
}

}  // namespace

// At QT_SCALE_FACTOR=2 the windows are laid out as at 1 and drawn at the
// full resolution, and what leaves the program is the same at both. CTest
// runs this at 2; it runs itself at 1 for the comparison.
class TestScale : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void laidOutAsAtOne();
    void drawnAtTheScreensResolution_data();
    void drawnAtTheScreensResolution();

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
    QStringList m_atOne;
};

void TestScale::initTestCase()
{
    loadBarcodeFonts();
    // Fails at once at any other factor, since the comparison with the run at 1 would then say
    // nothing.
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    QTemporaryDir output;
    QProcess one;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));
    // The child writes its description to this file instead of running the tests.
    environment.insert(QStringLiteral("STRIVO_SCALE_DESCRIBE"), output.filePath(QStringLiteral("one.txt")));
    one.setProcessEnvironment(environment);
    one.start(QCoreApplication::applicationFilePath(), {});
    // The child gets up to a minute; a hang fails here.
    QVERIFY(one.waitForFinished(60000));
    QFile file(output.filePath(QStringLiteral("one.txt")));
    // If the child wrote no file, its standard error becomes the failure message.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QString::fromLocal8Bit(one.readAllStandardError())));
    // Split on the same newline that main used to join the lines.
    m_atOne = QString::fromUtf8(file.readAll()).split(u'\n');
}

void TestScale::init()
{
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<FakeDesktop>();
    program = std::make_unique<Program>(*desktop);
}

void TestScale::cleanup()
{
    program.reset();
    desktop.reset();
    dir.reset();
}

void TestScale::laidOutAsAtOne()
{
    const QStringList atTwo = describe(*program, dir->path());
    QStringList differences;
    // Runs to the longer list. value() gives an empty string past the end, so a missing or extra
    // line is reported against an empty one.
    for (qsizetype i = 0; i < std::max(atTwo.size(), m_atOne.size()); ++i) {
        if (atTwo.value(i) != m_atOne.value(i))
            differences.append(QStringLiteral("at 1: %1, at 2: %2").arg(m_atOne.value(i), atTwo.value(i)));
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(u'\n')));
}

void TestScale::drawnAtTheScreensResolution_data()
{
    QTest::addColumn<QString>("window");
    for (const char* name : kWindows)
        QTest::addRow("%s", name) << QString::fromLatin1(name);
}

// Each window's picture has twice the pixels each way, and not half of them
// doubled: text, pictures and the preview drawn for the screen.
void TestScale::drawnAtTheScreensResolution()
{
    QFETCH(QString, window);
    QWidget* shown = window == QLatin1String("Form1")
        ? &program->Form1
        : program->Form1.findChild<QWidget*>(window, Qt::FindDirectChildrenOnly);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QPixmap grab = shown->grab();
    // At factor 2 the grab must carry a ratio of 2 and twice the logical size in pixels.
    QCOMPARE(grab.devicePixelRatio(), 2.0);
    QCOMPARE(grab.size(), shown->size() * 2);
    // A window drawn at full resolution has some 2 by 2 block that is not uniform; one drawn at
    // half and scaled up has none.
    QVERIFY2(!doubled(grab.toImage()), "drawn at half the resolution");
    // Searches all descendants; only windows that hold a picture named Image1 get this second
    // check.
    if (auto* picture = shown->findChild<PictureLabel*>(QStringLiteral("Image1")))
        QVERIFY2(!doubled(picture->grab().toImage()), "the picture is drawn at half the resolution");
}

int main(int argc, char* argv[])
{
    // A non-empty path marks the child run started by initTestCase.
    const QByteArray describeTo = qgetenv("STRIVO_SCALE_DESCRIBE");
    if (!describeTo.isEmpty()) {
        QApplication app(argc, argv);
        // The same fonts as in the parent run, so that text is measured alike in both.
        loadBarcodeFonts();
        FakeDesktop desktop;
        QTemporaryDir folder;
        Program program(desktop);
        QFile file(QString::fromLocal8Bit(describeTo));
        // Exits with code 1 and no file; the parent then fails with the child's standard error.
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(describe(program, folder.path()).join(u'\n').toUtf8());
        return 0;
    }
    QApplication app(argc, argv);
    TestScale test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "ScaleTest.moc"
