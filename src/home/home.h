#pragma once

#include <any>
#include <optional>
#include <string>

#include "framework/windows/window.h"

namespace engine {
class Animator;
class Image;
class Label;
}  // namespace engine

namespace game {

class Dress;
class EnergyBar;
class FortuneGodAvatar;
class HomeBG;
class HomeStartBtn;
class HomeWifeScroll;
class OnlyOneClickButton;
class TipBubble;

// The up button on show; the values below 5 are those of PlayerData::NextLevelUpState.
enum class HomeState {
  Invalid = -1,
  NothingUpAble = 0,
  RoleUpAble = 1,
  WifeUpAble = 2,
  HouseUpAble = 3,
  FortuneGodUpAble = 4,
  ToTheEnd = 5
};

// The home screen, between levels: the hero with his title, the house and its animal, the fortune god, the
// companions and the scenery, the counters, the one rank-up that is due, the start button and the entries.
// There is one for the whole run: it hides while a level or a full-screen window is up and is never
// destroyed, so its listeners stay.
class Home : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "Home/Home";

  struct HomeData {
    bool needFade = false;
    // The place in the player's wife list of a companion just won, to bring to the centre.
    std::optional<int> wifeIndex;
  };

  // The one home screen; empty until it is first shown.
  static Ref<Home>& instance();
  // Opens it the first time, and brings it back on top afterwards. Ends once it is up.
  static Task<> Show(bool needFade, std::optional<int> wifeIdx = std::nullopt);

  bool IsShowGrayBG() const override { return false; }
  // Takes a HomeData.
  Task<> OnShowAsync(std::any args) override;
  void ShowWithoutAlpha(std::optional<int> wifeIdx);

  // Re-reads everything and then runs the popups that are due. Never awaited by its callers.
  Task<> RefreshAll();
  void UpdateBtnState();
  void RefreshOnlinePackBtn();
  void OnDressViewChange(bool show);
  void OnEnterTrack(const std::string& page);

  // The up buttons.
  Task<> OnClickRoleUpBtn();
  Task<> OnClickHouseUpBtn();
  Task<> OnClickWifeUpBtn();
  void OnClickFortuneGodUpgradeBtn();
  // The start button, and GameEvents::StartLevel.
  Task<> OnClickStartBtn();

  // The entries.
  Task<> OnClickRole();
  Task<> OnClickHouse();
  Task<> OnClickFortuneGod();
  void OnClickShowWifeLayer();
  void OnClickSettingBtn();
  void OnClickNewYearBtn();
  void OnClickMenuBtn();
  Task<> OnClickCollectBtn();
  void OnClickRankBtn();
  Task<> OnClickFestival();
  void OnDressClick();
  Task<> OnBtnShopClick();
  void OnGoldOnlineClick();
  void OnGoldAddClick();
  Task<> OnLotteryBtnClick();

  void Describe(Fields& fields) override;

  // What other screens use.
  Ref<Label> idLabel;
  Ref<Node> goldImg;
  Ref<Node> collectBtn;
  Ref<Node> roleBase;
  Ref<EnergyBar> energyBar;
  Ref<FortuneGodAvatar> fortuneGodAvatar;
  Ref<HomeWifeScroll> ThisHomeWifeScroll;
  Ref<HomeBG> CurrentBG;
  Ref<TipBubble> tipBubble;
  Ref<HomeStartBtn> startBtn;
  // The dress-up panel.
  Ref<Dress> dressGroup;

  HomeState state = HomeState::Invalid;
  // A home tutorial is pending or running: no popups meanwhile.
  bool isTutorial = false;
  // A rank-up is under way; the recruit window clears it when it closes.
  bool netting = false;
  bool lotterying = false;

 protected:
  void OnCreate() override;

 private:
  void Listen();
  void OnGoldChange();
  void OpenOnlinePack();
  void SetState(HomeState newState);
  void RefreshTipLabel();
  void RefreshRoleLabel();
  void RefresRoleAnim();
  void UpdateRoleAnim();
  void RefreshHouseImg();
  void LoadDesAnimation();
  void RefreshBtnShop();
  void RefreshExtraBtnDisplay();
  void RefreshLotteryBtn();
  void UpdateRedInfo();
  Task<> PopupChain();
  Task<bool> CheckOpenEnergyNotice();
  void PlayEffect(Node& parent, const std::string& figure);
  void OnChangeRole();

  // The gates that announce a feature as it opens, and their tutorials.
  void RefreshDress(int level);
  void RefreshMenuGate(int level);
  Task<> TryTutorialDress();
  Task<> TryTutorialMenuGate();
  Task<> TryTutorialUnlockDress();
  Task<> WaitUntilShown();
  // A tutorial is about to start, is loading or runs: the home's own pointings and popups keep off.
  bool TutorialBusy() const;
  // Beside the button, or under it where a bubble beside it would cover the hero.
  void Announce(std::string text, const Node& button);
  void ReportUIState(Node& control, bool shown);

  Ref<Node> cg;
  Ref<Label> goldLabel;
  Ref<Image> houseImg;
  Ref<Node> desAnim;
  std::string lastLoadDesAnimStr;
  Ref<Node> roleUpBtn, wifeUpBtn, houseUpBtn, fortuneGodUpBtn;
  Ref<Node> btnShop;
  Ref<Node> optionBtn, rankBtn, menuBtn, decorateBtn, onlinePackBtn, onlinePack2Btn, springBtn, festivalBtn,
      lotteryBtn;
  Ref<Node> groupBtnLeft, groupBtnRight, groupBtnUpRight, groupBtnCenter;
  Ref<Label> tipLabel;
  Ref<Label> roleLabel;
  Ref<Node> roleLabelBg;
  Ref<Node> roleAnim;
  // The dress gate has opened and its tutorial is yet to be asked for.
  bool dressTutorialDue_ = false;
};

}  // namespace game
