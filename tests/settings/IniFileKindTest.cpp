#include "settings/IniFile.h"

#include "NonRegularFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace {

struct KindCase {
    const char* name;
    NonRegularFile kind;
};

class IniFileKindTest : public testing::TestWithParam<KindCase> {
protected:
    QTemporaryDir dir;
};

// Reading one would wait for a writer or never end; replacing it would
// destroy it. Neither happens, and the read says why.
TEST_P(IniFileKindTest, NotARegularFileIsNeitherWaitedForNorReplaced)
{
    const QString path = dir.filePath(QStringLiteral("strivotips.ini"));
    ASSERT_TRUE(makeNonRegularFile(GetParam().kind, path));
    const mode_t type = fileType(path);
    const auto start = std::chrono::steady_clock::now();
    std::optional<IniFile> ini;
    {
        const PipeUnblocker unblock(path);
        ini.emplace(path);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    const QString error = QStringLiteral("Unable to read %1: not a regular file").arg(path);
    ASSERT_EQ(ini->readError(), error);
    EXPECT_EQ(ini->writeString("Settings", "Data", "1"), error);
    EXPECT_EQ(fileType(path), type);
}

INSTANTIATE_TEST_SUITE_P(Kinds, IniFileKindTest,
    testing::Values(KindCase {"fifo", NonRegularFile::Fifo}, KindCase {"link_to_fifo", NonRegularFile::LinkToFifo},
        KindCase {"dev_null", NonRegularFile::LinkToDevNull}, KindCase {"dev_zero", NonRegularFile::LinkToDevZero},
        KindCase {"socket", NonRegularFile::Socket}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A pipe put in the file's place after it was read is not replaced by the
// save; a link to a regular file is written through, and stays a link to a
// file that keeps its permissions.
TEST(IniFileKind, SaveGoesOnlyToARegularFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("strivotips.ini"));
    IniFile ini(path);
    ASSERT_TRUE(makeNonRegularFile(NonRegularFile::Fifo, path));
    EXPECT_EQ(ini.writeString("Settings", "Data", "1"),
        QStringLiteral("Unable to write to %1: not a regular file").arg(path));
    EXPECT_EQ(fileType(path), mode_t(S_IFIFO));

    const QString target = dir.filePath(QStringLiteral("kept.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Settings]\nData=0\n");
    }
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(QStringLiteral("kept.ini"), link));
    IniFile linked(link);
    EXPECT_EQ(linked.readString("Settings", "Data", {}), QStringLiteral("0"));
    EXPECT_EQ(linked.writeString("Settings", "Data", "2"), QString());
    EXPECT_EQ(fileType(link), mode_t(S_IFLNK));
    EXPECT_EQ(contents(target), "[Settings]\nData=2\n");
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

}  // namespace
