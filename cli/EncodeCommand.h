#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Hands the command line on to strivo-render, which draws sample pages,
// images and label sheets with Qt; returns the exit code.
using RenderLauncher = std::function<int(int argc, const char* const* argv)>;

// strivo-encode: the encoder for scripts and batch work. Plain C++ so that
// encoding a million lines never starts Qt: vector files too are written
// here, from the barcode font files in fontFolder (none: strivo-render
// writes them). Returns the exit code: 0 success, 1 an item failed to
// encode (or output failed), 2 usage error.
int RunEncodeCommand(int argc, const char* const* argv, std::FILE* in, std::FILE* out, std::FILE* err,
    const RenderLauncher& launchRender = {}, const std::string& fontFolder = {});
