/*
 * Switches the title between its picture and its text group, so each SetText hides what the other
 * one shows.
 */
#include "rewards/finish/finish_title.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "framework/util/game_util.h"
#include "ui_toolkit/images/image_group_ui.h"

namespace game {

REGISTER_COMPONENT(Title);

void Title::SetText(int picture) {
  GameUtil::SetActiveEx(*ig, true);
  ig->SetImage(picture);
  GameUtil::SetActiveEx(*textGroup, false);
}

void Title::SetText(const std::string& text) {
  GameUtil::SetActiveEx(*ig, false);
  GameUtil::SetActiveEx(*textGroup, true);
  // Both labels need the same string, or the stroke would no longer fit the text drawn with it.
  strokeLabel->SetText(text);
  textLanel->SetText(text);
}

void Title::Describe(Fields& fields) {
  fields.Part("ig", ig);
  fields.Part("textGroup", textGroup);
  fields.Part("strokeLabel", strokeLabel);
  fields.Part("textLanel", textLanel);
}

}  // namespace game
