/*
 * Works out where the bones of a figure stand at one moment of a clip. Pose() puts all bones at
 * rest, replaces those that have a track with a pose sampled from its keys, and then applies each
 * parent's pose to its children. One pass is enough for that, because a parent comes before its
 * children and is already final.
 */
#include "engine/animation/figure.h"

#include <algorithm>

namespace engine {
namespace {

float Eased(Figure::KeyEase ease, float t) {
  using enum Figure::KeyEase;
  constexpr float kOvershoot = 1.70158f;  // Peaks a tenth beyond the target.
  switch (ease) {
    case kSmooth: return t * t * (3 - 2 * t);
    case kLinear: return t;
    case kStep: return 0;
    case kIn: return t * t;
    case kOut: return t * (2 - t);
    case kBack: return 1 + (t - 1) * (t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
  }
  return t;
}

float Sample(const std::vector<Figure::Key>& keys, float seconds, float rest) {
  if (keys.empty()) return rest;
  // Finds the first key later than the moment, so of two keys at one time the second counts. The
  // division below cannot be by zero, as next is later than seconds and last is not.
  const auto next = std::ranges::upper_bound(keys, seconds, {}, &Figure::Key::at);
  if (next == keys.begin()) return next->value;
  const Figure::Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  return Lerp(last.value, next->value, Eased(last.ease, (seconds - last.at) / (next->at - last.at)));
}

float TimeWithin(const Figure::Clip& clip, float seconds) {
  // With length 2, a time of 5 becomes 1, exactly 2 becomes 0, and -0.5 becomes 1.5.
  if (clip.loop && clip.length > 0) return seconds - clip.length * std::floor(seconds / clip.length);
  return std::clamp(seconds, 0.f, clip.length);
}

BonePose LocalPose(const Figure::Bone& bone, const Figure::Track& track, float seconds) {
  const Vec2 offset{Sample(track.x, seconds, 0), Sample(track.y, seconds, 0)};
  const Vec2 scale{Sample(track.sx, seconds, 1), Sample(track.sy, seconds, 1)};
  // The pivot is brought to the origin first, so that scale and rotation act about it, and is then
  // put back with the offset added.
  const Affine moved = Affine::From(bone.pivot + offset, Sample(track.rotate, seconds, 0), scale);
  return {moved * Affine{.origin = -bone.pivot},
          std::clamp(Sample(track.alpha, seconds, bone.alpha), 0.f, 1.f)};
}

}  // namespace

const Figure::Clip* Figure::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

void Figure::Pose(const Clip* clip, float seconds, std::vector<BonePose>& out) const {
  out.clear();
  for (const Bone& bone : bones) out.push_back({.alpha = bone.alpha});
  if (clip) {
    const float time = TimeWithin(*clip, seconds);
    for (const Track& track : clip->tracks) out[track.bone] = LocalPose(bones[track.bone], track, time);
  }
  for (size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].parent < 0) continue;
    const BonePose& parent = out[bones[i].parent];
    out[i] = {parent.transform * out[i].transform, parent.alpha * out[i].alpha};
  }
}

}  // namespace engine
