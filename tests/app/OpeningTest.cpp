#include "FakeDesktop.h"

#include "app/Program.h"
#include "product/Vendor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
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

private:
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
    program = std::make_unique<Program>(*desktop);
}

void TestOpening::cleanup()
{
    program.reset();
    desktop.reset();
    dir.reset();
}

namespace {

enum class Action { HelpButton, F1Key, VersionLink, Manual, ProductPage, UpdatePage };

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
    QTest::addRow("help with a viewer") << int(Action::HelpButton) << QStringList() << QStringList {chm} << QString();
    QTest::addRow("help without a viewer")
        << int(Action::HelpButton) << QStringList {chm} << QStringList {chm, html} << QString();
    QTest::addRow("F1 without a viewer") << int(Action::F1Key) << QStringList {chm} << QStringList {chm, html}
                                         << QString();
    QTest::addRow("help without viewer or browser")
        << int(Action::HelpButton) << QStringList {chm, html} << QStringList {chm, html} << html;
    QTest::addRow("version link without a browser")
        << int(Action::VersionLink) << QStringList {"page"} << QStringList {"version"} << "version";
    QTest::addRow("manual without a reader")
        << int(Action::Manual) << QStringList {"pdf"} << QStringList {"pdf"} << "pdf";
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
        return name;
    };
    desktop->opens = [&](const QUrl& url) {
        const QString kind = kindOf(url);
        const bool page =
            kind == QLatin1String("version") || kind == QLatin1String("product") || kind == QLatin1String("update");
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
    QCOMPARE(kinds, opened);
    if (opened.contains(QStringLiteral("html")))
        QCOMPARE(desktop->openedUrls.last(), QUrl::fromLocalFile(HtmlHelpIndex()));
    if (reported.isEmpty()) {
        QCOMPARE(desktop->errors, QStringList());
    } else {
        const QString name = nameOf(desktop->openedUrls.last());
        QCOMPARE(desktop->errors, QStringList {QStringLiteral("Unable to open %1").arg(name)});
    }
}

QTEST_MAIN(TestOpening)
#include "OpeningTest.moc"
