// The built strivo-encode as a script runs it: standard output on a full
// disk, files it cannot read, a file size limit, and no XDG_RUNTIME_DIR (as
// under cron or ssh). Every run leaves XDG_RUNTIME_DIR unset, so that each
// exact standard error below also shows that none of Qt's notes gets out.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/securebits.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Invocation {
    explicit Invocation(std::vector<std::string> arguments)
        : args(std::move(arguments))
    {
    }

    std::vector<std::string> args;
    std::string input;  // standard input
    std::string output = "/dev/null";  // where standard output goes
    rlim_t fileSizeLimit = RLIM_INFINITY;  // bytes
    bool asUser = false;  // root runs it without its file overrides
};

struct Result {
    int status = -1;
    std::string err;
};

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A new file of its own for this run: tests may run side by side.
int scratchFile(std::string& path)
{
    path = (fs::path(testing::TempDir()) / "strivo-program-XXXXXX").string();
    return mkstemp(path.data());
}

Result launch(const Invocation& run)
{
    std::string in;
    std::string err;
    const int inFd = scratchFile(in);
    const int errFd = scratchFile(err);
    if (write(inFd, run.input.data(), run.input.size()) != ssize_t(run.input.size()))
        return {};
    lseek(inFd, 0, SEEK_SET);
    const int outFd = open(run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<const char*> argv {STRIVO_ENCODE};
    for (const std::string& arg : run.args)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(inFd, 0);
        dup2(outFd, 1);
        dup2(errFd, 2);
        std::signal(SIGXFSZ, SIG_DFL);  // as a shell leaves it
        if (run.fileSizeLimit != RLIM_INFINITY) {
            rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = run.fileSizeLimit;
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        unsetenv("XDG_RUNTIME_DIR");
        // Root keeps its name but gets no capabilities from exec: its files'
        // permissions hold for it as for anyone.
        if (run.asUser && geteuid() == 0 && prctl(PR_SET_SECUREBITS, SECBIT_NOROOT) != 0)
            _exit(125);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(inFd);
    close(outFd);
    close(errFd);
    int status = 0;
    waitpid(pid, &status, 0);
    Result result;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.err = readFile(err);
    fs::remove(in);
    fs::remove(err);
    return result;
}

// A fresh folder per test, removed after it.
class EncodeProgram : public testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/strivo-program-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir;
};

struct OutputCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;
};

const OutputCase kOutputCases[] = {
    {"help", {"--help"}, ""},
    {"version", {"--version"}, ""},
    {"family", {"--family"}, ""},
    {"one_item", {"1234"}, ""},
    {"batch", {"--type", "itf14", "--batch", "-"}, "1234567890128\n"},
};

void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.name; }

class StandardOutputFull : public testing::TestWithParam<OutputCase> { };

// strivo-encode ... > /dev/full
TEST_P(StandardOutputFull, ExitsOneWithTheReason)
{
    Invocation run(GetParam().args);
    run.input = GetParam().input;
    run.output = "/dev/full";
    const Result r = launch(run);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "strivo-encode: cannot write the output: No space left on device\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, StandardOutputFull, testing::ValuesIn(kOutputCases),
    [](const auto& info) { return std::string(info.param.name); });

// A batch file that cannot be read, for the codes and for their images.
TEST_F(EncodeProgram, UnreadableBatchFileIsAnErrorOfThatFile)
{
    const std::string list = dir / "codes.txt";
    std::ofstream(list) << "1234\n";
    ASSERT_EQ(chmod(list.c_str(), 0), 0);
    const std::string missing = dir / "missing.txt";
    const std::string pattern = dir / "%n.png";
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--batch", list}, "strivo-encode: cannot open " + list + ": Permission denied\n"},
        {{"--export", pattern, "--batch", list}, "strivo-encode: cannot open " + list + ": Permission denied\n"},
        {{"--export", pattern, "--batch", missing},
            "strivo-encode: cannot open " + missing + ": No such file or directory\n"},
        {{"--export", dir / "%n.svg", "--batch", list}, "strivo-encode: cannot open " + list + ": Permission denied\n"},
    };
    for (const auto& c : cases) {
        Invocation run(c.args);
        run.asUser = true;
        const Result r = launch(run);
        if (r.status == 125)
            GTEST_SKIP() << "root cannot give up its file overrides here";
        EXPECT_EQ(r.status, 1) << c.args[1];
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(files(), std::vector<std::string> {"codes.txt"});
}

TEST_F(EncodeProgram, SampleAndImageWithoutRuntimeDirSayNothing)
{
    for (const char* option : {"--sample", "--export"}) {
        const std::string file = dir / (option == std::string("--sample") ? "page.pdf" : "code.png");
        const Result r = launch(Invocation({option, file, "1234567890"}));
        EXPECT_EQ(r.status, 0) << option;
        EXPECT_EQ(r.err, "") << option;
        EXPECT_GT(fs::file_size(file), 0u) << option;
    }
}

class ImageOnFullDisk : public EncodeProgram, public testing::WithParamInterface<const char*> { };

// Files may grow to 200 bytes only, and every image needs more: the write
// fails halfway, as on a full disk. The image that was there stays.
TEST_P(ImageOnFullDisk, FailsWithTheReasonAndKeepsTheOldFile)
{
    const std::string image = dir / (std::string("code.") + GetParam());
    const std::string previous = "the previous image\n";
    std::ofstream(image, std::ios::binary) << previous;
    Invocation run({"--export", image, "1234567890"});
    run.fileSizeLimit = 200;
    const Result r = launch(run);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "strivo-encode: Unable to write to " + image + ": File too large\n");
    EXPECT_EQ(readFile(image), previous);
    EXPECT_EQ(files(), std::vector<std::string> {fs::path(image).filename()});
}

// New files of a batch are written under their own names: one that cannot
// be finished is removed again, and each failure names its line.
TEST_P(ImageOnFullDisk, BatchLeavesNoPartFiles)
{
    Invocation run({"--export", dir / (std::string("%n.") + GetParam()), "--batch", "-"});
    run.input = "1234567890\n12\n";
    run.fileSizeLimit = 200;
    const Result r = launch(run);
    EXPECT_EQ(r.status, 1);
    for (const char* line : {"1", "2"}) {
        const std::string file = dir / (std::string("0000") + line + "." + GetParam());
        EXPECT_NE(r.err.find("strivo-encode: line " + std::string(line) + ": Unable to write to " + file
                      + ": File too large\n"),
            std::string::npos)
            << r.err;
    }
    EXPECT_EQ(files(), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageOnFullDisk, testing::Values("bmp", "gif", "jpg", "png", "svg", "eps", "pdf"),
    [](const auto& info) { return std::string(info.param); });

}  // namespace
