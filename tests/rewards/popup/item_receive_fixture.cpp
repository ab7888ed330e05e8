/*
 * Prepares the player, the ads and the listeners for the popup tests, and reads the popup back as
 * short strings that are easy to compare. The constructor records ad state changes and answered
 * requests as they happen. The reading helpers look up whichever popup is open at the moment of
 * the call, so they still give an answer after it has closed or another has taken its place.
 */
#include "rewards/popup/item_receive_fixture.h"

#include "app/ads_wiring.h"
#include "data/channel_data.h"
#include "data/init_mark.h"
#include "framework/events/game_global.h"
#include "net/http_client.h"
#include "platform_bridge/ads/ad_platform_manager.h"
#include "platform_bridge/ads/video_manager.h"
#include "ui_toolkit/text/text_ex.h"

namespace test {

using namespace game;

ItemReceiveTest::ItemReceiveTest() {
  ChannelData::Init();
  InitMark::Instance().isNativeApp = true;
  network = WireAds();
  VideoManager::Init();
  // The listeners are added after this wait, so requests answered during start-up do not appear in
  // answered.
  driver.Wait(2);
  player().uid = 42;
  Events().OnFlowAdState.Add(&root(), [this](bool shows) { adStates.push_back(shows); });
  HttpClient::Instance().OnResult.Add(&root(), [this](HttpContext& done) { answered.push_back(done.path); });
}

ItemReceiveTest::~ItemReceiveTest() { AdPlatformManager::Install(nullptr); }

ItemReceiveData ItemReceiveTest::Entry(ItemType type, int count, bool showDouble, std::string extra) {
  ItemReceiveData entry{.node = ItemNode::ParseOneItem(type, count), .showDouble = showDouble};
  entry.node.extra = std::move(extra);
  return entry;
}

std::string ItemReceiveTest::Showing() {
  driver.Wait(1);
  const ItemReceiveLayer* open = popup();
  if (!open) return "none";
  const ItemReceiveData* entry = open->currentReward();
  // A tip entry of 5 reads "2 5". An open window with no current entry reads "between", which
  // keeps it apart from a closed one.
  return entry ? fmt::format("{} {}", static_cast<int>(entry->node.type), entry->node.count) : "between";
}

bool ItemReceiveTest::Shown(const std::string& part) {
  const Node* found = popup() ? popup()->node().FindDescendant(part) : nullptr;
  return found && found->activeInHierarchy();
}

std::string ItemReceiveTest::Text(const std::string& part) {
  // A name with a slash is followed as a path. Both buttons have a child called Text, so the bare
  // name could not tell them apart.
  Node* found = !popup()                              ? nullptr
                : part.find('/') != std::string::npos ? popup()->node().Find(part)
                                                      : popup()->node().FindDescendant(part);
  return found ? found->Require<TextEx>().text() : "(missing)";
}

bool ItemReceiveTest::WatchCard() {
  // The card must first be seen: waiting only for its absence would succeed at once, before the
  // video had started.
  return driver.WaitFor([this] { return CardUp(); }, 5) && driver.WaitFor([this] { return !CardUp(); }, 30);
}

std::vector<std::string> ItemReceiveTest::Reports() const {
  std::vector<std::string> reports;
  for (const auto& fields : server.Sent(kBonus))
    reports.push_back(fields.value("type", "") + "=" + fields.value("num", "") + " " +
                      fields.value("isVideo", ""));
  return reports;
}

}  // namespace test
