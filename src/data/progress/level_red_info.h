#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/json/json_codecs.h"

namespace game {

// One cash bag, as the server hands it out and as it waits in the store until it is opened.
struct RedBagInfo {
  std::string earnID;
  std::string earnType;  // "level", ...
  int openType = 0;
  std::shared_ptr<Json> custom;  // Whatever the giver attached; none when nothing.

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, earnID, earnType, openType, custom); }
};

// The server's answer to the start of a level, kept until the next start replaces it.
struct RedUnlockInfo {
  static constexpr char kStoreKey[] = "levelRedInfo";

  int lvl = 0;
  // Goes back unchanged with the level's pass; the client has no other use for it.
  std::optional<std::string> secret;
  std::optional<RedBagInfo> cashBag;  // The bag hidden in the level.

  void DescribeJson(JsonFields& json) { JSON_FIELDS(json, lvl, secret, cashBag); }
};

}  // namespace game
