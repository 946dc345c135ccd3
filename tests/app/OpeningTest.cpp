/*
 * Checks which help files and web pages the program hands to the desktop for each help or link
 * action, and when it shows an error. Each test builds a fresh FakeDesktop whose documents and
 * current folder are a temporary directory, then a Program over it. It installs a rule for which
 * URLs the desktop accepts and triggers one action. It then compares the URLs recorded in
 * openedUrls, in order, and the messages in errors. The second test also loads the German
 * translation, to check the last message when nothing can show the help.
 */
#include "FakeDesktop.h"

#include "app/Program.h"
#include "info/Help.h"
#include "product/Vendor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

// What the program hands to the desktop's programs, and what the user is
// told when no program takes it.
class TestOpening : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reportsWhatCannotBeOpened_data();
    void reportsWhatCannotBeOpened();
    void helpAlwaysLeadsSomewhere_data();
    void helpAlwaysLeadsSomewhere();

private:
    // Owned separately so that cleanup can destroy them in the reverse order of construction.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<Program> program;
};

void TestOpening::init()
{
    dir = std::make_unique<QTemporaryDir>();
    desktop = std::make_unique<FakeDesktop>();
    desktop->documents = dir->path();
    desktop->current = dir->path();
    // Built last, over a desktop already pointed at the temporary folder, so each row starts with
    // no opened URL and no error.
    program = std::make_unique<Program>(*desktop);
}

void TestOpening::cleanup()
{
    // The program goes first because it was built over *desktop; the folder goes last, once
    // nothing can still refer to it.
    program.reset();
    desktop.reset();
    dir.reset();
}

namespace {

enum class Action { HelpButton, F1Key, VersionLink, Manual, ProductPage, UpdatePage };

// Local files compare as paths and everything else as the full URL text, so kindOf can match help
// files by suffix and web pages by exact string.
QString nameOf(const QUrl& url) { return url.isLocalFile() ? url.toLocalFile() : url.toString(); }

}  // namespace

void TestOpening::reportsWhatCannotBeOpened_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("refusing");  // what the desktop cannot open: "chm", "html", "page", "pdf"
    QTest::addColumn<QStringList>("opened");  // what was handed over, in order
    QTest::addColumn<QString>("reported");  // the one thing named in the error box, or empty
    const QString chm = QStringLiteral("chm");
    const QString html = QStringLiteral("html");
    // With nothing refused, the compiled help is the only thing handed over.
    QTest::addRow("help with a viewer") << int(Action::HelpButton) << QStringList() << QStringList {chm} << QString();
    // A refused compiled help falls back to the HTML index, and no error box appears because the
    // second hand-over succeeds.
    QTest::addRow("help without a viewer")
        << int(Action::HelpButton) << QStringList {chm} << QStringList {chm, html} << QString();
    QTest::addRow("F1 without a viewer") << int(Action::F1Key) << QStringList {chm} << QStringList {chm, html}
                                         << QString();
    // Even with both refused, the PDF manual is tried as a third step; the fake accepts it, so
    // again there is no error.
    QTest::addRow("help without viewer or browser")
        << int(Action::HelpButton) << QStringList {chm, html} << QStringList {chm, html, "pdf"} << QString();
    // Web pages have no fallback: the single refused URL is the one that the error box names.
    QTest::addRow("version link without a browser")
        << int(Action::VersionLink) << QStringList {"page"} << QStringList {"version"} << "version";
    QTest::addRow("manual without a reader")
        << int(Action::Manual) << QStringList {"pdf"} << QStringList {"pdf", html} << QString();
    QTest::addRow("product page without a browser")
        << int(Action::ProductPage) << QStringList {"page"} << QStringList {"product"} << "product";
    QTest::addRow("update page without a browser")
        << int(Action::UpdatePage) << QStringList {"page"} << QStringList {"update"} << "update";
}

void TestOpening::reportsWhatCannotBeOpened()
{
    QFETCH(int, action);
    QFETCH(QStringList, refusing);
    QFETCH(QStringList, opened);
    QFETCH(QString, reported);
    // The version link's URL is the check address followed by the version string, so it is matched
    // whole rather than by suffix.
    const QString version = QString::fromLatin1(kVersionCheckUrl) + QString::fromLatin1(kVersion);
    // The rows' short names for what is opened.
    const auto kindOf = [&](const QUrl& url) {
        QString name = nameOf(url);
        if (name.endsWith(QLatin1String(".chm")))
            return QStringLiteral("chm");
        if (name.endsWith(QLatin1String("/help/index.html")))
            return QStringLiteral("html");
        if (name.endsWith(QLatin1String(".pdf")))
            return QStringLiteral("pdf");
        if (name == version)
            return QStringLiteral("version");
        if (name == QString::fromLatin1(kProductPageUrl))
            return QStringLiteral("product");
        if (name == QString::fromLatin1(kUpdatePageUrl))
            return QStringLiteral("update");
        // An unknown URL keeps its full name, so an unexpected hand-over shows up readably in the
        // QCOMPARE failure.
        return name;
    };
    desktop->opens = [&](const QUrl& url) {
        const QString kind = kindOf(url);
        const bool page =
            kind == QLatin1String("version") || kind == QLatin1String("product") || kind == QLatin1String("update");
        // Example: refusing {"page"} makes the version, product and update URLs fail while "chm"
        // still succeeds; refusing {"chm"} affects only the compiled help.
        return !refusing.contains(kind) && !(page && refusing.contains(QStringLiteral("page")));
    };

    switch (Action(action)) {
    case Action::HelpButton:
        program->Form1.HelpButtonClick->click();
        break;
    case Action::F1Key:
        QTest::keyClick(program->Form1.BarTextInput, Qt::Key_F1);
        break;
    case Action::VersionLink:
        program->Form2.CurVersionClick();
        break;
    case Action::Manual:
        program->Form2.BitBtn2Click();
        break;
    case Action::ProductPage:
        program->Form1.StaticText3Click();
        break;
    case Action::UpdatePage:
        program->Form4.CheckUpdateClick();
        break;
    }

    QStringList kinds;
    for (const QUrl& url : desktop->openedUrls)
        kinds << kindOf(url);
    // Order matters: the fallbacks must be tried in the row's sequence, and nothing may follow the
    // first success.
    QCOMPARE(kinds, opened);
    // The HTML fallback must be exactly the local index file that HtmlHelpIndex gives, not just
    // any path ending in the help index.
    if (opened.contains(QStringLiteral("html")))
        QCOMPARE(desktop->openedUrls.at(opened.indexOf(QStringLiteral("html"))), QUrl::fromLocalFile(HtmlHelpIndex()));
    if (reported.isEmpty()) {
        QCOMPARE(desktop->errors, QStringList());
    } else {
        // The error names the last URL handed over, which in these rows is the single refused one.
        const QString name = nameOf(desktop->openedUrls.last());
        QCOMPARE(desktop->errors, QStringList {QStringLiteral("Unable to open %1").arg(name)});
    }
}

void TestOpening::helpAlwaysLeadsSomewhere_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("opening");  // the file types a program on the desktop opens
    QTest::addColumn<QString>("shown");  // the file opened at last, or empty for the message
    const QString html = QStringLiteral("html");
    const QString pdf = QStringLiteral("pdf");
    const QString pages = QStringLiteral("/help/index.html");
    const QString manual = QStringLiteral("/strivois.pdf");
    for (const char* language : {"en", "de"}) {
        QTest::addRow("F1 with a browser, %s", language)
            << int(Action::F1Key) << QString::fromLatin1(language) << QStringList {html, pdf} << pages;
        QTest::addRow("F1 with only a PDF viewer, %s", language)
            << int(Action::F1Key) << QString::fromLatin1(language) << QStringList {pdf} << manual;
        QTest::addRow("F1 with neither, %s", language)
            << int(Action::F1Key) << QString::fromLatin1(language) << QStringList() << QString();
    }
    QTest::addRow("manual with a PDF viewer") << int(Action::Manual) << "en" << QStringList {html, pdf} << manual;
    QTest::addRow("manual with only a browser") << int(Action::Manual) << "en" << QStringList {html} << pages;
    QTest::addRow("manual with neither") << int(Action::Manual) << "de" << QStringList() << QString();
}

void TestOpening::helpAlwaysLeadsSomewhere()
{
    QFETCH(int, action);
    QFETCH(QString, language);
    QFETCH(QStringList, opening);
    QFETCH(QString, shown);
    // Declared for the whole test so that it stays installed while the action runs.
    QTranslator german;
    if (language == QLatin1String("de")) {
        QVERIFY(german.load(QStringLiteral(":/i18n/strivo_de.qm")));
        QCoreApplication::installTranslator(&german);
    }
    // Only the listed file types are accepted; every other hand-over fails.
    desktop->opensOnly(opening);
    if (Action(action) == Action::F1Key)
        QTest::keyClick(program->Form1.BarTextInput, Qt::Key_F1);
    else
        program->Form2.BitBtn2Click();
    // Removed straight after the action, so the checks and later rows run without the translation.
    QCoreApplication::removeTranslator(&german);

    // Something is tried even when no program can open it; this also guards the last() calls
    // below.
    QVERIFY(!desktop->openedUrls.isEmpty());
    if (!shown.isEmpty()) {
        QVERIFY2(
            desktop->openedUrls.last().toLocalFile().endsWith(shown), qPrintable(nameOf(desktop->openedUrls.last())));
        // The handed-over file must be an absolute path, not one relative to the current folder.
        QVERIFY(QFileInfo(desktop->openedUrls.last().toLocalFile()).isAbsolute());
        QCOMPARE(desktop->errors, QStringList());
        return;
    }
    // The build's manual, beside the build's programs as an installation's is.
    const QString path =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/strivo/strivois.pdf"));
    // Without this, the message check could pass with a path that names no file.
    QVERIFY(QFileInfo(path).isFile());
    const QString message = language == QLatin1String("de")
        ? QStringLiteral(
            "Kein Webbrowser und kein PDF-Betrachter auf diesem Desktop öffnet die Hilfe. Das Handbuch ist "
            "die Datei %1: Öffnen Sie sie mit einem PDF-Betrachter, oder drucken Sie sie aus.")
        : QStringLiteral("No web browser or PDF viewer on this desktop opens the help. The manual is the file %1: "
                         "open it with a PDF viewer or print it.");
    // Exactly one error: the message with the cleaned manual path put in its place.
    QCOMPARE(desktop->errors, QStringList {message.arg(path)});
}

QTEST_MAIN(TestOpening)
#include "OpeningTest.moc"
