/*
 * Measures the duration with a throwaway decoder, so that only the compressed bytes are kept.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/mp3_decoder.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string mp3)
    : name_(std::move(name)),
      mp3_(std::move(mp3)),
      duration_(static_cast<float>(Mp3Decoder(mp3_).length()) / kSampleRate) {}

}  // namespace engine
