#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A sound as it is stored. It is decoded only while it plays, so even music loads at once.
class AudioClip {
 public:
  AudioClip(std::string name, std::string mp3);

  const std::string& name() const { return name_; }
  std::string_view mp3() const { return mp3_; }
  // In seconds; 0 when the bytes are no MP3.
  float duration() const { return duration_; }

 private:
  std::string name_;
  std::string mp3_;
  float duration_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
