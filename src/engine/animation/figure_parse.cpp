/*
 * Builds a figure from JSON text and refuses one that would break the code playing it. Bones are
 * read first, because their number bounds the tracks of the clips, and the default clip is looked
 * up once the clips are in. A missing or mistyped field throws from the JSON library, and Parse()
 * turns that into the same std::runtime_error as a failed check.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/animation/figure.h"

namespace engine {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(std::string_view problem) {
  throw std::runtime_error(fmt::format("bad figure: {}", problem));
}

void Require(bool holds, std::string_view problem) {
  if (!holds) Fail(problem);
}

// A rect is one array of four numbers, read as two points from 0 and from 2. at() throws if the
// array is too short.
Vec2 ReadPoint(const Json& numbers, size_t first = 0) { return {numbers.at(first), numbers.at(first + 1)}; }

Figure::Bone ReadBone(const Json& json, int index) {
  Figure::Bone bone{.name = json.at("name"),
                    .parent = json.value("parent", -1),
                    .pivot = ReadPoint(json.at("pivot")),
                    .z = json.value("z", 0),
                    .alpha = json.value("alpha", 1.f),
                    .additive = json.value("additive", false),
                    .sprite = json.value("sprite", "")};
  // Bone 2 may name 0, 1 or -1 as its parent. This rules out cycles and lets Figure::Pose() finish
  // in one pass.
  Require(bone.parent >= -1 && bone.parent < index, "a bone must come after its parent");
  if (!bone.sprite.empty()) bone.rect = {ReadPoint(json.at("rect")), ReadPoint(json.at("rect"), 2)};
  return bone;
}

std::vector<Figure::Key> ReadKeys(const Json& track, const char* channel) {
  std::vector<Figure::Key> keys;
  for (const Json& key : track.value(channel, Json::array())) {
    // The third entry is optional: [0.5, 10] leads smoothly to the next key, while [0.5, 10,
    // "step"] holds 10 until then.
    const auto ease =
        key.size() > 2 ? Figure::EaseNamed(key.at(2).get<std::string>()) : Figure::KeyEase::kSmooth;
    if (!ease) Fail("unknown ease");
    keys.push_back({key.at(0), key.at(1), *ease});
  }
  // Sample() searches by halves and needs this order. Equal times pass, which allows a sudden jump
  // in value.
  Require(std::ranges::is_sorted(keys, {}, &Figure::Key::at), "keys out of order");
  return keys;
}

Figure::Track ReadTrack(const Json& json, int boneCount) {
  const int bone = json.at("bone");
  // Figure::Pose() uses this number as an index without checking it again.
  Require(bone >= 0 && bone < boneCount, "a track for a missing bone");
  return {.bone = bone,
          .x = ReadKeys(json, "x"),
          .y = ReadKeys(json, "y"),
          .rotate = ReadKeys(json, "rotate"),
          .sx = ReadKeys(json, "sx"),
          .sy = ReadKeys(json, "sy"),
          .alpha = ReadKeys(json, "alpha")};
}

Figure::Clip ReadClip(const Json& json, int boneCount) {
  Figure::Clip clip{.name = json.at("name"), .length = json.at("length"), .loop = json.value("loop", false)};
  // A length of 0 is allowed: TimeWithin() then clamps to 0 instead of dividing by it.
  Require(std::isfinite(clip.length) && clip.length >= 0, "a clip's length is out of range");
  for (const Json& track : json.value("tracks", Json::array()))
    clip.tracks.push_back(ReadTrack(track, boneCount));
  for (const Json& event : json.value("events", Json::array())) {
    const float at = event.at("at");
    // The text may list events in any order. Each goes in behind those of the same or an earlier
    // time, so events at one moment keep their written order, and Animator can walk the list from
    // front to back.
    clip.events.insert(std::ranges::upper_bound(clip.events, at, {}, &Figure::Event::at),
                       {at, event.at("name")});
  }
  return clip;
}

std::vector<int> BackToFront(const std::vector<Figure::Bone>& bones) {
  std::vector<int> order(bones.size());
  std::iota(order.begin(), order.end(), 0);
  // The index settles equal z, so a later bone is drawn over an earlier one: z values of 1, 0, 0
  // give the order 1, 2, 0.
  std::ranges::sort(order, {}, [&](int bone) { return std::pair(bones[bone].z, bone); });
  return order;
}

Figure ReadFigure(const Json& json) {
  Figure figure{.defaultClip = json.value("default", "")};
  int boneCount = 0;
  for (const Json& bone : json.at("bones")) figure.bones.push_back(ReadBone(bone, boneCount++));
  for (const Json& clip : json.value("clips", Json::array()))
    figure.clips.push_back(ReadClip(clip, boneCount));
  Require(figure.defaultClip.empty() || figure.FindClip(figure.defaultClip), "the default clip is missing");
  figure.drawOrder = BackToFront(figure.bones);
  return figure;
}

}  // namespace

Figure Figure::Parse(std::string_view json) {
  try {
    return ReadFigure(Json::parse(json));
  } catch (const Json::exception& error) {
    // Errors from Fail() are not JSON exceptions, so they pass by this handler and do not get the
    // prefix twice.
    throw std::runtime_error(fmt::format("bad figure: {}", error.what()));
  }
}

std::optional<Figure::KeyEase> Figure::EaseNamed(std::string_view name) {
  using enum KeyEase;
  constexpr std::pair<std::string_view, KeyEase> kEases[] = {
      {"smooth", kSmooth}, {"linear", kLinear}, {"step", kStep}, {"in", kIn}, {"out", kOut}, {"back", kBack}};
  for (const auto& [known, ease] : kEases) {
    if (known == name) return ease;
  }
  return std::nullopt;
}

}  // namespace engine
