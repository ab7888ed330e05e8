#pragma once

#include <optional>
#include <string>

#include "config/tables/conf_first.h"
#include "framework/common.h"

namespace engine {
class Label;
}

namespace game {

class RemoteImageUI;
class TextEx;

// The maker of a player's level, over the board that plays it. Hidden for a level without a named maker.
class CreaterBar : public Component {
 public:
  // Either may be left out of the layout.
  Ref<RemoteImageUI> imgHead;
  Ref<TextEx> labelName;

  // The level of the board; the screen that plays it hands it over.
  void SetLevel(const ConfFirstCustom& level);

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void Present();

  std::optional<ConfFirstCustom> level_;
  bool started_ = false;
};

// A name of at most eight columns, four Chinese characters, and an avatar.
class CreateByNameBar : public Component {
 public:
  static constexpr int kNameColumns = 8;

  Ref<RemoteImageUI> headImg;
  Ref<engine::Label> nameLabel;

  void SetData(const std::string& name, const std::string& avatar);
  // Cut to its first eight columns, with "..." after it when anything was cut.
  static std::string ShortName(const std::string& name);

  void Describe(Fields& fields) override;
};

}  // namespace game
