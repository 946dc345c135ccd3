#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "NoFileOverrides.h"
#include "ProgramRun.h"

#include "app/IniFile.h"
#include "app/Program.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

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

    // The disk fills up while the settings are saved: the old file stays
    // whole and no half-written file is left beside it. A real small file
    // system where the test runner mounted one, else a file size limit.
    void fullDiskAtClose_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::addRow("file size limit") << false;
        QTest::addRow("small file system") << true;
    }
    void fullDiskAtClose()
    {
        QFETCH(bool, realDisk);
        if (realDisk) {
            const QString disk = qEnvironmentVariable("STRIVO_SMALL_DISK");
            if (disk.isEmpty())
                QSKIP("no small file system mounted (with_small_disk.sh mounts one)");
            desktop->documents = disk;
        }
        const QString folder = desktop->documents + QStringLiteral("/Strivo");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/strivotips.ini");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[TipoftheDay]\nEnabled=0\n[Tips]\n0=" + QByteArray(3000, 't') + "\n[Settings]\nCount=4\nInstDt=2612\n");
        file.close();
        start(*desktop);
        const QByteArray beforeClose = contents(path);
        QString filler;
        if (realDisk) {
            // Everything the disk has left goes into one other file.
            filler = desktop->documents + QStringLiteral("/filler");
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray chunk(512, 'f');
            while (fill.write(chunk) == chunk.size()) {
            }
            stop();
        } else {
            WithFileSizeLimit(1000, [&] {
                stop();
                return 0;
            });
        }
        QCOMPARE(desktop->errors, QStringList{QStringLiteral("Unable to write to ") + path});
        QCOMPARE(contents(path), beforeClose);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"strivotips.ini"});
        if (!filler.isEmpty())
            QFile::remove(filler);
        QDir(folder).removeRecursively();
    }

    // The folder can be read but not written: the tip check box and the close
    // report the file, and the file stays as it was.
    void readOnlyDataFolder()
    {
        const QString path = writeSettings();
        QFile::setPermissions(dir->filePath("Strivo"), QFile::ReadOwner | QFile::ExeOwner
                                                           | QFile::ReadOther | QFile::ExeOther);
        expectEveryWriteRefused(path);
    }

    // The new file is written but cannot take the old one's place (a shared
    // folder where only the file's owner may replace it).
    void renameFails()
    {
        const QString path = writeSettings();
        const QByteArray folder = QFile::encodeName(dir->filePath("Strivo"));
        if (geteuid() != 0 || chown(folder.constData(), 65534, 65534) != 0
            || chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
            QSKIP("needs root to hand the folder to another user");
        QVERIFY(chmod(folder.constData(), 01777) == 0);
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0666) == 0);
        expectEveryWriteRefused(path);
    }

private:
    // Runs the program as a user would (root's overrides off), ticks the tip
    // box and closes: every write is reported and the file stays as it was.
    // Called last in a test: a skip here ends the test.
    void expectEveryWriteRefused(const QString& path)
    {
        const QByteArray before = contents(path);
        {
            NoFileOverrides asUser;
            if (!asUser.holds())
                QSKIP("root whose file overrides cannot be dropped here");
            start(*desktop);
            program->Form1.findChild<QCheckBox*>("TipCheckBox")->click();
            stop();
        }
        QVERIFY(!desktop->errors.isEmpty());
        for (const QString& error : desktop->errors)
            QCOMPARE(error, QStringLiteral("Unable to write to ") + path);
        QCOMPARE(contents(path), before);
        QCOMPARE(QDir(dir->filePath("Strivo")).entryList(QDir::Files | QDir::Hidden), QStringList{"strivotips.ini"});
    }

    // A data folder with a settings file of a few tips; returns the file's path.
    QString writeSettings()
    {
        QDir().mkpath(dir->filePath("Strivo"));
        const QString path = dir->filePath("Strivo/strivotips.ini");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("[TipoftheDay]\nEnabled=0\n[Tips]\nMaximum=1\n0=Make first.\n[Settings]\nCount=4\nInstDt=2612\n");
        return path;
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
};

QTEST_MAIN(TestFaults)
#include "TestFaults.moc"
