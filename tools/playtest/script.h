#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "playtest/driver.h"
#include "playtest/monkey.h"

namespace playtest {

extern const char kCommandHelp[];

// Carries out a script's `server` line, such as "refusal game/role/update" or "clear"; throws Failure at one
// that it cannot. Empty when the game has no server of its own.
using ServerControl = std::function<void(const std::string& request)>;

// Runs commands, one a line, passing over empty lines and those that begin with #. Throws Failure, naming the
// line, at the first one that fails or during which a task fails.
void RunScript(Driver& driver, std::istream& commands, std::ostream& output, const MonkeySetup& monkey = {},
               const ServerControl& server = {});

}  // namespace playtest
