/*
 * Writes the player's id on the text of its own node at start and again after each resync, until
 * it is destroyed.
 */
#include "home/rating/identify_label.h"

#include <fmt/format.h>

#include "data/local_setting.h"
#include "data/player_data.h"
#include "engine/scene/component_registry.h"
#include "framework/events/game_global.h"
#include "ui_toolkit/screen/logic_screen.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(IDentifyLabel);

std::string IDentifyLabel::Text(int64_t fakeId, int64_t uid) {
  if (fakeId == 0) return {};
  // Id 1234 with uid 0 gives "ID: 1234!"; with another uid the mark is left out.
  return fmt::format("ID: {}{}", fakeId, uid == 0 ? "!" : "");
}

void IDentifyLabel::ShowID() {
  node().Require<TextEx>().SetText(Text(LocalSetting::Instance().fakeID(), PlayerData::Instance().uid));
}

void IDentifyLabel::OnStart() {
  ShowID();
  Events().OnResyncFromServer.Add(this, &IDentifyLabel::ShowID);
  // A notch of 80 moves the label by -30 and +70.
  if (const int notch = LogicScreen::notch(); notch > 0)
    node().anchoredPosition += Vec2{kNotchShiftX, static_cast<float>(notch) + kNotchShiftY};
}

void IDentifyLabel::OnDestroy() { Events().OnResyncFromServer.RemoveAll(this); }

}  // namespace game
