#pragma once

#include <any>

#include "framework/windows/window.h"
#include "home/leaderboard/rank_rules.h"
#include "modes/challenge/rank/challenge_rank_infos.h"

namespace engine {
class ScrollView;
class Toggle;
}  // namespace engine

namespace game {

class ChallengeRankItem;
class ContentSwitcherUI;
class DailyRankItem;

// The daily challenge's rankings: the flower rank and the day's rank on two tabs, the player's own row below.
// Each list is kept a minute, or until the next solved challenge, so the window hides when closed and lives
// on for the next opening.
class ChallengeRankPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kPath[] = "Challenge/ChallengeRankPanel";

  enum class DisplayType { ChallengeRankType = 0, DailyRankType = 1 };

  // Shows the live panel again, or opens one. Ends once it is up.
  static Task<> Show(std::any args = {});
  static Ref<ChallengeRankPanel>& instance();

  Task<> OnShowAsync(std::any args) override;
  void SwitchToChallengeRank(bool on);
  void SwitchToDailyRank(bool on);
  void MakeNextTimeDirt();
  Task<> OnWxLoginClick();
  void OnClose();
  void RefreshAll();

  void Describe(Fields& fields) override;

  int displayType = -1;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnWxLogin();
  void SwitchTo(DisplayType type);
  Task<> GetData();
  // The flower rank or the day's: from the kept list while it is fresh, else from the server.
  Task<> GetRankData(DisplayType type);
  void Populate(DisplayType type);
  void RefreshMe();
  void ShowOwnRow();
  void RefreshScrollView();

  ChallengeRankRows& challengeItemInfos() const;
  DailyRankRows& dailyItemInfos() const;

  Ref<ChallengeRankItem> itemTemplate1;
  Ref<DailyRankItem> itemTemplate2;
  Ref<ScrollView> scrollView1, scrollView2;
  Ref<Node> content1, content2;
  Ref<ChallengeRankItem> selfItem1;
  Ref<DailyRankItem> selfItem2;
  Ref<ContentSwitcherUI> csMe;
  Ref<Toggle> tabFlower, tabDaily;
  Ref<Node> labelNoContent;
  Ref<Node> frame;
  rank_rules::CacheClock nextGetWorldTime, nextGetDailyTime;
  bool needAniWorld = true, needAniDaily = true;
  bool wxListening_ = false;
  // A request for that list is under way.
  bool fetchingWorld_ = false, fetchingDaily_ = false;
};

}  // namespace game
