#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct BonePose {
  Affine transform;  // From the figure at rest to the figure in this pose.
  float alpha = 1;
};

// A tree of sprites and the named clips that move it. Figure space has y up and counter-clockwise degrees.
struct Figure {
  struct Bone {
    std::string name;
    int parent = -1;  // Always an earlier bone, or -1.
    Vec2 pivot;
    int z = 0;
    float alpha = 1;
    bool additive = false;
    std::string sprite;  // Relative to Assets/Res; empty for a bone that only carries others.
    Rect rect;           // Where the sprite lies at rest.
  };

  enum class KeyEase { kSmooth, kLinear, kStep, kIn, kOut, kBack };

  struct Key {
    float at = 0;
    float value = 0;
    KeyEase ease = KeyEase::kSmooth;  // Leads to the next key.
  };

  // Keys are in order of time. Without any, that side of the bone stays at rest.
  struct Track {
    int bone = 0;
    std::vector<Key> x, y, rotate, sx, sy, alpha;
  };

  struct Event {
    float at = 0;
    std::string name;
  };

  struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;  // At most one for each bone.
    std::vector<Event> events;  // In order of time.
  };

  // Throws std::runtime_error unless the whole figure is sound.
  static Figure Parse(std::string_view json);
  static std::optional<KeyEase> EaseNamed(std::string_view name);

  const Clip* FindClip(std::string_view name) const;
  // One pose for each bone; with no clip, at rest. Past its end a clip starts over or holds its last pose.
  void Pose(const Clip* clip, float seconds, std::vector<BonePose>& out) const;

  std::vector<Bone> bones;
  std::vector<int> drawOrder;  // Indices of all bones, from back to front.
  std::vector<Clip> clips;
  std::string defaultClip;  // Empty if the figure rests until told otherwise.
};

}  // namespace engine
