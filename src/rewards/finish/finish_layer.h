#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/conf_first.h"
#include "framework/windows/window.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

class EnergyBar;
class LevelSign;
class OnlyOneClickButton;
class Title;

// The screen after a solved level: its number, the rank-up tip, its idioms, the special haul and the way on.
class FinishLayer : public Component, public IWindow {
 public:
  static constexpr char kPath[] = "InGameViews/FinishLayer";

  struct Args {
    int lvl = 0;
    std::shared_ptr<const ConfFirst> conf;
    bool isTop = true;
    SpecialLevelMod mod = SpecialLevelMod::Normal;
    int specialCount = 0;
  };

  // Ends once the screen is up: after the flight, the short wait and the ad.
  static Task<> Show(int lvl, std::shared_ptr<const ConfFirst> config, bool isTop, SpecialLevelMod mod,
                     int specialCount);

  bool IsShowGrayBG() const override { return false; }
  Task<> OnShowAsync(std::any args) override;

  Task<> OnSpend();
  Task<> OnHome();
  Task<> OnBtnFestivalClick();

  void Describe(Fields& fields) override;

  int lvl = 0;
  bool isTopRound = false;
  std::shared_ptr<const ConfFirst> conf;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitLayer();
  void InitDress();
  void InitSpecialModCount();
  void InitLabel();
  void InitBtn();
  void FitWordGroup(const std::vector<std::string>& idioms);
  void RaiseWayOn(float panelBottom);
  void AddAnimation();
  Task<bool> PlayFlyAnimation();
  Task<> ShowActReward(int count);
  void RefreshFestivalBadge();
  void OnHomeLevelStart();

  void onNativeAdState(bool show);
  void ShowNativeAd();
  void hideNativeAd();

  Args _args;
  Ref<LevelSign> lvlSign;
  Ref<Title> title;
  Ref<Node> finish;
  Ref<Node> finishLight;
  Ref<Node> groupGold;
  Ref<Label> labelGold;
  Ref<Label> tipLabel;
  Ref<OnlyOneClickButton> homeBtn;
  Ref<OnlyOneClickButton> nextBtn;
  Ref<OnlyOneClickButton> spendBtn;
  Ref<Node> spendBtnIcon;
  // Its icon is where the energy flight starts; a layout may leave it out.
  Ref<EnergyBar> energyBar;
  Ref<Node> rankGroup;
  Ref<Node> wordGroup;
  Ref<Node> floatAdGroup;
  Ref<Image> bg;
  Ref<Image> specialImg;
  Ref<OnlyOneClickButton> btnFestival;
  Ref<Node> ads;
};

}  // namespace game
