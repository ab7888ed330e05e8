/*
 * Pins down the answers InitMark derives from the current channel's record, the stored content
 * version and the player's binding. The tests write straight into the shared ChannelRecords list,
 * the mark's flags, the prefs and the player, then ask the mark again, so an answer has to follow
 * the present state and not an earlier one. Record() gives a test a list with one matching record,
 * and clearing the list afterwards gives the case of a channel without a record. The last test
 * checks the item tables by themselves.
 */
#include "data/init_mark.h"

#include "data/channel_data.h"
#include "data/data_test.h"
#include "data/item_const.h"

namespace game {
namespace {

class InitMarkTest : public test::DataTest {
 protected:
  static InitMark& mark() { return InitMark::Instance(); }

  // Puts a record of its own under the current channel.
  static ChannelData& Record() {
    // The whole list is replaced, so a second call drops whatever the first record was given. The
    // returned reference points into that list and dies with the next call or a clear, which is
    // why the tests set one field per call and don't keep it.
    ChannelRecords::Instance().config.channels = {ChannelData{.channel = mark().channel}};
    return ChannelRecords::Instance().config.channels.front();
  }
};

// Lookup is exact: "pubtest" has a record, while the same name in capitals and an empty name find
// none.
TEST_F(InitMarkTest, TheShippedRecordsCoverTheDefaultChannel) {
  ChannelData::Init();
  EXPECT_TRUE(Logged(fmt::format("ChannelData init:{}", ChannelRecords::Instance().config.channels.size())));
  const ChannelData* record = mark().channelConfig();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->channel, "pubtest");
  EXPECT_EQ(record->gameid, "vantorix2-app");
  EXPECT_EQ(record->adType, -1);
  EXPECT_TRUE(mark().wechatisOK());
  EXPECT_FALSE(ChannelData::GetChannel("PUBTEST"));
  EXPECT_FALSE(ChannelData::GetChannel(""));
  EXPECT_TRUE(ChannelData::APK_URL().ends_with("/publish/"));
}

TEST_F(InitMarkTest, OnlyAndroidTakesTheGameIdFromTheRecord) {
  const struct {
    bool android;
    bool debug;
    bool hasRecord;
    const char* gameId;
  } cases[] = {
      {false, false, true, "vantorix2-app"},
      {false, true, true, "vantorix2-app-test"},
      {true, false, true, "channel-game"},
      {true, true, true, "channel-game"},
      {true, false, false, ""},
      {false, false, false, "vantorix2-app"},
  };
  for (const auto& [android, debug, hasRecord, gameId] : cases) {
    Record().gameid = "channel-game";
    // Clearing must follow Record(), which would otherwise put a record back.
    if (!hasRecord) ChannelRecords::Instance().config.channels.clear();
    mark().isAndroid = android;
    mark().isDebug = debug;
    EXPECT_EQ(mark().gameId(), gameId) << android << debug << hasRecord;
  }
  // An empty id in the record is handed on as it is; Android doesn't fall back to the built-in id.
  Record().gameid = "";
  mark().isAndroid = true;
  EXPECT_EQ(mark().gameId(), "");
}

// Dots are dropped and the rest is compared as one integer, so length counts: "2.1.10" gives 2110
// and beats 210, but "2.2" gives 22 and loses to it. "210" only ties, and a tie keeps "2.1.0".
// Text that yields no usable number, such as "2.x" or twenty nines, also falls back to "2.1.0".
TEST_F(InitMarkTest, TheContentVersionIsTheNewerByItsDigitsWithoutDots) {
  const struct {
    const char* stored;
    const char* answer;
  } cases[] = {
      {"", "2.1.0"},      {"2.1.0", "2.1.0"}, {"2.1.1", "2.1.1"}, {"2.1.10", "2.1.10"},
      {"2.0.9", "2.1.0"}, {"2.2", "2.1.0"},   {"210", "2.1.0"},   {"2.2.0.1", "2.2.0.1"},
      {"2.x", "2.1.0"},   {"-300", "2.1.0"},  {"..", "2.1.0"},    {"99999999999999999999", "2.1.0"},
  };
  for (const auto& [stored, answer] : cases) {
    PrefsManager::SetString("assetVersion", stored);
    EXPECT_EQ(mark().assetVersion(), answer) << stored;
  }
  EXPECT_EQ(InitMark::VersionNumber("2.1.10"), 2110);
  EXPECT_EQ(InitMark::VersionNumber("2.2.0"), 220);
}

// Two conditions meet here: the record's plugin list must name "wechat" and the player must not be
// bound. A missing list counts as one without it.
TEST_F(InitMarkTest, WeChatIsOfferedOnlyToAPlayerNotYetBoundOnAChannelThatHasIt) {
  const struct {
    std::optional<std::vector<std::string>> plugin;
    bool bound;
    bool ok;
    bool available;
  } cases[] = {
      {std::vector<std::string>{"wechat"}, false, true, true},
      {std::vector<std::string>{"share", "wechat"}, true, true, false},
      {std::vector<std::string>{"share"}, false, false, false},
      {std::nullopt, false, false, false},
  };
  for (const auto& [plugin, bound, ok, available] : cases) {
    Record().plugin = plugin;
    player().isAuth = bound;
    EXPECT_EQ(mark().wechatIsAuth(), bound);
    EXPECT_EQ(mark().wechatisOK(), ok);
    EXPECT_EQ(mark().wechatAvailable(), available);
  }
  // With no record even an unbound player gets no offer.
  ChannelRecords::Instance().config.channels.clear();
  player().isAuth = false;
  EXPECT_FALSE(mark().wechatAvailable());
}

TEST_F(InitMarkTest, OnlyAdTypeMinusOneShowsTheInAppAds) {
  for (const auto& [adType, inApp] : {std::pair{-1, true}, {0, false}, {1, false}}) {
    Record().adType = adType;
    EXPECT_EQ(mark().isAdPlatformAds(), inApp) << adType;
  }
  ChannelRecords::Instance().config.channels.clear();
  EXPECT_FALSE(mark().isAdPlatformAds());
}

TEST_F(InitMarkTest, TheFortuneGodIsNoItemOfTheTables) {
  for (const auto* table : {&ItemConst::ItemName(), &ItemConst::imgIconUrl(), &ItemConst::ItemKey()}) {
    EXPECT_EQ(table->size(), 7u);
    EXPECT_FALSE(table->contains(ItemType::FortuneGod));
  }
  EXPECT_EQ(ItemConst::ItemName().at(ItemType::Diamond), "元宝");
  EXPECT_EQ(ItemConst::imgIconUrl().at(ItemType::Tip), "icon_bulb_N");
  EXPECT_EQ(ItemConst::ItemKey().at(ItemType::IdiomWordRandom), "word");
}

}  // namespace
}  // namespace game
