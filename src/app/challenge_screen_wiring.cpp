/*
 * Plugs the daily challenge into the board, the level screen, the mode menu and the challenge's
 * own entry links. The windows are reached through small coroutines that wait for them and drop
 * any result, which gives the links one plain Task form. The same rankings and finish window serve
 * several callers, so a change to either shows up in each of those places.
 */
#include "app/challenge_screen_wiring.h"

#include <memory>

#include "home/menu/menu_links.h"
#include "modes/challenge/entry/challenge_entry_links.h"
#include "modes/challenge/finish/challenge_finish_layer.h"
#include "modes/challenge/finish/reward_layer.h"
#include "modes/challenge/rank/challenge_rank_panel.h"
#include "modes/challenge/screen/challenge_game.h"
#include "modes/challenge/screen/in_challenge.h"
#include "puzzle/board/board_links.h"
#include "puzzle/level/level_links.h"

namespace game {
namespace {

Task<> ShowRank() { co_await ChallengeRankPanel::Show(); }

Task<> ShowReward() { co_await RewardLayer::Show(); }

// The record is moved along, so the screen takes over this coroutine's share of it.
Task<> ShowScreen(std::shared_ptr<ConfFirstCustom> record) { co_await InChallenge::Show(std::move(record)); }

}  // namespace

void WireChallengeScreen() {
  // Builds a new rules object per call, owned by the caller. It is wrapped as the base type so
  // that the board needs to know just GameLogic.
  BoardLinks::Instance().challengeRules = [](const ConfFirst& level, TileGroupManager& groups,
                                             TileDataGrid& datas, BoardGrid<Ref<TileActor>>& tiles) {
    return std::unique_ptr<GameLogic>(std::make_unique<ChallengeGame>(level, groups, datas, tiles));
  };
  LevelLinks& level = LevelLinks::Instance();
  level.showChallengeReward = ShowReward;
  level.showChallengeFinish = ChallengeFinishLayer::Show;
  level.showChallengeRank = ShowRank;
  MenuLinks::Instance().showChallengeRank = ShowRank;
  ChallengeEntryLinks& entry = ChallengeEntryLinks::Instance();
  entry.showScreen = ShowScreen;
  entry.showFinish = ChallengeFinishLayer::Show;
  entry.showRank = ShowRank;
}

}  // namespace game
