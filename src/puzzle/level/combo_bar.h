#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "framework/common.h"
#include "ui_toolkit/tween/tween_holder.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class EventBus;
class TextEx;
class TimerTool;

// Keeps the board's score and the run of right idioms, and shows the run: a counter, from three on a titled
// badge, with a rising sound and a countdown to the next idiom when the server sets one.
class ComboBar : public Component {
 public:
  static constexpr int YellowComboCount = 3;
  static constexpr int RedComboCount = 6;
  static constexpr int BestComboCount = 9;
  static constexpr int kRightScore = 10;
  static constexpr int kWrongScore = 5;

  Vec2 defaultScale{1, 1};
  Color colorWhite = kWhite, colorYellow = kWhite, colorRed = kWhite;
  SpritePtr SpriteYiGuZuoQi, SpriteShiRuPoZhu, SpriteXingYunLiuShui;
  Ref<EventBus> eventBus;
  Ref<Node> groupCombo;
  Ref<TextEx> labelAddSign;
  Ref<TextEx> labelComboCount;
  Ref<Animator> aniCombo;
  Ref<Node> groupAchievement;
  Ref<Node> groupImg;
  Ref<Image> imgAchievement;
  Ref<TextEx> labelAchievementAdd;
  Ref<TextEx> labelAchievementCount;
  Ref<Animator> aniAchievement;
  Ref<TimerTool> timer;
  Ref<Node> groupTime;
  Ref<Image> imgCdTiao;
  Ref<Node> imgCd;
  std::vector<std::string> comboSounds{"combo1", "combo2", "combo3", "combo4",  "combo5", "combo6",
                                       "combo7", "combo8", "combo9", "combo10", "combo11"};

  int comboCount() const { return comboCount_; }
  // Also raises the level's best combo.
  void SetComboCount(int count);

  void OnUseTip();
  // The payload tells an idiom completed by a hint, which counts for the score alone.
  void OnGroupRight(const std::any& payload);
  void OnGroupWrong();
  void OnReplay();
  void ResetCombo() { SetComboCount(0); }
  void OnReselect() {}
  void OnQuitLevel();

  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  static void AddScore(int points);
  void Hide() { node().SetActive(false); }
  void RestartCountdown();
  void PrepareDisplay();
  void OnTimerUpdate(float elapsed, float total);
  void OnTimerComplete();
  // These show the combo as it stands; the shows may overlap a newer combo, which stops their tweens.
  void PlayComboAni();
  Task<> PlayCounter(int count);
  Task<> PlayBadge(int count, SpritePtr picture);
  Color ColorOf(int count) const;

  int comboCount_ = 0;
  bool hasFadeOut = false;
  // The counter's and the badge's fades: a new combo stops these, and leaves the badge's slide-in running.
  TweenHolder fades_;
};

}  // namespace game
