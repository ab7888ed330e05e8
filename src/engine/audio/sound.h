#pragma once

#include <filesystem>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resource.h"

namespace engine {

// A clip as content. It is named after its file: "Assets/Res/Audios/common.mp3" is "common".
struct Sound final : Resource {
  static constexpr std::string_view kExtension = ".mp3";

  Sound(const std::filesystem::path& path, std::string mp3)
      : clip(std::make_shared<AudioClip>(path.stem().string(), std::move(mp3))) {}

  AudioClipPtr clip;
};

using SoundPtr = std::shared_ptr<const Sound>;

}  // namespace engine
