#pragma once

#include <functional>
#include <string>

#include "framework/windows/window.h"
#include "home/menu/menu_gates.h"

namespace engine {
class ScrollView;
}

namespace game {

class OnShowAni;
class TextEx;

// The extra modes, each shut until the player passes its start level, and the challenge's rankings. It
// remembers being left for a mode, so that the way home brings it back over the home screen.
class MenuPanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kLayout[] = "Home/MenuPanel";

  struct Statics {
    // Open, or left for a mode or the rankings.
    bool isShow = false;
  };
  static Statics& statics() { return Singleton<Statics>(); }

  static Task<> Show();
  // After a return home: opens the menu again when it was left for a mode and the home screen is on top;
  // otherwise forgets that it was.
  static Task<> ReShow();

  Task<> OnShowAsync(std::any args) override;
  void RefreshView();
  void RefreshChallengeBtn() { RefreshEntry(MenuMode::Challenge); }
  void RefreshFestivalBtn() { RefreshEntry(MenuMode::Poem); }
  void RefreshJudgeBtn() { RefreshEntry(MenuMode::Judge); }
  void RefreshIdiomChainBtn() { RefreshEntry(MenuMode::IdiomChain); }

  Task<> OnClickDailyChallengeBtn();
  Task<> OnClickFestival();
  Task<> OnClickJudgetn();
  Task<> OnBtnIdiomChainClick();
  Task<> OnClickRank();
  void OnCloseClick();
  Task<> Hide();
  void OnEnterTrack(const std::string& type);

  void Describe(Fields& fields) override;

 private:
  void RefreshEntry(MenuMode mode);
  Node& Button(MenuMode mode) const;
  // The mode's window, when its entry is open and the mode exists.
  std::function<Task<>()> Door(MenuMode mode) const;

  Ref<ScrollView> scrollView;
  Ref<TextEx> flowerText;
  Ref<Node> judege, dailyChallenge, poem, idiom;
  Ref<OnShowAni> animation;
  bool hiding_ = false;
};

}  // namespace game
