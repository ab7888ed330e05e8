#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/file.h"
#include "home/home_fixture.h"

namespace game::test {
namespace {

using Keys = std::set<std::string>;

// Every event that the analytics services hear of, with the sets of property keys that it may carry. The
// names and keys are read by the services as they stand, misspellings included.
const std::map<std::string, std::vector<Keys>>& Catalogue() {
  static const std::map<std::string, std::vector<Keys>> catalogue = {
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

const std::set<std::string>& Pages() {
  static const std::set<std::string> pages = {
      "add_energy", "add_gold",     "onlineReward", "story", "festival",       "gameplay",  "year", "rank",
      "level",      "surprise",     "dress",        "shop",  "long",           "challenge", "poem", "judge",
      "year_click", "online_money", "fortune_god",  "pay",   "festival_click", "money"};
  return pages;
}

// The real game at level 60 and its own server. Whatever it reports on the way must be in the catalogue.
class AnalyticsFlow : public HomeTest {
 protected:
  ~AnalyticsFlow() override {
    // The channel service hears each event with its own properties only.
    std::istringstream lines(engine::ReadFile(dataFolder.path() / "analytics_counts.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      const nlohmann::json entry = nlohmann::json::parse(line);
      if (entry.value("type", "") != "event") continue;
      const std::string event = entry.at("event");
      const auto known = Catalogue().find(event);
      if (known == Catalogue().end()) {
        ADD_FAILURE() << "an event outside the catalogue: " << event;
        continue;
      }
      Keys keys;
      for (const auto& [key, value] : entry.at("properties").items()) keys.insert(key);
      EXPECT_THAT(known->second, testing::Contains(keys))
          << event << " with " << entry.at("properties").dump();
      if (event == "click_page") EXPECT_TRUE(Pages().contains(entry["properties"].value("page", ""))) << line;
    }
  }

  std::string LastPage() const {
    const auto pages = Tracked("click_page");
    return pages.empty() ? "" : pages.back().value("page", "");
  }
  size_t Count(const std::string& event) const { return Tracked(event).size(); }
  static bool Up(const std::string& window) {
    return Scene::Instance().root().FindDescendant(window) != nullptr;
  }
};

// Each button of the home screen reports the page that it opens as it is pressed.
TEST_F(AnalyticsFlow, EachHomeButtonReportsItsPage) {
  player().onlinePackCount = 1;
  Refresh();
  const struct {
    std::string tap, page, window, close;
  } cases[] = {
      {"玩法", "gameplay", "MenuPanel", "btnClose"},
      {"典故", "story", "IdiomCollLayer", "closeBtn"},
      {"排行", "rank", "RankPanel", "closeBtn"},
      {"商店", "shop", "ShopPanel", "btnClose"},
      {"btnVIP", "add_energy", "VIPPurchasePanel", "btnClose"},
      {"onlinePackBtn", "onlineReward", "goldOnlinePanel", "btnClose"},
      {"onlinePack2Btn", "add_gold", "goldOnlinePanel", "btnClose"},
  };
  for (const auto& entry : cases) {
    const size_t before = Count("click_page");
    driver.Tap(entry.tap);
    EXPECT_TRUE(driver.WaitFor(
        [&] { return Up(entry.window) && Shows(entry.window) && Input::Instance().enabled; }, 3))
        << entry.window;
    EXPECT_EQ(Count("click_page"), before + 1) << entry.tap;
    EXPECT_EQ(LastPage(), entry.page) << entry.tap;
    driver.Tap(entry.close);
    ASSERT_TRUE(driver.WaitFor(
        [&] { return (!Up(entry.window) || !Shows(entry.window)) && Input::Instance().enabled; }, 3))
        << entry.window << " closes";
  }

  const size_t before = Count("click_page");
  Refresh();
  EXPECT_EQ(Count("click_page"), before + 1) << "a refresh counts the lottery's button";
  EXPECT_EQ(LastPage(), "surprise");
}

// A level's start spends the energy and says so; a restart reports the press and the confirmation.
TEST_F(AnalyticsFlow, ALevelsStartAndRestartAreReported) {
  const int level = player().level;
  driver.Tap("开 始");
  WaitForLevel();
  EXPECT_EQ(Tracked("click_page").back().value("page", ""), "level");
  const auto unlocks = Tracked("unlock_lvl");
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0]["lvl"], level);
  EXPECT_EQ(unlocks[0]["mod"], static_cast<int>(player().GetCurSpecialLevelMod()));

  driver.Wait(2);  // the board settles first
  driver.Tap("btnRestart");
  ASSERT_TRUE(driver.WaitFor([] { return Up("RestartBox") && Input::Instance().enabled; }, 3));
  ASSERT_EQ(Count("replay"), 1u) << "the press";
  driver.Tap("btnOk");
  const auto replays = Tracked("replay");
  ASSERT_EQ(replays.size(), 2u);
  EXPECT_EQ(replays[0]["step"], "click");
  EXPECT_EQ(replays[1]["step"], "confirm");
  EXPECT_EQ(replays[1]["mod"], unlocks[0]["mod"]);
}

// The customer-service and community buttons of the settings, the shop and the membership panel.
TEST_F(AnalyticsFlow, TheHelpButtonsReportWhichOneWasPressed) {
  driver.Tap("设置");
  ASSERT_TRUE(driver.WaitFor([] { return Up("optionLayer") && Input::Instance().enabled; }, 3));
  for (const char* button : {"联系客服", "玩家社区"}) {
    driver.Tap(button);
    ASSERT_TRUE(driver.WaitFor([] { return Up("CommonTip2"); }, 3)) << "the group's number, for " << button;
    root().FindDescendant("CommonTip2")->Destroy();
    driver.Wait(0.5);
  }
  const auto clicks = Tracked("click");
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_EQ(clicks[0]["item"], "cs_help_btn");
  EXPECT_EQ(clicks[1]["item"], "community");
  driver.Tap("btnBack");
  ASSERT_TRUE(driver.WaitFor([] { return !Up("optionLayer") && Input::Instance().enabled; }, 3));

  for (const auto& [tap, window, kind] :
       {std::tuple{"商店", "ShopPanel", "shop"}, {"btnVIP", "VIPPurchasePanel", "vip"}}) {
    driver.Tap(tap);
    ASSERT_TRUE(driver.WaitFor([&] { return Up(window) && Input::Instance().enabled; }, 3)) << window;
    driver.Tap("btnService");
    ASSERT_TRUE(driver.WaitFor([] { return Up("CommonTip2"); }, 3)) << "the group's number, for " << window;
    root().FindDescendant("CommonTip2")->Destroy();
    driver.Wait(0.5);
    ASSERT_FALSE(Tracked("vip_help").empty()) << window;
    EXPECT_EQ(Tracked("vip_help").back()["item"], "vip_help") << window;
    EXPECT_EQ(Tracked("vip_help").back()["kind"], kind) << window;
    driver.Tap("btnClose");
    ASSERT_TRUE(driver.WaitFor([&] { return !Up(window) && Input::Instance().enabled; }, 3)) << window;
  }
  EXPECT_EQ(Count("vip_help"), 2u);
}

}  // namespace
}  // namespace game::test
