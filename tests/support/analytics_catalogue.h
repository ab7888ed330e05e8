#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/file.h"

namespace test {

// Every event that the analytics services hear of, with the sets of property keys that it may carry. The
// names and keys are read by the services as they stand, misspellings included.
inline const std::map<std::string, std::vector<std::set<std::string>>>& AnalyticsCatalogue() {
  static const std::map<std::string, std::vector<std::set<std::string>>> catalogue = {
      {"login", {{"step"}, {"step", "enterTime", "event", "userInfo"}}},
      {"click_page", {{"page"}}},
      {"click", {{"item"}}},
      {"vip_help", {{"item", "kind"}}},
      {"guide", {{"guide_step"}}},
      {"use_tip", {{"isAd", "tipLeft"}}},
      {"replay", {{"step"}, {"step", "mod"}}},
      {"pass_round", {{"lvl", "duration", "score", "combo", "specialCount", "mod", "useTipCnt"}}},
      {"autolevel_success", {{}}},
      {"autolevel_fail", {{"lvl", "sum", "hard", "easy", "middle", "diff"}}},
      {"user_question", {{"step"}}},
      {"unlock_lvl", {{"lvl", "mod"}}},
      {"box", {{"kind", "step"}}},
      {"vedio_ad", {{"kind", "step"}}},
      {"full_video", {{"kind", "step"}}},
      {"full_reward_take", {{"action"}}},
      {"hot_update", {{"step"}}},
      {"notice_update", {{"step"}}},
      {"boxpanel", {{"action"}}},
      {"show_festival_double_reward", {{}}},
      {"purchase",
       {{"goodsId", "step", "isFromAppStore"}, {"goodsId", "step", "errorCode"}, {"goodsId", "step"}}},
      {"jumpFromAppStore", {{"goodsId"}}},
      {"restore_purchase", {{"step"}, {"step", "errorCode"}}},
      {"marry", {{"wifeId", "marryCnt"}}},
      {"dress_unlock", {{"id"}}},
      {"dress_use", {{"id"}}},
      {"challenge",
       {{"step", "chall_time"}, {"step", "chall_time", "duration"}, {"step", "chall_time", "flower"}}},
      {"special_level_start", {{"mod", "isFirst", "lvl"}}},
      {"year_end", {{"mod", "success"}}},
      {"year_giveup", {{}}},
      {"year_replay", {{}}},
      {"judge", {{"step"}, {"step", "duration"}}},
      {"show_money", {{"kind"}}},
      {"get_money", {{"kind", "amount", "openType"}}},
      {"get_pay", {{"amount"}}},
      {"surprise_free", {{"time"}}},
      {"surprise_result", {{"kind", "ext", "isfree"}}},
      {"long_start", {{"start_time"}}},
      {"long_end", {{"success", "duration"}, {"progress", "word"}}},
      {"poem_start", {{"success"}}},
      {"poem_end", {{"success", "pass"}}},
  };
  return catalogue;
}

// The values of "page" in "click_page".
inline const std::set<std::string>& ClickedPages() {
  static const std::set<std::string> pages = {
      "add_energy", "add_gold",     "onlineReward", "story", "festival",       "gameplay",  "year", "rank",
      "level",      "surprise",     "dress",        "shop",  "long",           "challenge", "poem", "judge",
      "year_click", "online_money", "fortune_god",  "pay",   "festival_click", "money"};
  return pages;
}

// The user properties that the game sets on the user service: at login, after a pass and after a chip.
inline const std::set<std::string>& UserProperties() {
  static const std::set<std::string> keys = {"uid",      "name",          "authed",        "lvl",
                                             "platform", "isNew",         "brivexChannel", "createTime",
                                             "createAt", "collect_idiom", "collect_chip"};
  return keys;
}

// Fails the test for each event that the channel service heard, in the data folder, that is not in the
// catalogue or carries other keys. That service hears each event with its own properties only.
inline void ExpectCatalogued(const std::filesystem::path& dataFolder) {
  std::istringstream lines(engine::ReadFile(dataFolder / "analytics_counts.jsonl").value_or(""));
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json entry = nlohmann::json::parse(line);
    if (entry.value("type", "") != "event") continue;
    const std::string event = entry.at("event");
    const auto known = AnalyticsCatalogue().find(event);
    if (known == AnalyticsCatalogue().end()) {
      ADD_FAILURE() << "an event outside the catalogue: " << event;
      continue;
    }
    std::set<std::string> keys;
    for (const auto& [key, value] : entry.at("properties").items()) keys.insert(key);
    EXPECT_THAT(known->second, testing::Contains(keys)) << event << " with " << entry.at("properties").dump();
    if (event == "click_page")
      EXPECT_TRUE(ClickedPages().contains(entry["properties"].value("page", ""))) << line;
  }
}

}  // namespace test
