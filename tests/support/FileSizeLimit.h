#pragma once

#include <csignal>
#include <sys/resource.h>

// Runs work with files limited to bytes, as a disk that fills up halfway
// through a write: the write fails with EFBIG instead of the process dying.
template <typename Work>
auto WithFileSizeLimit(rlim_t bytes, Work&& work)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limited = saved;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    auto result = work();
    setrlimit(RLIMIT_FSIZE, &saved);
    return result;
}
