/*
 * Turns the poem's slots into plain text, one string per line, and sizes the time-out window's
 * boxes to it.
 */
#include "modes/poem/panel/poem_fail_confirm_layer.h"

#include "engine/scene/fields.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/panel/poem_panel_rules.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

constexpr float kContentWidth = 560;
constexpr float kContentAround = 60;
constexpr float kBoxWidth = 600;
constexpr float kBoxAround = 450;

}  // namespace

REGISTER_COMPONENT(PoemFailConfirmLayer);

// The right characters, never the player's.
void PoemFailConfirmLayer::updateContent(const std::vector<std::unique_ptr<PoemSentenceData>>& poem) {
  // Each slot's `tile` is read, not what the player placed there, so an unfinished line still
  // comes out whole.
  std::vector<std::string> lines;
  for (const auto& line : poem) {
    std::string text;
    for (const auto& slot : line->listTile) text += slot->tile;
    lines.push_back(std::move(text));
  }
  ShowLines(lines);
}

void PoemFailConfirmLayer::ShowLines(const std::vector<std::string>& lines) {
  labelContent->SetText(poem::PoemAnswerText(lines));
  // The height must be read after SetText, because it follows from the new text. A preferred
  // height of 200 makes the content box 260 high and the outer box 650.
  const float h = labelContent->PreferredHeight();
  groupContent->SetSize({kContentWidth, h + kContentAround});
  groupAll->SetSize({kBoxWidth, h + kBoxAround});
}

void PoemFailConfirmLayer::Describe(Fields& fields) {
  fields.Part("groupAll", groupAll);
  fields.Part("groupContent", groupContent);
  fields.Part("labelContent", labelContent);
}

}  // namespace game
