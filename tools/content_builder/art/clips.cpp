/*
 * Reads the tracks and events of a clip element into JSON. Bone names become indices, key strings
 * become arrays of seconds, value and optional ease, and signs are turned where the file's axes
 * differ. Errors are reported at the element's location, and the code after a Fail relies on it
 * not returning.
 */
#include "content_builder/art/clips.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>

#include "content_builder/core/text.h"
#include "engine/animation/figure.h"

namespace content {
namespace {

using Json = nlohmann::json;

// Maps an attribute to the JSON field it fills, with the sign to apply: rotate="0:90" is stored as
// a key of 0 and -90.
struct Channel {
  const char* written;
  const char* stored;
  int sign;
};

// `scale` comes before `sx` and `sy`, which overrule it.
constexpr Channel kChannels[] = {{"x", "x", 1},      {"y", "y", -1},       {"rotate", "rotate", -1},
                                 {"scale", "sx", 1}, {"scale", "sy", 1},   {"sx", "sx", 1},
                                 {"sy", "sy", 1},    {"alpha", "alpha", 1}};

Json ReadKey(std::string_view text, int sign, const Location& where) {
  const auto fields = Split(text, ":");
  // Counting colons catches a surplus one even if Split drops empty fields: "1:2:" has two colons,
  // which is not fewer than its two fields.
  const bool shaped =
      (fields.size() == 2 || fields.size() == 3) && std::ranges::count(text, ':') < std::ssize(fields);
  const auto seconds = shaped ? ToNumber(fields[0]) : std::nullopt;
  const auto value = shaped ? ToNumber(fields[1]) : std::nullopt;
  if (!seconds || !value) where.Fail("malformed key '{}'; write seconds:value or seconds:value:ease", text);
  Json key = {*seconds, *value * sign};
  if (fields.size() == 2) return key;
  if (!engine::Figure::EaseNamed(fields[2])) where.Fail("unknown ease in key '{}'", text);
  key.push_back(fields[2]);
  return key;
}

Json ReadKeys(std::string_view text, int sign, const Location& where) {
  Json keys = Json::array();
  for (const std::string_view word : Split(text)) {
    Json key = ReadKey(word, sign, where);
    // Equal times pass, so a value can jump at one moment.
    if (!keys.empty() && key[0] < keys.back()[0])
      where.Fail("key '{}' is earlier than the one before it", word);
    keys.push_back(std::move(key));
  }
  return keys;
}

void ReadTrack(const Element& track, const std::vector<std::string>& boneNames,
               std::map<size_t, Json>& tracks) {
  track.AllowOnly({"bone", "x", "y", "rotate", "scale", "sx", "sy", "alpha"});
  // The index equals the list's size when the name is not found.
  const size_t bone = std::ranges::find(boneNames, track.Get("bone")) - boneNames.begin();
  if (bone == boneNames.size()) track.where.Fail("unknown bone '{}'", track.Get("bone"));
  // Tracks of the same bone share one entry, where a later one replaces the channels it repeats.
  tracks[bone]["bone"] = bone;
  for (const auto& [written, stored, sign] : kChannels) {
    // The order of the table decides: scale="0:2" sx="0:3" first stores 2 for both axes, then 3
    // for sx.
    if (const std::string* keys = track.Find(written))
      tracks[bone][stored] = ReadKeys(*keys, sign, track.where);
  }
}

Json ReadEvent(const Element& event, double clipLength) {
  event.AllowOnly({"at", "name"});
  const double at = event.Number("at");
  // Both ends count as inside, so an event may fire at 0 or exactly at the clip's length.
  if (at < 0 || at > clipLength) event.where.Fail("the event lies outside its clip");
  return {{"at", at}, {"name", event.Get("name")}};
}

}  // namespace

Json ReadClip(const Element& clip, const std::vector<std::string>& boneNames) {
  clip.AllowOnly({"name", "length", "loop"});
  const double length = clip.Number("length");
  if (length <= 0) clip.where.Fail("a clip's length must be above 0");
  Json json = {{"name", clip.Get("name")}, {"length", length}, {"loop", clip.Flag("loop")}};
  std::map<size_t, Json> tracks;
  for (const Element& child : clip.children) {
    if (child.tag == "track") {
      ReadTrack(child, boneNames, tracks);
    } else if (child.tag == "event") {
      json["events"].push_back(ReadEvent(child, length));
    } else {
      child.where.Fail("a clip holds tracks and events, not <{}>", child.tag);
    }
  }
  // The map hands the tracks over in order of bone index, whatever their order in the source.
  // Without tracks or events the respective field is absent.
  for (auto& [bone, track] : tracks) json["tracks"].push_back(std::move(track));
  return json;
}

}  // namespace content
