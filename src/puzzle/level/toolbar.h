#pragma once

#include <any>

#include "engine/render/sprite.h"
#include "framework/common.h"

namespace engine {
class Image;
}

namespace game {

class EventBus;
class OnlyOneClickButton;
class TextEx;
class TilesManager;

// The row of buttons under the board: hint, take back, restart, and one that depends on the level (the
// diamonds, the festival's items, or help; the challenge's bar has none). It goes dead from the moment every
// idiom is right.
class Toolbar : public Component {
 public:
  static constexpr float kSlideIn = 200;

  SpritePtr spriteGoldCd;
  SpritePtr spriteGoldCount;
  Ref<OnlyOneClickButton> btnGold;
  Ref<OnlyOneClickButton> btnFestival;
  Ref<TextEx> labelFestivalGold;
  Ref<OnlyOneClickButton> btnHelp;
  Ref<TextEx> labelGoldCd;
  Ref<TextEx> labelCurGold;
  Ref<Image> imgGold;
  Ref<TilesManager> tilesManager;
  Ref<EventBus> eventBus;
  // Where the hint's bubble sets off; the bar itself when the layout names no other.
  Ref<Node> hintFrom;

  bool enabled() const { return enable; }

  Task<> OnClickHint();
  void OnClickRestartNoTip();
  void OnClickRestart();
  Task<> OnClickGold();
  Task<> OnClickHelp();
  Task<> OnClickChallengeRank();
  Task<> OnClickFestival();

  void OnStartLevel();
  void OnStartChallenge() { enable = true; }
  void OnRestart() { enable = true; }
  void OnGameEnd() { enable = false; }
  void RefreshGoldCount(const std::any& payload);
  void RefreshFestivalCount(const std::any& payload);
  // Chooses the level's own button.
  void Refresh();
  // The diamond button for the next gold level `distance` levels away; 0 or less counts this level's.
  void ShowGoldButton(int distance);

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Vec2 HintStart() const;

  bool enable = false;
  float restX_ = 0;
};

}  // namespace game
