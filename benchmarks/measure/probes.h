#pragma once

#include <string>

namespace measure {

// Each probe runs in a process of its own, so that its memory is the game's alone, and prints its figures as
// lines of "KEY VALUE..." on standard output. Answers the exit code.
int RunProbe(const std::string& probe, int levels);

}  // namespace measure
