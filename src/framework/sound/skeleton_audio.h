#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "framework/common.h"

namespace game {

struct SkeletonAudioClip {
  std::string eventName;
  SoundPtr audio;
};

// Plays effects on the events of the figure on its node:
//   <SkeletonAudio eventAudio="land:Audios/drop, cheer:Audios/congratulate"/>
class SkeletonAudio : public Component {
 public:
  std::vector<SkeletonAudioClip> eventAudio;

  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnEvent(const std::string& name) const;
  const SkeletonAudioClip* Find(const std::string& eventName) const;
};

}  // namespace game
