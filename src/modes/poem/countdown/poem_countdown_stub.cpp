/*
 * Gives the countdown, the boat and the bird bodies that draw and move nothing. Their own sources
 * define the same members, so one program can link either those or these, not both, and a changed
 * signature must be changed in both.
 */
#include "modes/poem/countdown/poem_boat_effect.h"
#include "modes/poem/countdown/poem_group_bird.h"
#include "modes/poem/countdown/poem_group_time.h"

namespace game {

void PoemGroupTime::Init() { subscribed_ = false; }
void PoemGroupTime::Appear() {}
void PoemGroupTime::Disappear() {}
void PoemGroupTime::RefreshUI(float, float) {}
void PoemGroupTime::Describe(Fields&) {}
void PoemGroupTime::OnStart() {}
void PoemGroupTime::OnDestroy() {}
void PoemGroupTime::RefreshTime(double, float) {}
void PoemGroupTime::RefreshRedFrame(float) {}
void PoemGroupTime::PlayRedFrameAni() {}
void PoemGroupTime::HideRedFrame() {}
void PoemBoatEffect::Describe(Fields&) {}
void PoemBoatEffect::OnStart() {}
void PoemBoatEffect::OnUpdate() {}
void PoemGroupBird::Describe(Fields&) {}
void PoemGroupBird::OnStart() {}
void PoemGroupBird::OnUpdate() {}

}  // namespace game
