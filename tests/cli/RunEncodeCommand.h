#pragma once

// strivo-encode run in the test process, on in-memory streams.

#include "cli/EncodeCommand.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// Runs the command on in-memory streams, with `input` as standard input;
// standard output goes to `out` instead when given.
inline Outcome run(std::vector<std::string> args, const std::string& input = {}, std::FILE* out = nullptr)
{
    args.insert(args.begin(), "strivo-encode");
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const std::string& a : args)
        argv.push_back(a.c_str());

    std::FILE* in = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    std::rewind(in);
    char* outData = nullptr;
    char* errData = nullptr;
    std::size_t outSize = 0, errSize = 0;
    std::FILE* const memory = out ? nullptr : open_memstream(&outData, &outSize);
    std::FILE* err = open_memstream(&errData, &errSize);
    Outcome result;
    result.status = RunEncodeCommand(int(argv.size()), argv.data(), in, out ? out : memory, err);
    std::fclose(in);
    if (memory)
        std::fclose(memory);
    std::fclose(err);
    if (outData)
        result.out.assign(outData, outSize);
    result.err.assign(errData, errSize);
    std::free(outData);
    std::free(errData);
    return result;
}
