#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

// Runs a program from the PATH, with no shell, and answers its standard output. Throws std::runtime_error
// with the program's own complaint unless it succeeds. Its input and output are files that it may seek in.
std::string RunProgram(std::vector<std::string> command, std::string_view input = "");

}  // namespace content
