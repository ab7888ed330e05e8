/*
 * Plays a button's click by name and binds that name to a layout attribute, checking that its
 * sound file is there.
 */
#include "ui_toolkit/buttons/button_sound.h"

#include "engine/audio/sound.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"

namespace game {

void ButtonSound::Play() const {
  if (!name.empty()) SoundEffectManager::instance().PlaySoundEffect(name, 1, false);
}

void ButtonSound::Describe(Fields& fields) {
  fields.Value("sound", name);
  fields.Check([this] {
    // Silence has no file to find.
    if (!name.empty()) Resources::Instance().Require<Sound>("Assets/Res/Audios/" + name + ".mp3");
  });
}

}  // namespace game
