#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "engine/layout/layout.h"
#include "framework/common.h"
#include "modes/poem/flow/poem_areas.h"
#include "modes/poem/opponent/opponent_draw.h"

namespace game {
class OnlyOneClickButton;
}

namespace game {

class PoemRole;
class PoemTileData;

// The duel on the water: the player's hero on the left, a wife on the right, and what they do at each step of
// a run. The opponent only recites and taunts; the countdown is the real rival.
class PoemGroupRole : public PoemDuelArea {
 public:
  Task<> PlayBeginAni();
  Task<> PlayStartGameAni() override;
  Task<> PlayEnterNextLevelAni() override;
  Task<> PlayPassAni() override;
  Task<> PlayTimeoutAni() override;
  Task<> PlayContinueAni() override;
  Task<> PlayQuitAni() override;
  Task<> PlayCompleteAllAni() override;

  PoemRole& player() const { return *rolePlayer; }
  PoemRole& opponent() const { return *roleNPC; }
  const poem::OpponentDraw& draw() const { return draw_; }
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  Task<LayoutPtr> GetRandomNPCAsset();
  Task<LayoutPtr> GetPlayerAsset();
  void PlayNPCTipAni(const std::string& text);
  void PlayPlayerAnswerAni(PoemTileData& tile);
  void OnBtnTipClick();
  void TipButtonIn();
  void TipButtonOut();
  void Place(PoemRole& side, Vec2 at) const;
  Tween Slide(PoemRole& side, float x) const;
  Task<> BringHero();
  float OffStage() const;

  Ref<PoemRole> rolePlayer;
  Ref<PoemRole> roleNPC;
  Ref<OnlyOneClickButton> btnTip;
  float oldBtnTipScale = 1;
  poem::OpponentDraw draw_;
};

}  // namespace game
