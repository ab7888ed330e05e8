#pragma once

#include <cstdint>
#include <string_view>

namespace sandbox {

class Database;
struct Player;
struct TestAccount;

// Which of a player's day counters a developer's reset gives back.
struct DayReset {
  bool challenge = false;
  bool chain = false;
  bool judge = false;
  bool poem = false;
  bool lottery = false;
};

// Whether the name and password are those of the server's test account; never with none set up. Takes as
// long for a near miss as for a far one, so the password cannot be guessed by the clock.
bool IsTestAccount(const TestAccount* account, std::string_view user, std::string_view password);

// Gives back the day's plays that `reset` names, as a new day would.
void ResetDay(Player& player, Database& db, const DayReset& reset, int64_t now);

}  // namespace sandbox
