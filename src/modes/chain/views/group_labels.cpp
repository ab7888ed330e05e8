#include "modes/chain/views/group_labels.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"
#include "framework/time/timer_tool.h"
#include "modes/chain/game/idiom_chain_game.h"
#include "modes/chain/state/idiom_chain_data.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IdiomChainGroupLevel);
REGISTER_COMPONENT(IdiomChainGroupTime);

void IdiomChainGroupLevel::RefreshLevel() {
  labelLevel->SetText(
      fmt::format("{} / {}", IdiomChainData::Instance().curLevel, IdiomChainConstVal::MAX_LEVEL));
}

void IdiomChainGroupLevel::Describe(Fields& fields) { fields.Part("labelLevel", labelLevel); }

void IdiomChainGroupTime::OnCreate() {
  // The countdown lives in the same window, so the subscription ends with this label. The run is looked for
  // above the label, so it need not have registered itself yet.
  IdiomChainGame* game = node().GetInParents<IdiomChainGame>();
  if (!game) game = IdiomChainGame::Instance();
  if (game && game->timer) game->timer->OnSecondUpdate.Add(this, &IdiomChainGroupTime::UpdateTimeLabel);
}

void IdiomChainGroupTime::UpdateTimeLabel(int curTotalTime, int totalTime) {
  const int left = totalTime - std::clamp(curTotalTime, 0, std::max(totalTime, 0));
  ShowTimeLeft(left);
  if (left <= 10) SoundEffectManager::instance().PlaySoundEffect("countdown", 1, false);
}

void IdiomChainGroupTime::ShowTimeLeft(int seconds) { labelTime->SetText(fmt::format("{}秒", seconds)); }

void IdiomChainGroupTime::Describe(Fields& fields) { fields.Part("labelTime", labelTime); }

}  // namespace game
