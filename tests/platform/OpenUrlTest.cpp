#include "platform/Desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The real desktop's answer to "does this open?" against xdg-utils itself,
// in a desktop of the test's own making: a program set as the default for a
// type opens it (and really runs), and no default means false, whatever
// xdg-open would have reported.
class TestOpenUrl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void answersWhetherAProgramOpens_data();
    void answersWhetherAProgramOpens();

private:
    static bool write(const QString& path, const QByteArray& bytes, QFile::Permissions permissions = {});

    QTemporaryDir root;
    QString marker;  // what the viewer was asked to open
};

bool TestOpenUrl::write(const QString& path, const QByteArray& bytes, QFile::Permissions permissions)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !permissions || file.setPermissions(permissions);
}

void TestOpenUrl::initTestCase()
{
    QVERIFY(root.isValid());
    for (const char* folder : {"data/applications", "config", "system", "system-config"})
        QVERIFY(QDir(root.path()).mkpath(QLatin1String(folder)));
    // No desktop of the machine's: its defaults would decide the answers. Its
    // file types stay, for telling a PDF from a web page.
    QVERIFY(QFile::link(QStringLiteral("/usr/share/mime"), root.filePath("system/mime")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("data")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath("system")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root.filePath("system-config")));
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
             "BROWSER", "DEFAULT_BROWSER"})
        qunsetenv(name);

    marker = root.filePath("opened");
    const QString viewer = root.filePath("viewer");
    QVERIFY(write(viewer,
        "#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(marker) + ".part\"\nmv \"" + QFile::encodeName(marker)
            + ".part\" \"" + QFile::encodeName(marker) + "\"\n",
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(write(root.filePath("data/applications/test-viewer.desktop"),
        "[Desktop Entry]\nType=Application\nName=Test viewer\nExec=" + QFile::encodeName(viewer) + " %u\n"));
    QVERIFY(write(root.filePath("manual.pdf"), "%PDF-1.4\n%%EOF\n"));
    QVERIFY(write(root.filePath("index.html"), "<html><body>help</body></html>\n"));
}

void TestOpenUrl::init() { QFile::remove(marker); }

void TestOpenUrl::answersWhetherAProgramOpens_data()
{
    QTest::addColumn<QStringList>("defaults");  // the types the test viewer is the default for
    QTest::addColumn<QString>("target");  // a file in the test's folder, or a web page
    QTest::addColumn<bool>("opens");
    const QString pdf = QStringLiteral("application/pdf");
    const QString html = QStringLiteral("text/html");
    const QString https = QStringLiteral("x-scheme-handler/https");
    const QString page = QStringLiteral("https://www.strivo.example/");
    QTest::addRow("PDF with a viewer") << QStringList {pdf} << "manual.pdf" << true;
    QTest::addRow("PDF with nothing") << QStringList() << "manual.pdf" << false;
    QTest::addRow("HTML with only a PDF viewer") << QStringList {pdf} << "index.html" << false;
    QTest::addRow("HTML with a browser") << QStringList {html} << "index.html" << true;
    QTest::addRow("missing file") << QStringList {pdf} << "gone.pdf" << false;
    QTest::addRow("web page with a browser") << QStringList {https} << page << true;
    QTest::addRow("web page with only file viewers") << QStringList {pdf, html} << page << false;
    // No program set, but a browser xdg-open falls back on.
    QTest::addRow("web page with $BROWSER") << QStringList() << page << true;
    QTest::addRow("HTML with $BROWSER") << QStringList {pdf} << "index.html" << true;
}

void TestOpenUrl::answersWhetherAProgramOpens()
{
    QFETCH(QStringList, defaults);
    QFETCH(QString, target);
    QFETCH(bool, opens);
    const bool viaBrowser = QByteArray(QTest::currentDataTag()).endsWith("$BROWSER");
    if (viaBrowser)
        qputenv("BROWSER", QFile::encodeName(root.filePath("viewer")));
    else
        qunsetenv("BROWSER");
    if (!opens && (target.startsWith(QStringLiteral("https:")) || target.endsWith(QStringLiteral(".html")))
        && !QStandardPaths::findExecutable(QStringLiteral("x-www-browser")).isEmpty())
        QSKIP("this machine has a browser, which xdg-open would open a web page in");
    QByteArray list = "[Default Applications]\n";
    for (const QString& type : defaults)
        list += type.toLatin1() + "=test-viewer.desktop\n";
    QVERIFY(write(root.filePath("config/mimeapps.list"), list));
    const QUrl url = target.contains(u':') ? QUrl(target) : QUrl::fromLocalFile(root.filePath(target));

    SystemDesktop desktop;
    QCOMPARE(desktop.openUrl(url), opens);
    if (opens) {
        // The viewer really ran, with what was to be opened.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
        QFile opened(marker);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const QString given = QString::fromUtf8(opened.readAll());
        QVERIFY2(given == url.toString() || given == url.toLocalFile(), qPrintable(given));
    } else {
        QTest::qWait(500);
        QVERIFY(!QFile::exists(marker));
    }
}

QTEST_MAIN(TestOpenUrl)
#include "OpenUrlTest.moc"
