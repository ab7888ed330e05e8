/*
 * Opens the detail dialog of single idioms and checks its texts, its height and its buttons. The
 * buttons work on the player's stored book and reports and on the badge list for added idioms, so
 * the tests compare what the dialog shows with that shared state. Most tests wait 0.7 seconds
 * after Show before they read or tap anything.
 */
#include "rewards/collection/word_detail.h"

#include "collection_test.h"
#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "data/player_data.h"
#include "data/red_dot_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace game {
namespace {

using testing::ElementsAre;

class WordDetailTest : public CollectionTest {
 protected:
  static PlayerData& player() { return PlayerData::Instance(); }
  static std::string Text(const std::string& name) { return Find(name).Require<Label>().text(); }
  static bool Shown(const std::string& name) { return Find(name).activeInHierarchy(); }
  // Collects the text of one label, characters or pinyin, from each letter cell in order. Inactive
  // cells are left out, so the result holds just the letters on show.
  static std::vector<std::string> Letters(const std::string& part) {
    std::vector<std::string> texts;
    for (Node& cell : Find("letterContainer").children()) {
      if (cell.activeSelf()) texts.push_back(cell.FindDescendant(part)->Require<Label>().text());
    }
    return texts;
  }
  static std::vector<std::string> BadgeInfo() {
    const auto& infos = RedDotMgr::Instance().redDotInfos();
    const auto found = infos.find(std::string(NameOf(RedDotType::AddIdiom)));
    // A type without an entry and one with an empty list both come back as an empty vector, so
    // callers need not tell them apart.
    return found == infos.end() ? std::vector<std::string>() : found->second;
  }
};

TEST_F(WordDetailTest, AnIdiomOpensWithPinyinGoesIntoTheBookAndStaysThereAfterARestart) {
  WordDetail::Show("按部就班");
  Look("word_detail");
  EXPECT_THAT(Letters("wordLabel"), ElementsAre("按", "部", "就", "班"));
  EXPECT_THAT(Letters("pronLabel"), ElementsAre("àn", "bù", "jiù", "bān"));
  EXPECT_EQ(Text("explLabel"), "照着一定的步骤和次序去做。");
  EXPECT_TRUE(Shown("sourceLabel") && Shown("fromLabel"));
  EXPECT_EQ(Text("sourceLabel"), "《文赋》");
  EXPECT_EQ(Text("wordTip"), "随时复习");

  // Adding swaps the button for the delete button and puts the idiom on the badge list; deleting
  // has to undo the record, the tip and the badge alike.
  driver.Tap("wordMenuBtn");
  EXPECT_TRUE(player().IsIdiomRecorded("按部就班"));
  EXPECT_EQ(Text("wordTip"), "已加入生词本");
  EXPECT_TRUE(Shown("delWordBtn") && !Shown("wordMenuBtn"));
  EXPECT_THAT(BadgeInfo(), ElementsAre("按部就班"));
  Snap("word_detail_in_book");

  // The idiom must come back from the saved data, and a dialog opened afresh must show it as
  // already in the book.
  Restart();
  EXPECT_TRUE(player().IsIdiomRecorded("按部就班"));
  WordDetail::Show("按部就班");
  driver.Wait(0.7);
  EXPECT_EQ(Text("wordTip"), "已加入生词本");
  driver.Tap("delWordBtn");
  EXPECT_FALSE(player().IsIdiomRecorded("按部就班"));
  EXPECT_EQ(Text("wordTip"), "随时复习");
  EXPECT_TRUE(BadgeInfo().empty());
}

TEST_F(WordDetailTest, TheDialogIsAsTallAsItsTextSoNothingIsCutAndNoBandIsLeftEmpty) {
  constexpr float kMostBand = 90;
  // No source; a short text with one; the longest text and source of the dictionary.
  for (const char* idiom : {"莫名其妙", "按部就班", "鸡鸣狗盗"}) {
    SCOPED_TRACE(idiom);
    WordDetail::Show(idiom);
    driver.Wait(0.7);
    // Measures where the text really ends, not where its label does: a top at 100 and a preferred
    // height of 60 give 40.
    const auto textBottom = [](const std::string& name) {
      Label& label = Find(name).Require<Label>();
      return label.node().worldBounds().max.y - label.PreferredHeight();
    };
    float bottom = textBottom("explLabel");
    // The source can reach lower than the explanation, and y grows upwards, so the smaller value
    // counts. A hidden source takes no part.
    if (Shown("sourceLabel")) bottom = std::min(bottom, textBottom("sourceLabel"));
    const float buttonsTop = Find("iconReport").worldBounds().max.y;
    EXPECT_GT(bottom, buttonsTop) << "the text runs into the buttons";
    EXPECT_LT(bottom - buttonsTop, kMostBand) << "an empty band over the buttons";
    EXPECT_GT(Find("wordTip").worldBounds().min.y, Find("content").worldBounds().min.y);
    if (std::string_view(idiom) == "鸡鸣狗盗") Snap("word_detail_long");
    // Removes this dialog before the next idiom, so that the lookups by name cannot meet the old
    // one.
    Find("WordDetail").Destroy();
    driver.Frames();
  }
}

TEST_F(WordDetailTest, AnIdiomOutsideTheDictionaryShowsOnlyItsCharacters) {
  WordDetail::Show("甲乙丙丁戊");
  driver.Wait(0.7);
  EXPECT_THAT(Letters("wordLabel"), ElementsAre("甲", "乙", "丙", "丁", "戊"));
  // Each character still gets its pinyin label, left empty, so there are five empty strings and
  // not an empty list.
  EXPECT_THAT(Letters("pronLabel"), ElementsAre("", "", "", "", ""));
  EXPECT_FLOAT_EQ(Find("letterContainer").children().front().scale.x, 0.9f);
  EXPECT_EQ(Text("explLabel"), "");
  EXPECT_FALSE(Shown("sourceLabel") || Shown("fromLabel"));
}

TEST_F(WordDetailTest, AFullBookKeepsTheButtonAndReportingDisablesItAtOnce) {
  // With a limit of 0 even an empty book is full, so the very first idiom is refused.
  ConfigMgr::Instance().GetOnlineConf().strangeMax = 0;
  WordDetail::Show("莫名其妙");
  driver.Wait(0.7);
  driver.Tap("wordMenuBtn");
  EXPECT_FALSE(player().IsIdiomRecorded("莫名其妙"));
  EXPECT_TRUE(driver.Sees("收藏的成语已经达到数量上限"));
  EXPECT_TRUE(Shown("wordMenuBtn"));

  driver.Tap("iconReport");
  // Checked right after the tap with no wait, so the button has to be disabled within the tap
  // itself.
  EXPECT_FALSE(Find("iconReport").Require<Button>().interactable());
  EXPECT_EQ(Text("reportLabel"), "已报错");
  EXPECT_TRUE(player().IdiomHaveReport("莫名其妙"));
  driver.Tap("closeBtn");
  EXPECT_EQ(root().GetInChildren<WordDetail>(Among::All), nullptr);
}

TEST_F(WordDetailTest, AReportFromAnotherWindowShowsAsReported) {
  // The report is stored before the dialog exists, so the dialog must read it on opening and not
  // rely on its own button.
  player().ReportIdiom("不知不觉");
  WordDetail::Show("不知不觉");
  driver.Wait(0.7);
  EXPECT_FALSE(Find("iconReport").Require<Button>().interactable());
  EXPECT_EQ(Text("reportLabel"), "已报错");
}

}  // namespace
}  // namespace game
