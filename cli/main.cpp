#include "cli/EncodeCommand.h"
#include "formats/AtomicFileWriter.h"
#include "formats/FontFolder.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// This program's folder, with strivo-render beside it; empty where it is unknown.
std::string programFolder()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return {};
    const std::string path(self, std::size_t(length));
    return path.substr(0, path.rfind('/'));
}

// Sample pages and images need Qt: strivo-render beside this program makes
// them from the same command line, so that plain encoding never loads Qt.
int launchRenderer(int argc, const char* const* argv)
{
    const std::string folder = programFolder();
    const std::string helper = folder.empty() ? "strivo-render" : folder + "/strivo-render";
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
    // Ctrl-C halfway through a file leaves no temporary file behind.
    RemoveTemporariesOnSignals();
    const std::string folder = programFolder();
    // A list or a barcode too large for the memory there is ends the command
    // with a message, not with an abort.
    try {
        return RunEncodeCommand(argc, argv, stdin, stdout, stderr, launchRenderer,
            folder.empty() ? std::string() : BarcodeFontFolderOf(folder));
    } catch (const std::bad_alloc&) {
        std::fputs("strivo-encode: not enough memory\n", stderr);
        return 1;
    }
}
