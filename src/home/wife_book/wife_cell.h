#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "framework/common.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace game {

struct ConfWifeInfo;
class WifeTitle;

// One portrait of the wife book: her picture with name and count, or, before she is met, her silhouette with
// a hint. A tap opens her card.
class WifeCell : public Component {
 public:
  void UpdateInfo(int id, int cnt);
  void SetWifeTitle(WifeTitle& title, int index);
  void OnPointerClick();

  void Describe(Fields& fields) override;

  Ref<Label> Name, Count, Des;
  Ref<Image> Icon;
  Ref<Image> Niche;
  SpritePtr unmetNiche;
  int thisID = 0;
  int WifeCount = 0;
  Ref<WifeTitle> ThisWifeTitle;
  int InTitleIndex = 0;
  // Null for an id that the table lacks.
  const ConfWifeInfo* ThisConfig = nullptr;
};

// A chapter of the book: its title over its own grid of portraits.
class WifeTitle : public Component {
 public:
  void AddChild(WifeCell& cell);
  void UpdateInfo(const std::string& name);

  void Describe(Fields& fields) override;

  Ref<Label> Name;
  Ref<Node> ItemFather;
  int StartChildIndex = 0;
};

}  // namespace game
