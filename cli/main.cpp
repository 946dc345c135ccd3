#include "cli/EncodeCommand.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Sample pages and images need Qt: strivo-render beside this program makes
// them from the same command line, so that plain encoding never loads Qt.
int launchRenderer(int argc, const char* const* argv)
{
    std::string helper = "strivo-render";
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length > 0) {
        const std::string path(self, std::size_t(length));
        helper = path.substr(0, path.rfind('/') + 1) + helper;
    }
    std::vector<char*> args {const_cast<char*>(helper.c_str())};
    for (int i = 1; i < argc; ++i)
        args.push_back(const_cast<char*>(argv[i]));
    args.push_back(nullptr);
    execv(helper.c_str(), args.data());
    std::fprintf(stderr, "strivo-encode: cannot start %s: %s\n", helper.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Past the file size limit a write fails and is reported like a full
    // disk, instead of the signal killing the command without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    return RunEncodeCommand(argc, argv, stdin, stdout, stderr, launchRenderer);
}
