#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "framework/common.h"

namespace game {

// The pictures that labels show for "[e:0]", "[e:1]" and so on.
class Emojis : public Component {
 public:
  std::vector<SpritePtr> emojis;

  void Describe(Fields& fields) override;
};

// The game's label: a gradient, a thickened stroke, two outlines and inline pictures, all set in the layout.
// The outlines and the gradient keep their own alpha, so fade such a label by its node and not by its colour.
class TextEx : public Label {
 public:
  // Each character runs from `color` at its top to `m_Color2` at its bottom.
  bool m_UseColor2 = false;
  Color m_Color2 = kWhite;
  // Thickens by drawing four times, whereas `style.bold` picks the heavier face.
  bool isBold = false;
  // Both widths are measured from the character, and the second outline needs the first.
  float outline1 = 0;
  Color outlineColor1 = kBlack;
  float outline2 = 0;
  Color outlineColor2 = kBlack;
  bool emoji = false;
  Ref<Emojis> emojis;
  // A multiple of the font size.
  float emojiScale = 1;

  // Fills {0}, {1}, ...; a pattern that does not fit its arguments is answered as it stands.
  template <class... Args>
  static std::string Format_Try(std::string_view format, const Args&... args) {
    try {
      return fmt::format(fmt::runtime(format), args...);
    } catch (const fmt::format_error&) {
      return std::string(format);
    }
  }

  void Describe(Fields& fields) override;

 protected:
  void OnTextChanged(std::string& text) override;
  void ModifyMesh(Mesh& mesh) override;

 private:
  bool showsEmoji() const { return emoji && style.richText && emojis; }
  // Null for a number outside the set.
  SpritePtr EmojiAt(int number) const;
  void AddOutline(Mesh& mesh, const Mesh& glyphs, float width, Color ink) const;
};

}  // namespace game
