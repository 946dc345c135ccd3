// The built strivo-encode as a script runs it: standard output on a full
// disk, files it cannot read, a file size limit, a German locale, and no
// XDG_RUNTIME_DIR (as under cron or ssh). Every run leaves XDG_RUNTIME_DIR
// unset, so that each exact standard error below also shows that none of
// Qt's notes gets out.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/securebits.h>
#include <locale.h>
#include <string.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    rlim_t addressSpaceLimit = RLIM_INFINITY;  // bytes
    bool asUser = false;  // root runs it without its file overrides
    const char* language = nullptr;  // LANG, with the tests' own German locale in reach; else as ctest has it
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
        if (run.addressSpaceLimit != RLIM_INFINITY) {
            const rlimit limit {run.addressSpaceLimit, run.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &limit);
        }
        unsetenv("XDG_RUNTIME_DIR");
        if (run.language) {
            for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
                unsetenv(name);
            setenv("LANG", run.language, 1);
            setenv("LOCPATH", STRIVO_TEST_LOCALES, 1);
        }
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

// Whether the tests' German locale has the C library's German messages.
bool germanMessagesInReach()
{
    setenv("LOCPATH", STRIVO_TEST_LOCALES, 1);
    const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", locale_t(nullptr));
    unsetenv("LOCPATH");
    const bool speaks = german && std::string(strerror_l(ENOENT, german)) != "No such file or directory";
    if (german)
        freelocale(german);
    return speaks;
}

// On a German system the output scripts read stays as it is: the reasons
// of the files strivo-render makes (images, sample pages, label sheets)
// stay English, and the grade keeps its decimal point.
TEST_F(EncodeProgram, GermanLocaleChangesNothingScriptsRead)
{
    ASSERT_TRUE(germanMessagesInReach());
    const std::string missing = dir / "missing";
    const std::vector<std::string> cases[] = {
        {"--export", missing + "/code.png", "1234"},
        {"--export", missing + "/code.svg", "1234"},
        {"--sample", missing + "/page.pdf", "1234"},
        {"--labels", "5160", "--sheet", missing + "/sheet.pdf", "1234"},
        {"--export", dir / "code.png", "--verify-after", "1234"},
    };
    const std::string output = dir / "output";
    for (const auto& args : cases) {
        std::string outputs[2];
        Result results[2];
        for (int german = 0; german < 2; ++german) {
            Invocation run(args);
            run.language = german ? "de_DE.UTF-8" : "C";
            run.output = output;
            results[german] = launch(run);
            outputs[german] = readFile(output);
        }
        EXPECT_NE(results[0].err + outputs[0], "") << testing::PrintToString(args);
        EXPECT_EQ(results[1].status, results[0].status) << testing::PrintToString(args);
        EXPECT_EQ(results[1].err, results[0].err) << testing::PrintToString(args);
        EXPECT_EQ(outputs[1], outputs[0]) << testing::PrintToString(args);
    }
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

// A printer's resolution: what its dots make of the nominal size is told,
// and a reduction that would leave no narrow bar is refused before any file.
TEST_F(EncodeProgram, PrinterDotsAreToldAndImpossibleReductionRefused)
{
    const std::string file = dir / "carton.png";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--dpi", "203", "--points", "24"}, 0,
            "strivo-encode: at 203 dpi: narrow 4 dots (0.500 mm), wide 10 dots, wide:narrow 2.50\n"},
        {{"--dpi", "203", "--points", "20", "--bar-reduction", "1"}, 0,
            "strivo-encode: at 203 dpi: narrow 3 dots (0.375 mm), wide 8 dots, wide:narrow 2.67, bars 1 dot "
            "narrower and spaces 1 dot wider\n"},
        {{"--points", "24"}, 0, ""},  // the default resolution, as scripts have always had it
        {{"--dpi", "203", "--points", "20", "--bar-reduction", "3"}, 2,
            "strivo-encode: a bar width reduction of 3 dots leaves nothing of the narrow bar, 3 dots at 203 dpi\n"
            "strivo-encode: Try 'strivo-encode --help' for more information.\n"},
        {{"--bar-reduction", "1"}, 2,
            "strivo-encode: --bar-reduction goes with --dpi\n"
            "strivo-encode: Try 'strivo-encode --help' for more information.\n"},
        {{"--dpi", "72"}, 2,
            "strivo-encode: unknown --dpi '72' (203, 300, 600, 900 or 1200)\n"
            "strivo-encode: Try 'strivo-encode --help' for more information.\n"},
    };
    for (const auto& c : cases) {
        fs::remove(file);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--type", "itf14", "--export", file, "1234567890128"});
        const Result r = launch(Invocation(args));
        EXPECT_EQ(r.status, c.status) << args[1];
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(fs::exists(file), c.status == 0) << args[1];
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

class ExportOfList : public EncodeProgram, public testing::WithParamInterface<const char*> { };

// A caption after a tab is not encoded: vectors (strivo-encode's own) and
// images (strivo-render's) of a captioned line and of its data alone are
// the same file.
TEST_P(ExportOfList, CaptionIsNotEncoded)
{
    Invocation run({"--type", "human", "--export", dir / (std::string("%n.") + GetParam()), "--batch", "-"});
    run.input = "12345678\tBox 12\r\n12345678\n";
    const Result r = launch(run);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string captioned = readFile(dir / (std::string("00001.") + GetParam()));
    EXPECT_FALSE(captioned.empty());
    EXPECT_TRUE(captioned == readFile(dir / (std::string("00002.") + GetParam())));
}

// Two lines whose files would have one name: the batch is refused before
// anything is written, naming the pattern, the lines and the name.
TEST_P(ExportOfList, SameFileNameForTwoLinesIsRefused)
{
    const std::string ext = GetParam();
    const struct {
        std::vector<std::string> options;
        std::string pattern;
        std::string input;
        std::string lines;
        std::string name;
    } cases[] = {
        {{}, "same.", "12\n34\n", "1 and 2", "same."},
        {{}, "%d.", "12\n34\n1-2\n", "1 and 3", "12."},
        // With and without its check digit, an ITF-14 is the same code.
        {{"--type", "itf14"}, "%d-%%.", "1234567890128\n12345678901286\n", "1 and 2", "12345678901286-%."},
        {{}, "same.", "12\n12\n12\n12\n12\n12\n", "1, 2, 3 and 3 more", "same."},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        const std::string pattern = dir / (c.pattern + ext);
        args.insert(args.end(), {"--export", pattern, "--batch", "-"});
        Invocation run(args);
        run.input = c.input;
        const Result r = launch(run);
        EXPECT_EQ(r.status, 1) << pattern;
        EXPECT_EQ(r.err,
            "strivo-encode: " + pattern + " gives lines " + c.lines + " the same file name "
                + (dir / (c.name + ext)).string() + "\n");
        EXPECT_EQ(files(), std::vector<std::string> {}) << pattern;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportOfList, testing::Values("svg", "png"), [](const auto& info) { return std::string(info.param); });

// A barcode too large for the memory there is fails alone, with no file
// of its own; the next line is still made.
TEST_F(EncodeProgram, OutOfMemoryIsTheErrorOfItsLine)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit, and aborts where memory runs out";
#endif
    Invocation run({"--export", dir / "%n.svg", "--batch", "-"});
    run.input = std::string(10'000'000, '5') + "\n12\n";  // NOLINT(bugprone-string-constructor): 10 MB on purpose
    run.addressSpaceLimit = rlim_t(400) << 20;
    const Result r = launch(run);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "strivo-encode: line 1: not enough memory\n");
    EXPECT_EQ(files(), std::vector<std::string> {"00002.svg"});
}

// A UTF-16 list from a Windows editor gives its labels and their captions.
TEST_F(EncodeProgram, LabelsFromAUtf16List)
{
    const std::u16string text = u"12345678\tPallet 1\r\n87654321\tKiste 2\r\n";
    std::string list = "\xFF\xFE";
    for (const char16_t unit : text)
        list += std::string {char(unit & 0xFF), char(unit >> 8)};
    Invocation run({"--labels", "5160", "--sheet", dir / "sheet.rtf", "--batch", "-"});
    run.input = list;
    const Result r = launch(run);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string rtf = readFile(dir / "sheet.rtf");
    EXPECT_NE(rtf.find(" Pallet 1"), std::string::npos);
    EXPECT_NE(rtf.find(" Kiste 2"), std::string::npos);
}

// ITF-14 codes fitted to small labels come out below GS1's narrow bar:
// said once, with the width, and the sheet is still made.
TEST_F(EncodeProgram, ThinItf14OnLabelsIsWarnedOf)
{
    const std::string warning = "strivo-encode: warning: ITF-14 narrow bars as thin as ";
    const std::string tail = " mm, below GS1's minimum of 0.495 mm\n";
    const struct {
        std::vector<std::string> options;
        std::string err;
    } cases[] = {
        // 18 points fit a 2.625 x 1.00 in label: 18 / 72 in / 17 = 0.37 mm.
        {{"--type", "itf14", "--labels", "5160"}, warning + "0.37" + tail},
        {{"--type", "itf14", "--labels", "5164", "--points", "14"}, warning + "0.29" + tail},
        {{"--type", "itf14", "--labels", "5164", "--points", "24"}, ""},
        // On a printer's dots the printed bar is judged: 23 points are 0.477
        // mm, 3.81 dots at 203 dpi, printed as 4 dots, 0.500 mm; 18 points
        // are 4.41 dots at 300 dpi, printed as 4, 0.339 mm.
        {{"--type", "itf14", "--labels", "5164", "--points", "23", "--dpi", "203"},
            "strivo-encode: at 203 dpi, 23 points: narrow 4 dots (0.500 mm), wide 10 dots, wide:narrow 2.50\n"},
        {{"--type", "itf14", "--labels", "5164", "--points", "18", "--dpi", "300"},
            "strivo-encode: at 300 dpi, 18 points: narrow 4 dots (0.339 mm), wide 10 dots, wide:narrow 2.50\n" + warning
                + "0.339" + tail},
        {{"--type", "itf14", "--labels", "5164"}, ""},
        {{"--labels", "5160"}, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--sheet", dir / "sheet.pdf", "12345678901286", "00614141000418"});
        const Result r = launch(Invocation(args));
        EXPECT_EQ(r.status, 0) << args[3];
        EXPECT_EQ(r.err, c.err) << args[3];
        EXPECT_TRUE(fs::exists(dir / "sheet.pdf"));
        fs::remove(dir / "sheet.pdf");
    }
}

}  // namespace
