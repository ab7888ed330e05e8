#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "framework/windows/window.h"
#include "ui_toolkit/lists/fast_list/list_view_item.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class CreateByNameBar;
class FastListUI_VGridList;
class OnlyOneClickButton;
class TextEx;

// Closes a daily challenge: a praising title, the time used and today's idioms, with the rankings and home.
// Right after a solve, home hands out the challenge's story chip on the scratch card.
class ChallengeFinishLayer : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "Challenge/ChallengeFinishLayer";
  static constexpr int kTitles = 7;

  struct Args {
    bool justFinish = false;
    // Every caller opens it for the daily challenge; kept only.
    bool isChallenge = true;
  };

  // Ends once the window is up.
  static Task<> Show(bool just, bool isChallenge);
  // The caption of the time used, in seconds.
  static std::string TimeText(int64_t duration);

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;
  Task<> OnHomeBtnTap();
  Task<> OnRankLabelTap();

  void Describe(Fields& fields) override;

  bool justFinish = false;
  bool isChallenge = true;

 private:
  void InitLayer();
  void InitTitle();
  void InitTimeLabel();
  void InitScroller();
  void InitDress();
  int64_t GetGameDuration() const;
  void AddAnimation();

  Ref<TextEx> timeLabel;
  Ref<engine::Animator> title;
  Ref<engine::Animator> finish;
  Ref<OnlyOneClickButton> createBtn, findBtn, rankBtn;
  Ref<Node> myLevelLabel, rankLabel;
  Ref<CreateByNameBar> creator;
  Ref<OnlyOneClickButton> homeBtn;
  Ref<FastListUI_VGridList> wordGroup;
  Ref<Node> floatAdGroup;
  Ref<engine::Image> bg;
  Ref<Node> cg;
};

// One idiom of the finish window's list.
class ChallengeWordItem : public ListViewItemOf<std::string> {
 public:
  Ref<TextEx> wordLabel;

  void Describe(Fields& fields) override;

 private:
  void Show(const std::string& idiom) override;
  void ShowNothing() override;
};

}  // namespace game
