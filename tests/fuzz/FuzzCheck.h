#pragma once

#include <cstdio>
#include <cstdlib>

// A failed check names itself before the abort, so that a kept input, when
// replayed, says which property it breaks.
[[noreturn]] inline void FuzzCheckFailed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, condition);
    std::abort();
}

#define FUZZ_CHECK(condition) ((condition) ? void(0) : FuzzCheckFailed(#condition, __FILE__, __LINE__))
