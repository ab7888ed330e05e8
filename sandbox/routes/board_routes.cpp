#include <nlohmann/json.hpp>

#include "sandbox/routes/context.h"
#include "sandbox/routes/handlers.h"
#include "sandbox/rules/rankings.h"
#include "sandbox/wire/envelope.h"

// The home screen's leaderboards: the asking player among the day's sample rivals.
namespace sandbox {
namespace {

nlohmann::json Answer(const Context& context, Board board) {
  const Player player = context.PlayerByUid();
  return Ok({{"ranks", Ranks(board, player, context.now, context.origin)}});
}

}  // namespace

nlohmann::json WorldRank(const Context& context) { return Answer(context, Board::World); }

nlohmann::json WeekRank(const Context& context) { return Answer(context, Board::Week); }

nlohmann::json ComboRank(const Context& context) { return Answer(context, Board::Combo); }

}  // namespace sandbox
