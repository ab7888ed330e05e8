#pragma once

#include <any>
#include <array>

#include "framework/windows/window.h"
#include "home/leaderboard/rank_rules.h"

namespace engine {
class ScrollView;
class Toggle;
class Label;
}  // namespace engine

namespace game {

class ContentSwitcherUI;
class RankItem;

// The home screen's leaderboards, two boards on two tabs, with the player's own row below. Lists are kept a
// minute, or until the next level-up, so the window hides when closed and lives on for the next opening.
class RankPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Home/RankPanel";

  // Shows the live panel again, or opens one. Ends once it is up.
  static Task<> Show(std::any args = {});
  static Ref<RankPanel>& instance();

  Task<> OnShowAsync(std::any args) override;
  void SwitchToTab1(bool on);
  void SwitchToTab2(bool on);
  void MakeNextTimeDirt(int level);
  Task<> OnWxLoginClick();
  void OnClose();

  void Describe(Fields& fields) override;

  DisplayType tab1Type = DisplayType::WorldRankType;
  DisplayType tab2Type = DisplayType::WeekRankType;
  int displayType = -1;
  int index_ = 1;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void SwitchTo(int tab, DisplayType board);
  void OnWxLogin();
  void RefreshAll();
  Task<> GetData();
  Task<> Fetch(DisplayType board);
  void Populate();
  void RefreshMe();
  void RefreshScrollView();
  void RefreshTabLabel();
  void RefreshNoContent();
  Node& GetCurContent() const;
  rank_rules::Rows* CachedOf(DisplayType board);
  rank_rules::CacheClock& ClockOf(DisplayType board);
  bool& NeedAniOf(DisplayType board);
  bool& PendingOf(DisplayType board);
  DisplayType shown() const { return static_cast<DisplayType>(displayType); }

  Ref<RankItem> itemTemplate;
  Ref<Label> labelTab1, labelTab2;
  Ref<ScrollView> scrollView1, scrollView2;
  Ref<Node> content1, content2;
  Ref<RankItem> selfItem;
  Ref<ContentSwitcherUI> csMe;
  Ref<Toggle> tab1, tab2;
  Ref<Node> labelNoContent;
  Ref<Node> frame;
  rank_rules::CacheClock nextGetWorldTime, nextGetComboTime, nextGetWeekTime;
  bool needAniWorld = true, needAniCombo = true, needAniWeek = true;
  bool wxListening_ = false;
  // Each board's request under way, by its number.
  std::array<bool, 3> pending_{};
};

}  // namespace game
