// A settings file ten times the size takes about ten times as long to open
// and close, and memory a small multiple of its size.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// The usual sections, then a "Settings" section swollen by keys that some
// tool kept adding: short lines are the worst case for memory per byte.
QByteArray swollenFile(qsizetype bytes)
{
    QByteArray file = "[TipoftheDay]\r\nEnabled=1\r\nPosition=3\r\nMaximum=2\r\n[Tips]\r\n0=a\r\n1=b\r\n2=c\r\n"
                      "[Settings]\r\nCount=4\r\nInstDt=2401\r\nLeft=10\r\nTop=20\r\nType=H\r\nData=12345\r\n";
    file.reserve(bytes + 64);
    for (int i = 0; file.size() < bytes; ++i)
        file += "Extra" + QByteArray::number(i) + "=v" + QByteArray::number(i % 977) + "\r\n";
    file += "[Other]\r\nk=1\r\n";
    return file;
}

struct ChildRun {
    double seconds = 0;  // processor time, user and system: other load on the machine does not count
    long peakKilobytes = 0;
    int status = -1;
};

ChildRun openAndClose(const QString& path)
{
    ChildRun run;
    const QByteArray program = STRIVO_INI_OPEN_CLOSE;
    const QByteArray file = QFile::encodeName(path);
    char* argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(file.constData()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv, environ) != 0)
        return run;
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return run;
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    run.seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakKilobytes = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(IniFileScale, TimeAndMemoryGrowWithTheFile)
{
    QTemporaryDir dir;
    const qsizetype small = qsizetype(10) << 20;
    ChildRun runs[2];
    for (int i = 0; i < 2; ++i) {
        const QString path = dir.filePath(QStringLiteral("strivotips%1.ini").arg(i));
        {
            QFile out(path);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(swollenFile(small * (i == 0 ? 1 : 10)));
        }
        runs[i] = openAndClose(path);
        ASSERT_EQ(runs[i].status, 0) << path.toStdString();
    }
    const double ratio = runs[1].seconds / std::max(runs[0].seconds, 0.05);
    RecordProperty("seconds_10MB", std::to_string(runs[0].seconds));
    RecordProperty("seconds_100MB", std::to_string(runs[1].seconds));
    std::printf("10 MB: %.2f s, %ld MB; 100 MB: %.2f s, %ld MB\n", runs[0].seconds, runs[0].peakKilobytes / 1024,
        runs[1].seconds, runs[1].peakKilobytes / 1024);
    EXPECT_LT(ratio, 15.0) << "quadratic time";
    // The file once as bytes, a small index per line, the program itself.
    EXPECT_LT(runs[1].peakKilobytes, 4 * (small * 10 >> 10)) << "memory far beyond the file's size";
}

}  // namespace
