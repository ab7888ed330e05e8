/*
 * Plays a sound when the node's animator raises an event with a matching name. Pairs of event and
 * sound are parsed from text into eventAudio, and OnStart subscribes OnEvent, which looks the name
 * up and passes its sound on.
 */
#include "framework/sound/skeleton_audio.h"

#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "framework/sound/sound_effect_manager.h"

template <>
struct engine::FieldType<game::SkeletonAudioClip> {
  static game::SkeletonAudioClip Parse(std::string_view text, Node& node) {
    const std::vector<std::string_view> parts = SplitList(text, ':');
    if (parts.size() != 2) ThrowBadValue(text, "event:sound");
    return {std::string(parts[0]), FieldType<SoundPtr>::Parse(parts[1], node)};
  }
};

namespace game {

REGISTER_COMPONENT(SkeletonAudio);

void SkeletonAudio::Describe(Fields& fields) {
  fields.Value("eventAudio", eventAudio);
  fields.Check([this] {
    for (const SkeletonAudioClip& clip : eventAudio) {
      // Find gives the first entry with the name, so a second "land" finds an address other than
      // its own and is refused.
      if (Find(clip.eventName) != &clip) ThrowBadValue(clip.eventName, "each event only once");
    }
  });
}

void SkeletonAudio::OnStart() {
  // Without an animator on the node, nothing is subscribed and no event arrives.
  if (Animator* animator = node().Get<Animator>()) animator->onEvent.Add(this, &SkeletonAudio::OnEvent);
}

void SkeletonAudio::OnEvent(const std::string& name) const {
  if (const SkeletonAudioClip* clip = Find(name)) SoundEffectManager::instance().PlaySoundEffect(clip->audio);
}

const SkeletonAudioClip* SkeletonAudio::Find(const std::string& eventName) const {
  const auto found = std::ranges::find(eventAudio, eventName, &SkeletonAudioClip::eventName);
  return found == eventAudio.end() ? nullptr : &*found;
}

}  // namespace game
