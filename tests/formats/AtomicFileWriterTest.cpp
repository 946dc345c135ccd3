// How a replaced or new file ends up: a symbolic link stays a link with its
// target rewritten (a dangling one gets its target made, as the shell's >
// does), a private file stays private and its owner's, and a new file gets
// what the umask allows. The whole program runs under umask 077, set before the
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

// The writing ways by name in the test list.
void PrintTo(AtomicFileWriter::NewName newName, std::ostream* out)
{
    *out << (newName == AtomicFileWriter::NewName::Aside ? "Aside" : "InPlace");
}

namespace {

namespace fs = std::filesystem;

enum class Before { Symlink, DanglingLink, DanglingChain, PrivateFile, Nothing };

struct Case {
    const char* name;
    AtomicFileWriter::NewName newName;
    Before before;
};

const Case kCases[] = {
    {"SymlinkAside", AtomicFileWriter::NewName::Aside, Before::Symlink},
    {"SymlinkInPlace", AtomicFileWriter::NewName::InPlace, Before::Symlink},
    {"DanglingLinkAside", AtomicFileWriter::NewName::Aside, Before::DanglingLink},
    {"DanglingLinkInPlace", AtomicFileWriter::NewName::InPlace, Before::DanglingLink},
    {"DanglingChainAside", AtomicFileWriter::NewName::Aside, Before::DanglingChain},
    {"DanglingChainInPlace", AtomicFileWriter::NewName::InPlace, Before::DanglingChain},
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

// Each test in a folder of its own, removed after it.
template <typename Param>
class InTemporaryFolder : public testing::TestWithParam<Param> {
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

class AtomicFileWriterModes : public InTemporaryFolder<Case> { };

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
    } else if (c.before == Before::DanglingLink) {
        fs::create_symlink(target, name);
    } else if (c.before == Before::DanglingChain) {
        // Relative links, each read from its own folder, as the shell does:
        // settings.ini -> elsewhere/hop.ini -> real.ini (in elsewhere/).
        fs::create_symlink("elsewhere/hop.ini", name);
        fs::create_symlink("real.ini", target.parent_path() / "hop.ini");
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
    if (c.before != Before::PrivateFile && c.before != Before::Nothing) {
        EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link was replaced by a file";
        EXPECT_EQ(readFile(target), "new");
        ASSERT_EQ(lstat(target.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        // Kept, or for the file a dangling link names, 0666 under umask 077.
        EXPECT_EQ(st.st_mode & 07777, c.before == Before::Symlink ? 0640u : 0600u);
        EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator()),
            c.before == Before::DanglingChain ? 2 : 1);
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

// Names no file can replace: a link to a folder, a loop of links. The
// failure leaves everything as it was and nothing beside it.
struct Unwritable {
    const char* name;
    AtomicFileWriter::NewName newName;
    bool loop;
};

const Unwritable kUnwritable[] = {
    {"FolderLinkAside", AtomicFileWriter::NewName::Aside, false},
    {"FolderLinkInPlace", AtomicFileWriter::NewName::InPlace, false},
    {"LoopAside", AtomicFileWriter::NewName::Aside, true},
    {"LoopInPlace", AtomicFileWriter::NewName::InPlace, true},
};

void PrintTo(const Unwritable& c, std::ostream* out) { *out << c.name; }

class AtomicFileWriterRefuses : public InTemporaryFolder<Unwritable> { };

TEST_P(AtomicFileWriterRefuses, FoldersAndLoops)
{
    const Unwritable& c = GetParam();
    const fs::path name = dir / "out.png";
    if (c.loop) {
        fs::create_symlink("back.png", name);
        fs::create_symlink("out.png", dir / "back.png");
    } else {
        fs::create_directory(dir / "folder");
        fs::create_symlink("folder", name);
    }

    AtomicFileWriter writer(name.string(), c.newName);
    const bool written = writer.open() && writer.write("new", 3) && writer.commit(false);
    EXPECT_FALSE(written);
    EXPECT_EQ(writer.reason(), c.loop ? "Too many levels of symbolic links" : "Is a directory");

    struct stat st { };
    ASSERT_EQ(lstat(name.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
    if (!c.loop) {
        EXPECT_TRUE(fs::is_empty(dir / "folder"));
    }
}

INSTANTIATE_TEST_SUITE_P(, AtomicFileWriterRefuses, testing::ValuesIn(kUnwritable),
    [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

// A replaced file keeps its owner and group, as it keeps its permissions:
// root exporting over a user's file leaves it the user's. Only root may give
// a file away, so the test needs root.
class AtomicFileWriterOwner : public InTemporaryFolder<AtomicFileWriter::NewName> { };

TEST_P(AtomicFileWriterOwner, KeepsOwnerAndGroup)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    // nobody:nogroup on Debian.
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    const fs::path name = dir / "perm.png";
    std::ofstream(name) << "old";
    ASSERT_EQ(chown(name.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(chmod(name.c_str(), 0640), 0);

    AtomicFileWriter writer(name.string(), GetParam());
    ASSERT_TRUE(writer.open()) << writer.reason();
    ASSERT_TRUE(writer.write("new", 3)) << writer.reason();
    ASSERT_TRUE(writer.commit(false)) << writer.reason();

    struct stat st { };
    ASSERT_EQ(stat(name.c_str(), &st), 0);
    EXPECT_EQ(readFile(name), "new");
    EXPECT_EQ(st.st_uid, kNobody);
    EXPECT_EQ(st.st_gid, kNogroup);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

INSTANTIATE_TEST_SUITE_P(, AtomicFileWriterOwner,
    testing::Values(AtomicFileWriter::NewName::Aside, AtomicFileWriter::NewName::InPlace),
    [](const testing::TestParamInfo<AtomicFileWriter::NewName>& info) {
        return std::string(info.param == AtomicFileWriter::NewName::Aside ? "Aside" : "InPlace");
    });

// Another user's link in a sticky folder anyone may write to (as /tmp) is
// not followed, as the kernel follows none there for us: root's write must
// not land where the link's owner points it. Our own link there is.
TEST_P(AtomicFileWriterOwner, PlantedLinkInSharedFolderIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a link to another user";
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(chmod(dir.c_str(), 01777), 0);
    const fs::path planted = dir / "out.png";
    fs::create_symlink("elsewhere.png", planted);
    ASSERT_EQ(lchown(planted.c_str(), kNobody, kNobody), 0);

    AtomicFileWriter writer(planted.string(), GetParam());
    EXPECT_FALSE(writer.open() && writer.write("new", 3) && writer.commit(false));
    EXPECT_EQ(writer.reason(), "Permission denied");
    EXPECT_FALSE(fs::exists(dir / "elsewhere.png"));
    EXPECT_TRUE(fs::is_symlink(planted));

    const fs::path own = dir / "own.png";
    fs::create_symlink("made.png", own);
    AtomicFileWriter ours(own.string(), GetParam());
    ASSERT_TRUE(ours.open() && ours.write("new", 3) && ours.commit(false)) << ours.reason();
    EXPECT_EQ(readFile(dir / "made.png"), "new");
}

// A name is bytes: one that is not UTF-8 is written as it is, and the file
// whose name a UTF-8 decoder would make of it stays untouched.
TEST_P(AtomicFileWriterOwner, NameNotUtf8)
{
    const fs::path name = dir / "q\xff.png";
    const fs::path replaced = dir / "q\xEF\xBF\xBD.png";
    std::ofstream(replaced) << "other";
    std::ofstream(name) << "old";

    AtomicFileWriter writer(name.string(), GetParam());
    ASSERT_TRUE(writer.open()) << writer.reason();
    ASSERT_TRUE(writer.write("new", 3)) << writer.reason();
    ASSERT_TRUE(writer.commit(false)) << writer.reason();

    EXPECT_EQ(readFile(name), "new");
    EXPECT_EQ(readFile(replaced), "other");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

}  // namespace

int main(int argc, char** argv)
{
    umask(077);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
