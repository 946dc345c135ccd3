// Where strivo-encode's files go when the name is not a plain new file: a
// named pipe, a device, standard output, a file it may not write, a name
// that is not UTF-8, a file of another owner, a dangling link; and what a
// signal or a kill halfway through leaves behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/securebits.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string readFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Starts strivo-encode with standard output on outFd and standard error in
// errPath; asUser takes root's file overrides away, as for anyone else.
pid_t start(const std::vector<std::string>& args, int outFd, const std::string& errPath, bool asUser = false)
{
    std::vector<const char*> argv {STRIVO_ENCODE};
    for (const std::string& arg : args)
        argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(outFd, 1);
        dup2(err, 2);
        unsetenv("XDG_RUNTIME_DIR");
        if (asUser && geteuid() == 0 && prctl(PR_SET_SECUREBITS, SECBIT_NOROOT) != 0)
            _exit(125);
        execv(argv[0], const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    return pid;
}

// The exit code, or 128 + the signal that ended it.
int finish(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Collects what arrives on a non-blocking read end until stopped.
class Reader {
public:
    explicit Reader(int fd)
        : m_fd(fd)
        , m_thread([this] { run(); })
    {
    }
    ~Reader() { stop(); }
    // Everything read, once the writer has finished.
    const std::string& stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_bytes;
    }

private:
    void run()
    {
        char buffer[65536];
        for (;;) {
            pollfd p {m_fd, POLLIN, 0};
            poll(&p, 1, 50);
            const ssize_t n = read(m_fd, buffer, sizeof buffer);
            if (n > 0)
                m_bytes.append(buffer, std::size_t(n));
            else if (m_stop)
                break;
        }
        close(m_fd);
    }

    int m_fd;
    std::string m_bytes;
    std::atomic<bool> m_stop {false};
    std::thread m_thread;
};

class OutputTarget : public testing::Test {
protected:
    void SetUp() override
    {
        char name[] = "/tmp/strivo-target-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
        errPath = (dir.parent_path() / (dir.filename().string() + ".err")).string();
    }
    void TearDown() override
    {
        fs::remove_all(dir);
        fs::remove(errPath);
    }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Waits up to 60 s for a file of the folder to match; false if none did.
    template <typename Match>
    bool waitForFile(pid_t pid, Match match) const
    {
        for (int i = 0; i < 6000; ++i) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (match(entry.path().filename().string()))
                    return true;
            }
            if (waitpid(pid, nullptr, WNOHANG) != 0)
                return false;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

    fs::path dir;
    std::string errPath;
};

// What stands at the name, or takes standard output.
// DevStdoutPipe: the name is a link to /dev/stdout, which is a pipe.
enum class Target { Fifo, Device, DevStdoutPipe, DashPipe, DashFile };

struct TargetCase {
    const char* name;
    Target target;
    std::vector<std::string> args;  // "@" is the target's path
    std::string magic;  // how the file starts
};

const std::string kPdf = "%PDF-";
const std::string kPng = "\x89PNG\r\n";
const std::string kSvg = "<?xml";

const TargetCase kTargetCases[] = {
    {"sample_fifo", Target::Fifo, {"--sample", "@page.pdf", "1234567890"}, kPdf},
    {"sample_device", Target::Device, {"--sample", "@page.pdf", "1234567890"}, ""},
    {"sample_dev_stdout_pipe", Target::DevStdoutPipe, {"--sample", "@page.pdf", "1234567890"}, kPdf},
    {"sample_dash_pipe", Target::DashPipe, {"--sample", "-", "1234567890"}, kPdf},
    {"sample_dash_file", Target::DashFile, {"--sample", "-", "1234567890"}, kPdf},
    {"png_fifo", Target::Fifo, {"--export", "@code.png", "1234567890"}, kPng},
    {"png_device", Target::Device, {"--export", "@code.png", "1234567890"}, ""},
    {"png_dev_stdout_pipe", Target::DevStdoutPipe, {"--export", "@code.png", "1234567890"}, kPng},
    {"png_dash_pipe", Target::DashPipe, {"--export", "-", "1234567890"}, kPng},
    {"png_dash_file", Target::DashFile, {"--export", "-", "1234567890"}, kPng},
    {"svg_fifo", Target::Fifo, {"--export", "@code.svg", "1234567890"}, kSvg},
    {"svg_device", Target::Device, {"--export", "@code.svg", "1234567890"}, ""},
    {"svg_dash_pipe", Target::DashPipe, {"--format", "svg", "--export", "-", "1234567890"}, kSvg},
    {"pdf_dash_pipe", Target::DashPipe, {"--format", "pdf", "--export", "-", "1234567890"}, kPdf},
    {"sheet_fifo", Target::Fifo, {"--labels", "5160", "--sheet", "@labels.pdf", "1234567890"}, kPdf},
    {"sheet_rtf_device", Target::Device, {"--labels", "5160", "--sheet", "@labels.rtf", "1234567890"}, ""},
    {"sheet_dev_stdout_pipe", Target::DevStdoutPipe, {"--labels", "5160", "--sheet", "@l.pdf", "1234567890"}, kPdf},
    {"sheet_dash_pipe", Target::DashPipe, {"--labels", "5160", "--sheet", "-", "1234567890"}, kPdf},
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class NotARegularFile : public OutputTarget, public testing::WithParamInterface<TargetCase> { };

// The bytes go into the pipe, device or standard output; the name stays what
// it was and no file appears beside it.
TEST_P(NotARegularFile, IsWrittenIntoNotReplaced)
{
    const TargetCase& c = GetParam();
    std::vector<std::string> args = c.args;
    std::string target;
    for (std::string& arg : args) {
        if (arg.starts_with("@"))
            arg = target = (dir / arg.substr(1)).string();
    }
    int out = open("/dev/null", O_WRONLY);
    std::optional<Reader> reader;
    if (c.target == Target::Fifo) {
        ASSERT_EQ(mkfifo(target.c_str(), 0600), 0);
        reader.emplace(open(target.c_str(), O_RDONLY | O_NONBLOCK));
    } else if (c.target == Target::Device) {
        // A null device of our own: the system's one must not be at stake.
        const int device =
            mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? open(target.c_str(), O_WRONLY) : -1;
        if (device < 0)
            GTEST_SKIP() << "no device nodes can be made and used here";
        close(device);
    } else if (c.target == Target::DashFile) {
        close(out);
        out = open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    } else {
        if (c.target == Target::DevStdoutPipe) {
            ASSERT_EQ(symlink("/dev/stdout", target.c_str()), 0);
        }
        int ends[2];
        ASSERT_EQ(pipe2(ends, O_NONBLOCK), 0);
        close(out);
        out = ends[1];
        reader.emplace(ends[0]);
    }
    const pid_t pid = start(args, out, errPath);
    close(out);
    EXPECT_EQ(finish(pid), 0);
    EXPECT_EQ(readFile(errPath), "");
    const std::string bytes = reader ? reader->stop() : c.target == Target::DashFile ? readFile(dir / "out") : "";
    if (!c.magic.empty()) {
        EXPECT_TRUE(bytes.starts_with(c.magic)) << bytes.substr(0, 16);
        EXPECT_GT(bytes.size(), 200u);
    }
    struct stat info { };
    if (!target.empty()) {
        ASSERT_EQ(lstat(target.c_str(), &info), 0);
        const mode_t type = c.target == Target::Fifo ? S_IFIFO : c.target == Target::Device ? S_IFCHR : S_IFLNK;
        EXPECT_EQ(info.st_mode & S_IFMT, type);
    }
    EXPECT_EQ(files().size(), target.empty() && c.target != Target::DashFile ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Targets, NotARegularFile, testing::ValuesIn(kTargetCases),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadOnlyCase {
    const char* name;
    std::vector<std::string> args;  // "@" is the folder
    std::string file;  // the file the command writes
    const char* where;  // what the message names before the file
};

const ReadOnlyCase kReadOnlyCases[] = {
    {"sample", {"--sample", "@/page.pdf", "1234567890"}, "page.pdf", ""},
    {"png", {"--export", "@/code.png", "1234567890"}, "code.png", ""},
    {"svg", {"--export", "@/code.svg", "1234567890"}, "code.svg", ""},
    {"batch_png", {"--export", "@/%n.png", "--batch", "@/codes"}, "00001.png", "line 1: "},
    {"sheet_pdf", {"--labels", "5160", "--sheet", "@/labels.pdf", "1234567890"}, "labels.pdf", ""},
    {"sheet_rtf", {"--labels", "5160", "--sheet", "@/labels.rtf", "1234567890"}, "labels.rtf", ""},
};

void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }

class ReadOnlyFile : public OutputTarget, public testing::WithParamInterface<ReadOnlyCase> { };

// A file without write permission in a folder that has it: refused as the
// shell refuses it, the file as it was.
TEST_P(ReadOnlyFile, IsRefusedWithTheSystemsReason)
{
    const ReadOnlyCase& c = GetParam();
    const std::string path = dir / c.file;
    std::ofstream(path) << "the previous file\n";
    std::ofstream(dir / "codes") << "1234567890\n";
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
        if (arg.starts_with("@"))
            arg = dir.string() + arg.substr(1);
    }
    const int out = open("/dev/null", O_WRONLY);
    const pid_t pid = start(args, out, errPath, true);
    close(out);
    const int status = finish(pid);
    if (status == 125)
        GTEST_SKIP() << "root cannot give up its file overrides here";
    EXPECT_EQ(status, 1);
    EXPECT_EQ(readFile(errPath),
        "strivo-encode: " + std::string(c.where) + "Unable to write to " + path + ": Permission denied\n");
    EXPECT_EQ(readFile(path), "the previous file\n");
    struct stat info { };
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

INSTANTIATE_TEST_SUITE_P(Files, ReadOnlyFile, testing::ValuesIn(kReadOnlyCases),
    [](const auto& info) { return std::string(info.param.name); });

// Every writer, with its way of naming: the file's name as its bytes.
struct WriterCase {
    const char* name;
    std::vector<std::string> args;  // "@" is the folder
    std::string file;  // the file the command writes, in the folder
    std::string magic;  // how the file starts
};

const WriterCase kWriterCases[] = {
    {"png", {"--export", "@/q\xff.png", "1234567890"}, "q\xff.png", kPng},
    {"bmp", {"--export", "@/q\xff.bmp", "1234567890"}, "q\xff.bmp", "BM"},
    {"gif", {"--export", "@/q\xff.gif", "1234567890"}, "q\xff.gif", "GIF8"},
    {"jpeg", {"--export", "@/q\xff.jpg", "1234567890"}, "q\xff.jpg", "\xff\xd8\xff"},
    {"svg", {"--export", "@/q\xff.svg", "1234567890"}, "q\xff.svg", kSvg},
    {"eps", {"--export", "@/q\xff.eps", "1234567890"}, "q\xff.eps", "%!PS"},
    {"vector_pdf", {"--export", "@/q\xff.pdf", "1234567890"}, "q\xff.pdf", kPdf},
    {"batch_n", {"--export", "@/q\xff%n.png", "--batch", "@/codes"}, "q\37700001.png", kPng},
    {"batch_d", {"--export", "@/q\xff%d.png", "--batch", "@/codes"}, "q\3771234567890.png", kPng},
    {"batch_d_svg", {"--export", "@/q\xff%d.svg", "--batch", "@/codes"}, "q\3771234567890.svg", kSvg},
    {"sample", {"--sample", "@/q\xff.pdf", "1234567890"}, "q\xff.pdf", kPdf},
    {"sheet_pdf", {"--labels", "5160", "--sheet", "@/q\xff.pdf", "1234567890"}, "q\xff.pdf", kPdf},
    {"sheet_rtf", {"--labels", "5160", "--sheet", "@/q\xff.rtf", "1234567890"}, "q\xff.rtf", "{\\rtf"},
};

void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> inFolder(std::vector<std::string> args, const fs::path& dir)
{
    for (std::string& arg : args) {
        if (arg.starts_with("@"))
            arg = dir.string() + arg.substr(1);
    }
    return args;
}

// What a UTF-8 decoder makes of the name: \xff as U+FFFD.
std::string decodedName(std::string name)
{
    name.replace(name.find('\xff'), 1, "\xEF\xBF\xBD");
    return name;
}

class NameNotUtf8 : public OutputTarget, public testing::WithParamInterface<WriterCase> { };

// The file gets the name's bytes; the file a decoder would name instead,
// there beside it, is left as it was.
TEST_P(NameNotUtf8, KeepsItsBytes)
{
    const WriterCase& c = GetParam();
    std::ofstream(dir / "codes") << "1234567890\n";
    std::ofstream(dir / decodedName(c.file)) << "another file\n";
    const int out = open("/dev/null", O_WRONLY);
    const pid_t pid = start(inFolder(c.args, dir), out, errPath);
    close(out);
    EXPECT_EQ(finish(pid), 0) << readFile(errPath);
    EXPECT_TRUE(readFile(dir / c.file).starts_with(c.magic));
    EXPECT_EQ(readFile(dir / decodedName(c.file)), "another file\n");
    std::vector<std::string> expected {"codes", c.file, decodedName(c.file)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(files(), expected);
}

INSTANTIATE_TEST_SUITE_P(Writers, NameNotUtf8, testing::ValuesIn(kWriterCases),
    [](const auto& info) { return std::string(info.param.name); });

// The writers that replace a file: aside and renamed (sample, sheet), or
// unnamed and linked (images, vector files).
const WriterCase kReplacingCases[] = {
    {"png", {"--export", "@/perm.png", "1234567890"}, "perm.png", kPng},
    {"svg", {"--export", "@/perm.svg", "1234567890"}, "perm.svg", kSvg},
    {"sample", {"--sample", "@/perm.pdf", "1234567890"}, "perm.pdf", kPdf},
    {"sheet_rtf", {"--labels", "5160", "--sheet", "@/perm.rtf", "1234567890"}, "perm.rtf", "{\\rtf"},
};

class ReplacedFile : public OutputTarget, public testing::WithParamInterface<WriterCase> { };

// Root writing over a user's file leaves it the user's: its owner can still
// read it.
TEST_P(ReplacedFile, KeepsOwnerGroupAndPermissions)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";
    const WriterCase& c = GetParam();
    // nobody:nogroup on Debian.
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    const std::string path = dir / c.file;
    std::ofstream(path) << "the previous file\n";
    ASSERT_EQ(chown(path.c_str(), kNobody, kNogroup), 0);
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    const int out = open("/dev/null", O_WRONLY);
    const pid_t pid = start(inFolder(c.args, dir), out, errPath);
    close(out);
    EXPECT_EQ(finish(pid), 0) << readFile(errPath);
    EXPECT_TRUE(readFile(path).starts_with(c.magic));
    struct stat info { };
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(info.st_gid, kNogroup);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A dangling link is followed, as the shell's > follows it: the file it
// names is made and the link stays.
TEST_P(ReplacedFile, DanglingLinkMakesItsTarget)
{
    const WriterCase& c = GetParam();
    const std::string link = dir / c.file;
    fs::create_symlink("nowhere" + fs::path(c.file).extension().string(), link);
    const int out = open("/dev/null", O_WRONLY);
    const pid_t pid = start(inFolder(c.args, dir), out, errPath);
    close(out);
    EXPECT_EQ(finish(pid), 0) << readFile(errPath);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(readFile(dir / ("nowhere" + fs::path(c.file).extension().string())).starts_with(c.magic));
    EXPECT_EQ(files().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Writers, ReplacedFile, testing::ValuesIn(kReplacingCases),
    [](const auto& info) { return std::string(info.param.name); });

class Interrupted : public OutputTarget, public testing::WithParamInterface<int> { };

// A sheet file of many pages, written aside: the signal ends the program as
// it would have, and the file aside goes with it.
TEST_P(Interrupted, LeavesNoTemporaryFile)
{
    const int out = open("/dev/null", O_WRONLY);
    const pid_t pid =
        start({"--labels", "5167", "--copies", "100000", "--sheet", dir / "labels.pdf", "1234567890"}, out, errPath);
    close(out);
    const bool seen = waitForFile(pid, [](const std::string& name) { return name.starts_with(".strivo-"); });
    kill(pid, GetParam());
    EXPECT_EQ(finish(pid), 128 + GetParam());
    ASSERT_TRUE(seen) << readFile(errPath);
    EXPECT_EQ(files(), std::vector<std::string> {});
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted, testing::Values(SIGINT, SIGTERM, SIGHUP),
    [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

// Killed in the middle of a batch, every file under its final name is whole:
// a PNG ends with its IEND chunk. The kill comes as soon as a file is seen
// that is not whole yet, or after 200 files.
TEST_F(OutputTarget, KilledBatchLeavesOnlyWholeFiles)
{
    {
        std::ofstream codes(dir / "codes");
        for (int i = 0; i < 20000; ++i)
            codes << 1000000000 + i << '\n';
    }
    const fs::path images = dir / "out";
    fs::create_directory(images);
    const int out = open("/dev/null", O_WRONLY);
    const pid_t pid = start({"--export", images / "%n.png", "--dpi", "1200", "--batch", dir / "codes"}, out, errPath);
    close(out);
    const std::string iend("IEND\xAE\x42\x60\x82", 8);
    const auto partFiles = [&] {
        int whole = 0;
        int parts = 0;
        for (const auto& entry : fs::directory_iterator(images))
            ++(readFile(entry.path()).ends_with(iend) ? whole : parts);
        return std::pair(whole, parts);
    };
    for (int i = 0; i < 60000; ++i) {
        const auto [whole, parts] = partFiles();
        if (parts > 0 || whole >= 200 || waitpid(pid, nullptr, WNOHANG) != 0)
            break;
        std::this_thread::sleep_for(1ms);
    }
    kill(pid, SIGKILL);
    EXPECT_EQ(finish(pid), 128 + SIGKILL);
    const auto [whole, parts] = partFiles();
    EXPECT_EQ(parts, 0);
    EXPECT_GE(whole, 1);
}

}  // namespace
