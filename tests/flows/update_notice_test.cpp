/*
 * Checks that the update notice offers no close button, stays up after each tap on its confirm
 * button and sends the player to the store each time. The store visits are counted in the
 * companion double's list of calls, while the analytics steps are read back from the event file in
 * the data folder.
 */
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/io/file.h"
#include "flows/start_up_fixture.h"
#include "framework/dialogs/update_notice_panel.h"
#include "framework/json/json_fields.h"

namespace game::test {
namespace {

class UpdateNotice : public StartUpTest {
 protected:
  int StoreVisits() const {
    return static_cast<int>(std::ranges::count_if(
        *companion.calls, [](const std::string& call) { return call == "toMarket" || call == "GetApk"; }));
  }
  // The steps of the analytics event, in order.
  std::vector<std::string> Tracked() const {
    std::vector<std::string> steps;
    // A file that is not there reads as empty text and gives no steps. Each line is parsed as a
    // JSON object of its own.
    std::istringstream lines(engine::ReadFile(dataFolder / "analytics_events.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);) {
      const Json entry = Json::parse(line);
      if (entry.value("event", "") == "notice_update") steps.push_back(entry["properties"].value("step", ""));
    }
    return steps;
  }

  CompanionDouble companion;
};

TEST_F(UpdateNotice, CannotBeDismissedAndSendsThePlayerToTheStoreAsOftenAsAsked) {
  Start({}, companion.Behind(), 0, /*withScreens=*/false);
  driver.Wait(1);
  UpdateNoticePanel::Show();
  driver.Wait(0.7);
  Snap("update_notice");
  EXPECT_TRUE(driver.Sees("游戏需要更新以保证正常体验"));
  EXPECT_FALSE(Find("closeBtn").activeInHierarchy());
  EXPECT_EQ(Find("confirmBtn").anchoredPosition.x, 0);

  for (int tap = 1; tap <= 2; ++tap) {
    driver.Tap("confirmBtn");
    driver.Wait(1);
    EXPECT_EQ(StoreVisits(), tap);
    EXPECT_TRUE(driver.Sees("游戏需要更新以保证正常体验")) << "the notice stays";
  }
  // The steps are read from a file, so the last click gets time to reach it.
  driver.Wait(2);
  EXPECT_THAT(Tracked(), testing::ElementsAre("show", "click", "click"));
}

}  // namespace
}  // namespace game::test
