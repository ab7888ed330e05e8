#pragma once

#include <string>

#include "config/tables/conf_dress.h"
#include "framework/common.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class TextEx;

// One item of the panel's list: its icon and name, and whether it is picked, worn, new or locked.
class DressItem : public Component {
 public:
  static constexpr char kLayout[] = "UI/Home/DressItem";

  void SetItemData(const ConfDressInfo& data);
  const ConfDressInfo& itemData() const { return mItemData; }
  Task<> OnClick();
  // Whether the pick may go on to be shown: bought, or to be tried on without buying.
  Task<bool> Buy();
  void OnState(bool select);
  void OnItem(const std::string& type, int id);
  int currentId() const;
  void Clear();

  bool isSelect = false;

  void Describe(Fields& fields) override;

 private:
  Ref<TextEx> nameLabel;
  Ref<Image> icon;
  Ref<Image> bg;
  Ref<Node> redIcon;
  Ref<Node> current;
  Ref<Node> lockIcon;
  ConfDressInfo mItemData;
};

// Keeps one purchase in flight at a time, across every item.
struct DressBuying {
  static bool& Instance() { return Singleton<DressBuying>().busy; }
  bool busy = false;
};

}  // namespace game
