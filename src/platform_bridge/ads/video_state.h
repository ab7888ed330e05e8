#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

#include "framework/json/json_fields.h"

namespace game {

// What VideoManager keeps for the run.
struct VideoState {
  static VideoState& Instance();

  std::optional<std::string> playVideoResult;
  bool isInited = false;
  // The start-up may ask again and again while it waits for the server; the ads start once.
  bool started = false;
  // The server's, from the last counted video; only in memory.
  std::string seed;
  std::string appKey;
};

// An analytics event of the ads.
void TrackAd(const std::string& event, const Json& properties);

}  // namespace game
