/*
 * Shows a place as one of three medals or as a number: place 2 lights silver alone, place 4 shows
 * "4" without a medal, and place 0 shows nothing.
 */
#include "home/leaderboard/rank_place.h"

#include <string>

#include "engine/ui/label.h"
#include "framework/util/game_util.h"
#include "home/leaderboard/rank_rules.h"

namespace game {

void ShowRankPlace(int64_t rank, Node& gold, Node& silver, Node& bronze, Label& number) {
  const int medal = rank_rules::MedalOf(rank);
  GameUtil::SetActiveEx(gold, medal == 1);
  GameUtil::SetActiveEx(silver, medal == 2);
  GameUtil::SetActiveEx(bronze, medal == 3);
  const std::string place = rank_rules::RankText(rank);
  GameUtil::SetActiveEx(number, !place.empty());
  number.SetText(place);
}

}  // namespace game
