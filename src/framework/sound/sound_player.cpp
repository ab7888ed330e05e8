/*
 * Reads soundName from the layout and, on start, hands it to SoundEffectManager without waiting
 * for the load.
 */
#include "framework/sound/sound_player.h"

#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"

namespace game {

REGISTER_COMPONENT(SoundPlayer);

void SoundPlayer::Describe(Fields& fields) { fields.Value("soundName", soundName); }

void SoundPlayer::OnStart() { SoundEffectManager::instance().PlaySoundEffect(soundName); }

}  // namespace game
