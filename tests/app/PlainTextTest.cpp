#include "app/Program.h"
#include "platform/Desktop.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

// Markup a file, a setting or a folder name could carry.
const QString kMarkup = QStringLiteral("<a href=\"https://example.org/\">repair</a><img src=\"x.png\">");
// The same in a folder name, which cannot hold '/'.
const QString kFolderMarkup = QStringLiteral("<a href=x>repair<img src=x.png>");

// The real message boxes; the rest answered as a test needs it.
class BoxDesktop : public SystemDesktop {
public:
    bool openUrl(const QUrl&) override { return true; }
    QString documentsFolder() override { return documents; }
    QString currentFolder() override { return documents; }
    QString programName() override { return QStringLiteral("strivo"); }
    QDate today() override { return QDate(2026, 12, 16); }
    void beep() override { }

    QString documents;
};

bool richShown(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

bool hasLinkOrImage(const QTextDocument* document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() || format.isImageFormat())
                return true;
        }
    }
    return false;
}

}  // namespace

// Text from outside the program is shown as it is: markup in it gives no
// link to follow and loads no picture.
class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void markupFromOutsideStaysText_data();
    void markupFromOutsideStaysText();

private:
    // Every window's labels and text boxes: what shows the injected text,
    // and what shows it as a link or picture.
    void inspect(QWidget* window);

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<BoxDesktop> desktop;
    std::unique_ptr<Program> program;
    QTimer watcher;
    QStringList shown;
    QStringList live;
};

void TestPlainText::init()
{
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<BoxDesktop>();
    shown.clear();
    live.clear();
    // Each modal box or dialog that opens is read and closed; the label
    // dialog is driven by the test itself.
    connect(&watcher, &QTimer::timeout, this, [this] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() == QLatin1String("Form3"))
            return;
        inspect(dialog);
        dialog->reject();
    });
    watcher.start(10);
}

void TestPlainText::cleanup()
{
    watcher.stop();
    watcher.disconnect();
    program.reset();
    desktop.reset();
    dir.reset();
}

void TestPlainText::inspect(QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->text().contains(QLatin1String("repair")))
            continue;
        shown << label->text();
        if (richShown(label))
            live << label->text();
    }
    for (const QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        if (edit->toPlainText().contains(QLatin1String("repair")))
            shown << edit->toPlainText();
        if (hasLinkOrImage(edit->document()))
            live << edit->toPlainText();
    }
    for (const QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>()) {
        if (edit->toPlainText().contains(QLatin1String("repair")))
            shown << edit->toPlainText();
    }
}

void TestPlainText::markupFromOutsideStaysText_data()
{
    QTest::addColumn<QString>("folder");  // the Documents folder, under the temporary one
    QTest::addColumn<QString>("settings");  // the settings file; none when empty
    QTest::addColumn<QString>("act");
    const QString quiet = QStringLiteral("[TipoftheDay]\nEnabled=0\n[Settings]\nCount=3\n");
    QTest::addRow("point size setting") << "docs" << quiet + "PointSize=" + kMarkup + "\n"
                                        << "make";
    QTest::addRow("tip of the day") << "docs" << quiet + "[Tips]\n0=" + kMarkup + "\n"
                                    << "tips";
    QTest::addRow("missing data folder") << kFolderMarkup << QString() << "";
    QTest::addRow("missing label template") << kFolderMarkup << quiet << "labels";
    QTest::addRow("data file that is a folder") << kFolderMarkup << QString() << "folder settings";
}

void TestPlainText::markupFromOutsideStaysText()
{
    QFETCH(QString, folder);
    QFETCH(QString, settings);
    QFETCH(QString, act);
    desktop->documents = dir->filePath(folder);
    QVERIFY(QDir().mkpath(desktop->documents));
    const QString data = desktop->documents + QStringLiteral("/Strivo");
    if (!settings.isEmpty()) {
        QVERIFY(QDir().mkpath(data));
        QFile file(data + QStringLiteral("/strivotips.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(settings.toUtf8());
    } else if (act == QLatin1String("folder settings")) {
        // A settings file that cannot be written: its path in the error box.
        QVERIFY(QDir().mkpath(data + QStringLiteral("/strivotips.ini")));
    }

    program = std::make_unique<Program>(*desktop);
    TForm1& form = program->Form1;
    form.show();
    // The start-up's boxes may leave no window active.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(100);
    if (act == QLatin1String("tips"))
        program->Tip.exec();
    if (act == QLatin1String("make") || act == QLatin1String("labels")) {
        form.BarTextInput->setText(QStringLiteral("1234567890"));
        form.MakeBarCodeClick->click();
    }
    if (act == QLatin1String("labels")) {
        QTimer::singleShot(0, this, [this] {
            program->Form3.L3->setChecked(true);
            program->Form3.ExplainPaste->setChecked(false);
            program->Form3.PrintLabels->click();
        });
        form.PrintLabels->click();
    }
    form.close();
    for (QWidget* window : QApplication::topLevelWidgets())
        inspect(window);
    QVERIFY2(!shown.isEmpty(), "the text from outside reached no window");
    QCOMPARE(live, QStringList());
}

QTEST_MAIN(TestPlainText)
#include "PlainTextTest.moc"
