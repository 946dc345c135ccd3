#pragma once

#include <string>

// What strivo-encode --help prints: the usage lines, then every option.
std::string EncodeHelpText();
