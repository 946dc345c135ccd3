#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "NoFileOverrides.h"
#include "NonRegularFiles.h"
#include "ProgramRun.h"

#include "app/Program.h"
#include "settings/IniFile.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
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
        QCOMPARE(desktop->warnings.value(0),
            QStringLiteral("The folder %1/Strivo/ is missing, please re-install this product.").arg(dir->path()));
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
        QVERIFY(
            desktop->warnings[0].startsWith(QStringLiteral("The folder ") + documents + QStringLiteral("/Strivo/")));
        QVERIFY(!program->Form1.dataFolderPresent());
        stop();
        QVERIFY(desktop->errors.isEmpty());
    }

    void settingsFileIsAFolder()
    {
        const QString path = dir->filePath("Strivo/strivotips.ini");
        QVERIFY(QDir().mkpath(path));
        start(*desktop);
        QCOMPARE(desktop->errors,
            QStringList {QStringLiteral("Unable to write to %1: Filename refers to a directory").arg(path)});
        program->Form1.findChild<QCheckBox*>("TipCheckBox")->click();
        stop();
        QCOMPARE(desktop->errors.size(), 1);  // the start-up stopped: nothing later writes
        QVERIFY(QFileInfo(path).isDir());
    }

    // A named pipe as the settings file: the start-up reports it at once
    // instead of waiting for a writer, and nothing in the run replaces it.
    void settingsFileIsAPipe()
    {
        const QString path = dir->filePath("Strivo/strivotips.ini");
        QVERIFY(QDir().mkpath(dir->filePath("Strivo")));
        QVERIFY(makeNonRegularFile(NonRegularFile::Fifo, path));
        {
            const PipeUnblocker unblock(path);
            start(*desktop);
        }
        QCOMPARE(desktop->errors, QStringList {QStringLiteral("Unable to read %1: not a regular file").arg(path)});
        program->Form1.findChild<QCheckBox*>("TipCheckBox")->click();
        stop();
        QCOMPARE(desktop->errors.size(), 1);
        QCOMPARE(fileType(path), mode_t(S_IFIFO));
    }

    // The disk fills up while the settings are saved: the old file stays
    // whole and no half-written file is left beside it. A real small file
    // system where the test runner mounted one, else a file size limit.
    void fullDiskAtClose_data()
    {
        QTest::addColumn<bool>("realDisk");
        QTest::addColumn<QString>("reason");
        QTest::addRow("file size limit") << false << "File too large";
        QTest::addRow("small file system") << true << "No space left on device";
    }
    void fullDiskAtClose()
    {
        QFETCH(bool, realDisk);
        QFETCH(QString, reason);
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
        file.write(
            "[TipoftheDay]\nEnabled=0\n[Tips]\n0=" + QByteArray(3000, 't') + "\n[Settings]\nCount=4\nInstDt=2612\n");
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
            while (fill.write(chunk) == chunk.size()) { }
            stop();
        } else {
            WithFileSizeLimit(1000, [&] {
                stop();
                return 0;
            });
        }
        QCOMPARE(desktop->errors, QStringList {QStringLiteral("Unable to write to %1: %2").arg(path, reason)});
        QCOMPARE(contents(path), beforeClose);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList {"strivotips.ini"});
        if (!filler.isEmpty())
            QFile::remove(filler);
        QDir(folder).removeRecursively();
    }

    // The folder can be read but not written: the tip check box and the close
    // report the file, and the file stays as it was.
    void readOnlyDataFolder()
    {
        const QString path = writeSettings();
        QFile::setPermissions(
            dir->filePath("Strivo"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        expectEveryWriteRefused(path, "Permission denied");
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
        expectEveryWriteRefused(path, "Operation not permitted");
    }

    // A settings file that is there but cannot be read is not a first run:
    // the start-up says so, and nothing in the run writes over it, not even
    // once it has become readable again.
    void unreadableSettingsFile()
    {
        const QString path = writeSettings();
        const QByteArray before = contents(path);
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
        {
            NoFileOverrides asUser;
            if (!asUser.holds())
                QSKIP("root whose file overrides cannot be dropped here");
            start(*desktop);
        }
        QCOMPARE(desktop->errors, QStringList {QStringLiteral("Unable to read %1: Permission denied").arg(path)});
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        program->Form1.findChild<QCheckBox*>("TipCheckBox")->click();
        program->Form1.findChild<QLineEdit*>("BarTextInput")->setText("99");
        stop();
        QCOMPARE(desktop->errors.size(), 1);
        QCOMPARE(contents(path), before);
    }

    // The start-up's first write is refused: the window still holds the
    // designed defaults, so the close must not write them over the user's
    // settings once the file has become writable.
    void startupWriteRefused()
    {
        QDir().mkpath(dir->filePath("Strivo"));
        const QString path = dir->filePath("Strivo/strivotips.ini");
        const QByteArray before = "[TipoftheDay]\nEnabled=0\n[Settings]\nCount=4\nInstDt=2612\nType=H\n"
                                  "Data=555\nLeft=40\nTop=30\n";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
        file.close();
        const QString folder = dir->filePath("Strivo");
        const auto writable = QFile::permissions(folder);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            NoFileOverrides asUser;
            if (!asUser.holds())
                QSKIP("root whose file overrides cannot be dropped here");
            start(*desktop);
        }
        QCOMPARE(desktop->errors, QStringList {QStringLiteral("Unable to write to %1: Permission denied").arg(path)});
        QVERIFY(QFile::setPermissions(folder, writable));
        program->Form1.findChild<QCheckBox*>("TipCheckBox")->click();
        stop();
        QCOMPARE(desktop->errors.size(), 1);
        QCOMPARE(contents(path), before);
    }

    // The Documents folder moves during the run: the settings still go to
    // the file the start-up read.
    void documentsFolderMovesDuringTheRun()
    {
        const QString path = writeSettings();
        QTemporaryDir other;
        QDir().mkpath(other.filePath("Strivo"));
        const QString otherPath = other.filePath("Strivo/strivotips.ini");
        QFile file(otherPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nCount=7\n");
        file.close();
        start(*desktop);
        desktop->documents = other.path();
        program->Form1.findChild<QCheckBox*>("TipCheckBox")->click();
        program->Form1.findChild<QLineEdit*>("BarTextInput")->setText("4242");
        stop();
        QVERIFY(desktop->errors.isEmpty());
        QCOMPARE(IniFile(path).readString("Settings", "Data", {}), QStringLiteral("4242"));
        QCOMPARE(IniFile(path).readInteger("TipoftheDay", "Enabled", -1), 1);
        QCOMPARE(contents(otherPath), QByteArray("[Settings]\nCount=7\n"));
    }

private:
    // Runs the program as a user would (root's overrides off), ticks the tip
    // box and closes: every write is reported with its reason and the file
    // stays as it was. Called last in a test: a skip here ends the test.
    void expectEveryWriteRefused(const QString& path, const QString& reason)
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
            QCOMPARE(error, QStringLiteral("Unable to write to %1: %2").arg(path, reason));
        QCOMPARE(contents(path), before);
        QCOMPARE(QDir(dir->filePath("Strivo")).entryList(QDir::Files | QDir::Hidden), QStringList {"strivotips.ini"});
    }

    // A data folder with a settings file of a few tips; returns the file's path.
    QString writeSettings()
    {
        QDir().mkpath(dir->filePath("Strivo"));
        QString path = dir->filePath("Strivo/strivotips.ini");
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
#include "FaultsTest.moc"
