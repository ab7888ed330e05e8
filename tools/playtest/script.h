#pragma once

#include <iosfwd>

#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace playtest {

extern const char kCommandHelp[];

// Runs commands, one a line, passing over empty lines and those that begin with #. Throws Failure, naming the
// line, at the first one that fails or during which a task fails.
void RunScript(Driver& driver, std::istream& commands, std::ostream& output, const MonkeySetup& monkey = {});

}  // namespace playtest
