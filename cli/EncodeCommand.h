#pragma once

#include <cstdio>
#include <functional>
#include <string>

// A sample page to make: what the main window's Sample command prints, as a
// PDF file.
struct SampleJob {
    std::string pdfPath;
    std::string paper;     // "letter" or "a4"
    std::string family;
    std::string input;     // the data as given
    std::string encoded;   // the font string, UTF-8
    bool humanReadable = false;
    bool itf14 = false;
    bool bearer = false;
    bool checksum = false;
    bool tallest = false;
};

// Makes the sample page; returns the exit code.
using SampleLauncher = std::function<int(const SampleJob&)>;

// strivo-encode: the encoder for scripts and batch work. Plain C++ so that
// encoding a million lines never starts Qt; sample pages go to launchSample.
// Returns the exit code: 0 success, 1 an item failed to encode (or output
// failed), 2 usage error.
int RunEncodeCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out,
                     std::FILE* err, const SampleLauncher& launchSample = {});
