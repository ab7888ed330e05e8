/*
 * Opens the festival's draw panel against scripted replies, taps through draws, and checks the
 * helpers that turn a prize row into a picture path and into reward entries. The fixture fills the
 * festival's configuration, while the replies supply the coins, the cost and the ids of the prizes
 * on show. A reply therefore has to be scripted before the panel is shown or its draw button is
 * tapped. The helper tests open no panel and pass their rows in directly.
 */
#include "cash_bag/festival/act_random_panel.h"

#include "cash_bag/festival/festival_prizes.h"
#include "data/progress/progress_test.h"
#include "engine/ui/image.h"
#include "framework/time/time_util.h"
#include "ui_toolkit/text/text_ex.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr char kInfo[] = "game/festival/info";
constexpr char kDraw[] = "game/festival/lottery";

// `ext` holds what the type and count cannot say, such as the wife's number "52" or the dress
// "Ground_2"; types that need no such detail leave it empty.
ConfFestivalRewardItem Row(const std::string& lid, ItemType type, int count, const std::string& ext = "") {
  return {.lid = lid, .ltype = static_cast<int>(type), .count = count, .ext = ext, .info = "已领取"};
}

// The festival draw against a scripted server, with a running festival of three prizes.
class ActRandomPanelTest : public test::ProgressTest {
 protected:
  // Each row's `lid` repeats its key in the map, and the replies pick prizes by that key. The
  // second prize has a path where a wife's number belongs, so it must end up without a picture.
  ActRandomPanelTest() {
    ConfFestival& festival = conf().festival;
    festival.timeLeft = 3600;
    festival.level = 0;
    festival.name = "抽 奖";
    festival.lottery = {{"1", Row("1", ItemType::Energy, 5)},
                        {"2", Row("2", ItemType::Wife, 1, "../../Textures/ui/icon_power")},
                        {"3", Row("3", ItemType::Tip, 3)}};
  }

  static bool Up() { return root().FindDescendant("ActivityRandomPanel") != nullptr; }
  static std::string InfoReply() {
    return R"({"errcode":0,"data":{"coin":30,"cost":10,"lotteryList":["1","2","3"],"gainList":[]}})";
  }
};

TEST_F(ActRandomPanelTest, WithoutTheFestivalsStateItIsFetchedFirstAndNothingOpensWithoutIt) {
  ASSERT_FALSE(player().festivalInfo);
  server.Fail(kInfo);
  // The task is kept and not awaited at once: it cannot finish before the retry dialog is
  // answered, and that tap comes from this same test.
  const Task<> shown = ActRandomPanel::Show();
  ASSERT_TRUE(driver.WaitFor([this] { return driver.Sees("放 弃"); }, 5)) << "the retry dialog";
  driver.Tap("放 弃");
  Await(shown);
  EXPECT_FALSE(Up());
  EXPECT_FALSE(ActRandomPanel::isShowing());

  // The same call succeeds once the server answers, which also shows that giving up left nothing
  // behind that blocks a later opening.
  server.Answer(kInfo, InfoReply());
  Await(ActRandomPanel::Show());
  EXPECT_TRUE(Up());
  EXPECT_TRUE(ActRandomPanel::isShowing());
  EXPECT_EQ(player().festivalInfo->coin, 30);
}

// A won prize that no item of the carousel shows, and an `ext` that would lead a picture elsewhere.
TEST_F(ActRandomPanelTest, AResultWithoutItsItemSkipsTheSpinAndThePanelDrawsAgain) {
  server.Answer(kInfo, InfoReply());
  Await(ActRandomPanel::Show());
  driver.Wait(1);
  EXPECT_FALSE(Find("1").FindDescendant("icon")->activeSelf()) << "no picture for a wife we lack";
  // Result "9" is not among the listed prizes 1 to 3, so the carousel has nowhere to stop. The
  // coins still follow the reply: 30 less the cost of 10 leaves 20.
  server.Answer(
      kDraw, R"({"errcode":0,"data":{"cost":10,"coin":20,"exts":[],"lotteryResult":"9","gainList":["9"]}})");
  driver.Tap("goBtn");
  driver.Wait(2);
  EXPECT_EQ(player().festivalInfo->coin, 20);
  EXPECT_EQ(server.Sent(kDraw).size(), 1u);
  // A second request can only go out if the first draw released the button, even though no spin
  // ended to do so.
  driver.Tap("goBtn");
  driver.Wait(2);
  EXPECT_EQ(server.Sent(kDraw).size(), 2u) << "the panel stays usable";
  driver.Tap("btnClose");
  driver.Wait(1);
  EXPECT_FALSE(Up());
  EXPECT_FALSE(ActRandomPanel::isShowing());
}

TEST_F(ActRandomPanelTest, PicturesComeOnlyFromOurOwnTables) {
  // A wife's `ext` must be a known number from end to end: "52" gives wife_52.png, "9999" is well
  // formed but unknown, and "52/../../x" merely begins with a good number. A dress splits at the
  // underscore, so "Ground_2" becomes Ground/small_2.png, and both halves have to fit.
  const struct {
    ConfFestivalRewardItem prize;
    std::optional<std::string> picture;
  } cases[] = {
      {Row("1", ItemType::Wife, 1, "52"), "Assets/Res/Textures/WifeIcon/wife_52.png"},
      {Row("1", ItemType::Wife, 1, "9999"), std::nullopt},
      {Row("1", ItemType::Wife, 1, "../52"), std::nullopt},
      {Row("1", ItemType::Wife, 1, "52/../../x"), std::nullopt},
      {Row("1", ItemType::Wife, 1, ""), std::nullopt},
      {Row("1", ItemType::Dress, 1, "Ground_2"), "Assets/Res/Dress/Ground/small_2.png"},
      {Row("1", ItemType::Dress, 1, "../Ground_2"), std::nullopt},
      {Row("1", ItemType::Dress, 1, "Ground_../../2"), std::nullopt},
      {Row("1", ItemType::Dress, 1, "Ground"), std::nullopt},
      {Row("1", ItemType::Dress, 1, "Ground_999"), std::nullopt},
      {Row("1", ItemType::Energy, 5), "Assets/Res/Textures/ui/icon_power.png"},
      {Row("1", static_cast<ItemType>(99), 5), std::nullopt},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(festival::Picture(each.prize), each.picture) << each.prize.ltype << " " << each.prize.ext;
  }
}

TEST_F(ActRandomPanelTest, ARandomChipPrizeGivesOneEntryPerChipAndADressCarriesItsKind) {
  // Writes an entry as type, colon, count and then `extra` with nothing between them, so
  // "41:1Ground_2" reads as type 41, count 1, extra "Ground_2".
  const auto counts = [](const std::vector<ItemReceiveData>& entries) {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const ItemReceiveData& entry : entries)
      out.push_back(
          fmt::format("{}:{}{}", static_cast<int>(entry.node.type), entry.node.count, entry.node.extra));
    return out;
  };
  // For chips the entry's count carries the chip's id and not an amount: a prize of two with the
  // drawn chips 11 and 12 becomes two entries, 22:11 and 22:12.
  EXPECT_THAT(counts(festival::Rewards(Row("4", ItemType::IdiomWordRandom, 2), {11, 12})),
              ElementsAre("22:11", "22:12"));
  EXPECT_THAT(counts(festival::Rewards(Row("5", ItemType::Dress, 1, "Ground_2"), {})),
              ElementsAre("41:1Ground_2"));
  // A wife's entry likewise carries her number 52 as its count, in place of the row's count of 1.
  // When `ext` is not a number, as in "x52", there is no entry at all.
  EXPECT_THAT(counts(festival::Rewards(Row("6", ItemType::Wife, 1, "52"), {})), ElementsAre("11:52"));
  EXPECT_THAT(counts(festival::Rewards(Row("7", ItemType::Wife, 1, "x52"), {})), ElementsAre());
  EXPECT_THAT(counts(festival::Rewards(Row("8", ItemType::Tip, 3), {})), ElementsAre("2:3"));
}

// The not-enough tip is the server's own text: its box follows it, so a long one is neither shrunk nor cut.
TEST_F(ActRandomPanelTest, ALongNotEnoughTipKeepsItsSizeAndItsBoxFollowsIt) {
  conf().festival.desc = "元宵佳节猜灯谜赏花灯吃汤圆闹元宵，每过一关得灯笼一盏";
  // With 3 coins against a cost of 10 the draw is out of reach, which brings up the tip; the 10 in
  // its text is this cost.
  server.Answer(kInfo,
                R"({"errcode":0,"data":{"coin":3,"cost":10,"lotteryList":["1","2","3"],"gainList":[]}})");
  Await(ActRandomPanel::Show());
  driver.Wait(1);
  auto& tip = Find("tipLabel").Require<TextEx>();
  EXPECT_EQ(tip.text(), conf().festival.desc + "需要10个");
  EXPECT_GT(tip.node().size().x, 500) << "wider than the layout's box";
  EXPECT_EQ(tip.node().size(), (Vec2{tip.PreferredWidth(), 30}));
  // The check that follows holds for an empty mesh too, so without this line a tip that drew
  // nothing would pass as not shrunk.
  ASSERT_FALSE(tip.mesh().empty());
  EXPECT_TRUE(std::ranges::all_of(tip.mesh(), [](const auto& quad) { return quad.size == 24; }))
      << "not shrunk";
}

}  // namespace
}  // namespace game
