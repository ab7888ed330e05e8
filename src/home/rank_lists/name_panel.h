#pragma once

#include "framework/windows/window.h"
#include "home/rank_lists/name_panel_rules.h"

namespace engine {
class ScrollView;
}

namespace game {

class NamePanelItem;

// Every rank of one ladder, the highest at the top, the player's own marked, each with what it asks for and
// the cash bag it pays. The layout says which ladder.
class NamePanel : public WindowBaseWithGrayBg {
 public:
  static constexpr char kHeroPath[] = "Home/HeroPanel";
  static constexpr char kHousePath[] = "Home/HousePanel";
  static constexpr char kFortuneGodPath[] = "Home/FortuneGodPanel";

  // Each ends once its list is up.
  static Task<> ShowHero();
  static Task<> ShowHouse();
  static Task<> ShowFortuneGod();

  Task<> OnShowAsync(std::any args) override;
  void Populate();
  int GetCurLevel() const;
  void OnClose();

  void Describe(Fields& fields) override;

  NamePanelType type = NamePanelType::HeroUpgradeType;

 private:
  void OnStart() override { Populate(); }
  void Place(int count, int current);

  Ref<NamePanelItem> rowTemplate;
  Ref<Node> content;
  Ref<ScrollView> scrollView;
  Ref<Node> frame;
};

}  // namespace game
