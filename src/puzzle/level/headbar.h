#pragma once

#include <any>

#include "framework/common.h"

namespace game {

class EventBus;
class TextEx;

// The level screen's top bar: the level number, or the editor's title, and the way home.
class Headbar : public Component {
 public:
  // Taps of the home button this soon after the screen opened are ignored.
  static constexpr int kHomeGuardSeconds = 2;

  Ref<EventBus> eventBus;
  Ref<TextEx> title;

  void OnStartLevel(const std::any& payload);
  void OnHeadTilte(const std::any& payload);
  void OnClickHome();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
};

// Writes a level number as 第N关.
class LevelSign : public Component {
 public:
  Ref<TextEx> txtLv;

  void SetLv(int level);

  void Describe(Fields& fields) override;
};

}  // namespace game
