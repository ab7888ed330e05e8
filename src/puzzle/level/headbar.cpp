/*
 * Keeps the top bar's title in step with the level bus and turns a tap on home into a back_home
 * event. The title has two sources, a level number and a ready text, and the later event wins.
 */
#include "puzzle/level/headbar.h"

#include <string>

#include "engine/scene/fields.h"
#include "framework/time/time_util.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/level_bus.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {

REGISTER_COMPONENT(Headbar);
REGISTER_COMPONENT(LevelSign);

void Headbar::OnCreate() {
  eventBus = LevelBus(eventBus, *this);
  // With no bus there is nothing to listen to, and the title stays as the layout has it.
  if (!eventBus) return;
  eventBus->RegisterEvent("start_level", this, &Headbar::OnStartLevel);
  eventBus->RegisterEvent("head_title", this, &Headbar::OnHeadTilte);
}

void Headbar::OnStartLevel(const std::any& payload) {
  // The cast throws if start_level carries anything but a GameEventObject<int>.
  title->SetText(std::to_string(std::any_cast<GameEventObject<int>>(payload).val));
}

void Headbar::OnHeadTilte(const std::any& payload) {
  title->SetText(std::any_cast<GameEventObject<std::string>>(payload).val);
}

void Headbar::OnClickHome() {
  // With the screen opened at 100, a tap at 101 is dropped and one at 102 goes through.
  if (TimeUtil::ServerTime() - InGame::showTime() < kHomeGuardSeconds) return;
  eventBus->FireEvent("back_home");
}

void Headbar::Describe(Fields& fields) {
  fields.Value("eventBus", eventBus);
  fields.Part("title", title);
  fields.Action("OnClickHome", this, &Headbar::OnClickHome);
}

void LevelSign::SetLv(int level) { txtLv->SetText(TextEx::Format_Try("第{0}关", level)); }

void LevelSign::Describe(Fields& fields) { fields.Part("txtLv", txtLv); }

}  // namespace game
