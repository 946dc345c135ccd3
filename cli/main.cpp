#include "cli/EncodeCommand.h"

#include <cstdio>

int main(int argc, char* argv[]) { return RunEncodeCommand(argc, argv, stdin, stdout, stderr); }
