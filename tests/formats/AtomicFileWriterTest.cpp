// How a replaced or new file ends up: a symbolic link stays a link with its
// target rewritten, a private file stays private, and a new file gets what
// the umask allows. The whole program runs under umask 077, set before the
// writer first reads it.

#include "formats/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

enum class Before { Symlink, PrivateFile, Nothing };

struct Case {
    const char* name;
    AtomicFileWriter::NewName newName;
    Before before;
};

const Case kCases[] = {
    {"SymlinkAside", AtomicFileWriter::NewName::Aside, Before::Symlink},
    {"SymlinkInPlace", AtomicFileWriter::NewName::InPlace, Before::Symlink},
    {"PrivateFileAside", AtomicFileWriter::NewName::Aside, Before::PrivateFile},
    {"PrivateFileInPlace", AtomicFileWriter::NewName::InPlace, Before::PrivateFile},
    {"NewFileAside", AtomicFileWriter::NewName::Aside, Before::Nothing},
    {"NewFileInPlace", AtomicFileWriter::NewName::InPlace, Before::Nothing},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AtomicFileWriterModes : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "strivo-atomic-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_P(AtomicFileWriterModes, KeepsLinksAndPermissions)
{
    const Case& c = GetParam();
    const fs::path name = dir / "settings.ini";
    const fs::path target = dir / "elsewhere" / "real.ini";
    fs::create_directory(target.parent_path());
    if (c.before == Before::Symlink) {
        std::ofstream(target) << "old";
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        fs::create_symlink(target, name);
    } else if (c.before == Before::PrivateFile) {
        std::ofstream(name) << "old";
        ASSERT_EQ(chmod(name.c_str(), 0600), 0);
    }

    AtomicFileWriter writer(name.string(), c.newName);
    ASSERT_TRUE(writer.open()) << writer.reason();
    ASSERT_TRUE(writer.write("new", 3)) << writer.reason();
    ASSERT_TRUE(writer.commit(true)) << writer.reason();

    struct stat st { };
    ASSERT_EQ(lstat(name.c_str(), &st), 0);
    if (c.before == Before::Symlink) {
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
        EXPECT_EQ(readFile(target), "new");
        ASSERT_EQ(stat(target.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
    } else {
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(readFile(name), "new");
        EXPECT_EQ(st.st_mode & 07777, 0600u);  // kept, or 0666 under umask 077
    }
    // Nothing left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

INSTANTIATE_TEST_SUITE_P(, AtomicFileWriterModes, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace

int main(int argc, char** argv)
{
    umask(077);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
