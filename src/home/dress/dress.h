#pragma once

#include <string>
#include <vector>

#include "engine/layout/layout.h"
#include "framework/common.h"
#include "home/dress/dress_choice.h"

namespace engine {
class Image;
class ScrollView;
}  // namespace engine

namespace game {

class DressItem;
class DressType;
class TilesManager;

// The dress-up panel of the home screen: the types, the items of one type, and a board that shows the skin.
// Picks are shown at once through DressEvents::OnDressChange and become worn only when the server takes the
// save; closing shows the worn set again and forgets the picks.
class Dress : public Component {
 public:
  static constexpr char kLevel[] = "Level";

  // Opens on the type list; the home screen opens it with `isStart`, which announces the opening.
  void ShowDress(bool isStart);
  void ShowItem(const std::string& type, bool useTween);
  // Shows a pick.
  void OnItem(const std::string& type, int id);
  Task<> OnOk();
  void OnReturn() { ShowDress(false); }
  void OnClose();
  void OnDressStateChange(bool show);

  bool IsDressChanged() const { return choice_.IsChanged(); }
  const DressChoice& choice() const { return choice_; }
  // True when the server took the picks.
  Task<bool> Save();
  void ResetAll();

  bool isTweening = false;
  std::string currentType;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void ClearItems();
  void RefreshOkBtn();
  Task<> Slide(float from, float to);
  Task<> SlideOut();
  // The skin on the preview board; the board is laid out once each time the skin list opens.
  void ShowSkin(int id, bool loadBoard);

  Ref<Node> panel;
  Ref<Node> ContentGroup;
  Ref<Node> TypeGroup;
  Ref<Node> ItemGroup;
  Ref<Node> ReturnBtn;
  Ref<Node> Level;
  Ref<Image> LevelBg;
  Ref<Image> LevelMask;
  Ref<TilesManager> tilesManager;
  Ref<Node> ItemContent;
  Ref<ScrollView> ItemView;
  Ref<Node> OkBtn;
  LayoutPtr Item;
  std::vector<Ref<DressItem>> currentItems;
  DressChoice choice_;
};

}  // namespace game
