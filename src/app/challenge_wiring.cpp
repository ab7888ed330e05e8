/*
 * Gives the home screen, the menu, the level screen and the data layer their way into the daily
 * challenge. Each link fetches the ChallengeData instance when it is called, so it works on the
 * state of that moment and not on that of the wiring.
 */
#include "app/challenge_wiring.h"

#include "data/data_links.h"
#include "home/home_links.h"
#include "home/menu/menu_links.h"
#include "home/menu/menu_panel.h"
#include "modes/challenge/entry/challenge_entry_links.h"
#include "modes/challenge/entry/challenge_layer.h"
#include "modes/challenge/state/challenge_data.h"
#include "puzzle/level/level_links.h"

namespace game {

void WireChallenge() {
  MenuLinks::Instance().showChallenge = [] { return ChallengeLayer::Show(); };
  HomeLinks::Instance().challengeWaiting = [] {
    const ChallengeData& challenge = ChallengeData::Instance();
    // Both must hold: outside the opening hours, or once today's attempt has started, nothing is
    // waiting.
    return challenge.IsOpenTime() && !challenge.HasStarted();
  };
  ChallengeEntryLinks::Instance().reShowMenu = [] { MenuPanel::ReShow(); };
  LevelLinks::Instance().completeChallenge = [] {
    ChallengeData& challenge = ChallengeData::Instance();
    // Complete comes first, so the duration and the reward id are read from the state that it
    // leaves behind.
    challenge.Complete();
    return ChallengeResult{.duration = challenge.GetDuration(), .rewardId = challenge.getRewardID()};
  };
  DataLinks& data = DataLinks::Instance();
  data.challengeConfigOpen = [](bool isOpen) { ChallengeData::Instance().ConfigOpen(isOpen); };
  data.challengeConfigOpenHour = [](int start, int end) {
    ChallengeData::Instance().ConfigOpenHour(start, end);
  };
}

}  // namespace game
