#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "ProgramRun.h"

#include "app/IniFile.h"
#include "app/Program.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The start-up and the save at close on broken data folders: each gives its
// message, the program goes on, and the settings file on disk is always the
// old one or the new one.
class TestFaults : public QObject, ProgramRun {
    Q_OBJECT

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        desktop = std::make_unique<FakeDesktop>();
        desktop->documents = dir->path();
    }
    void cleanup()
    {
        closer.reset();
        program.reset();
        desktop.reset();
        dir.reset();
    }

    void dataFolderIsAFile()
    {
        QFile file(dir->filePath("Strivo"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
        file.close();
        start(*desktop);
        QCOMPARE(desktop->warnings.value(0), QStringLiteral("The folder %1/Strivo/ is missing, please re-install this product.").arg(dir->path()));
        stop();
        QVERIFY(desktop->errors.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a folder"));
    }

    void documentsFolderMissingOrUnknown_data()
    {
        QTest::addColumn<QString>("documents");
        QTest::addRow("missing") << "/nonexistent/Documents";
        QTest::addRow("unknown") << "";
    }
    void documentsFolderMissingOrUnknown()
    {
        QFETCH(QString, documents);
        desktop->documents = documents;
        start(*desktop);
        QCOMPARE(desktop->warnings.size(), 2);  // the folder, then the tip file
        QVERIFY(desktop->warnings[0].startsWith(QStringLiteral("The folder ") + documents + QStringLiteral("/Strivo/")));
        QVERIFY(!program->Form1.dataFolderPresent());
        stop();
        QVERIFY(desktop->errors.isEmpty());
    }

    void settingsFileIsAFolder()
    {
        const QString path = dir->filePath("Strivo/strivotips.ini");
        QVERIFY(QDir().mkpath(path));
        start(*desktop);
        QCOMPARE(desktop->errors, QStringList{QStringLiteral("Unable to write to ") + path});
        program->Form1.findChild<QCheckBox*>("TipCheckBox")->click();
        stop();
        QCOMPARE(desktop->errors.size(), 3);  // the check box and the close report it too
        QVERIFY(QFileInfo(path).isDir());
    }

    // The disk fills up while the settings are saved: the old file stays whole.
    void fullDiskAtClose()
    {
        QDir().mkpath(dir->filePath("Strivo"));
        const QString path = dir->filePath("Strivo/strivotips.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[TipoftheDay]\nEnabled=0\n[Tips]\n0=" + QByteArray(3000, 't') + "\n[Settings]\nCount=4\nInstDt=2612\n");
        file.close();
        start(*desktop);
        QFile reread(path);
        QVERIFY(reread.open(QIODevice::ReadOnly));
        const QByteArray beforeClose = reread.readAll();
        reread.close();
        WithFileSizeLimit(1000, [&] {
            stop();
            return 0;
        });
        QCOMPARE(desktop->errors, QStringList{QStringLiteral("Unable to write to ") + path});
        QVERIFY(reread.open(QIODevice::ReadOnly));
        QCOMPARE(reread.readAll(), beforeClose);
        QCOMPARE(QDir(dir->filePath("Strivo")).entryList(QDir::Files | QDir::Hidden), QStringList{"strivotips.ini"});
    }

private:
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
};

QTEST_MAIN(TestFaults)
#include "TestFaults.moc"
