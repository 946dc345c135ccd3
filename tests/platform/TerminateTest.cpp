#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

struct TerminateCase {
    const char* name;
    const char* mode;  // where the probe hangs, if anywhere
    int terms;  // SIGTERMs sent
    bool closed;  // closed as the user would (exit code 0), else ended by the signal
};

// One SIGTERM closes a running program as the user would; one before the
// event loop runs, or a second while a handler hangs, ends it at once.
const TerminateCase kCases[] = {
    {"idle", "idle", 1, true},
    {"before_loop", "before-loop", 1, false},
    {"stuck_in_a_handler", "stuck", 2, false},
};

class TerminateTest : public testing::TestWithParam<TerminateCase> { };

TEST_P(TerminateTest, SigtermEndsTheProgram)
{
    const TerminateCase& c = GetParam();
    QProcess probe;
    probe.start(QStringLiteral(STRIVO_TERMINATE_PROBE), {QString::fromLatin1(c.mode)});
    ASSERT_TRUE(probe.waitForReadyRead(10000)) << probe.readAllStandardError().toStdString();
    ASSERT_EQ(probe.readAllStandardOutput().trimmed(), "ready");
    for (int i = 0; i < c.terms; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        probe.terminate();
    }
    const bool ended = probe.waitForFinished(5000);
    if (!ended) {
        probe.kill();
        probe.waitForFinished();
    }
    ASSERT_TRUE(ended) << "still running 5 s after SIGTERM";
    EXPECT_EQ(probe.exitStatus(), c.closed ? QProcess::NormalExit : QProcess::CrashExit);
    if (c.closed) {
        EXPECT_EQ(probe.exitCode(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TerminateTest, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<TerminateCase>& info) { return std::string(info.param.name); });

}  // namespace
