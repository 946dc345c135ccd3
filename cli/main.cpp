#include "cli/EncodeCommand.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Sample pages need Qt: they are made by strivo-sample beside this program,
// so that plain encoding never loads it.
int launchSampleHelper(const SampleJob& job)
{
    std::string helper = "strivo-sample";
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        const std::string path(self, std::size_t(length));
        helper = path.substr(0, path.rfind('/') + 1) + helper;
    }
    const std::string flags = std::string() + (job.humanReadable ? '1' : '0') + (job.itf14 ? '1' : '0') +
                              (job.bearer ? '1' : '0') + (job.checksum ? '1' : '0') +
                              (job.tallest ? '1' : '0');
    const std::vector<std::string> args = {helper,    job.pdfPath, job.paper, job.family,
                                           job.input, job.encoded, flags};
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    execv(helper.c_str(), argv.data());
    std::fprintf(stderr, "strivo-encode: cannot start %s: %s\n", helper.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    return RunEncodeCommand(argc, argv, stdin, stdout, stderr, launchSampleHelper);
}
