/*
 * Swaps the judge's figure for the one of a given grade, and keeps the old one when the new is not
 * listed or does not load.
 */
#include "modes/judge/play/judge_player.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "framework/assets/assets_manager.h"

namespace game {

REGISTER_COMPONENT(JudgePlayer);

void JudgePlayer::UpdateInfo(int level) {
  if (level < 1 || static_cast<int>(PlayerLevels.size()) < level) return;
  // Grade 1 carries no number: 1 gives "judge_tex" and 3 gives "judge_tex_3".
  const std::string name = level == 1 ? "judge_tex" : fmt::format("judge_tex_{}", level);
  if (std::ranges::find(PlayerLevels, name) == PlayerLevels.end()) return;
  const auto figure = AssetsManager::Load<FigureAsset>(
      fmt::format("Assets/Res/{}/{}{}", folder_, name, FigureAsset::kExtension));
  if (!figure) return;
  LogInfo("玩家的等级提升：{}", level);
  // Set only past the early returns, so level() never names a grade whose figure failed to load.
  level_ = level;
  // The new robe keeps the clip he was playing.
  const std::string clip(PlayerAnim_->clipName());
  PlayerAnim_->SetFigure(figure);
  if (!clip.empty()) PlayerAnim_->Play(clip, Animator::kForever);
}

void JudgePlayer::Describe(Fields& fields) {
  fields.Part("PlayerAnim", PlayerAnim_);
  fields.Value("PlayerLevels", PlayerLevels);
  fields.Value("folder", folder_);
}

}  // namespace game
