/*
 * Checks the helpers for node search, null tests, text width and dictionary updates. The node
 * tests build small trees under the fixture's root and compare addresses, so a hit on another node
 * of the same name fails. The text and dictionary tests work on plain values and need no engine
 * fixture.
 */
#include "framework/util/dictionary_ex.h"
#include "framework/util/game_util.h"
#include "framework/util/object_ex.h"
#include "framework/util/string_ex.h"
#include "framework/util/transform_ex.h"
#include "support/engine_test.h"

namespace game {
namespace {

using ExtensionsTest = test::EngineTest;

TEST_F(ExtensionsTest, FindExTriesChildrenFirstAndMindsActivityOnlyAtTheTop) {
  Node& top = root().AddChild();
  Node& first = top.AddChild("first");
  Node& deep = first.AddChild().AddChild("leaf");
  first.AddChild("twin");
  Node& shallow = top.AddChild("second").AddChild("leaf");
  Node& twin = top.AddChild("twin");
  twin.SetActive(false);
  shallow.SetActive(false);

  EXPECT_EQ(TransformEx::FindEx(top, "twin"), &twin);
  // The inactive direct child ends the search with nothing, although an active twin lies deeper,
  // under first.
  EXPECT_EQ(TransformEx::FindEx(top, "twin", true), nullptr);
  EXPECT_EQ(TransformEx::FindEx(top, "second/leaf"), &shallow);
  first.SetActive(false);
  EXPECT_EQ(TransformEx::FindEx(top, "leaf"), &deep);
  // With the flag the branch of the inactive first is passed over, yet the leaf under second is
  // returned though it is inactive itself: activity counts for top's own children, not below them.
  EXPECT_EQ(TransformEx::FindEx(top, "leaf", true), &shallow);
  EXPECT_EQ(TransformEx::TopChild(top), shallow.parent());
}

TEST_F(ExtensionsTest, TheSearchUpwardsCanPassOverInactiveNodes) {
  Component& outer = root().AddChild().Add<Component>();
  Component& inner = outer.node().AddChild().Add<Component>();
  const Node& leaf = inner.node().AddChild();
  inner.node().SetActive(false);
  EXPECT_EQ(TransformEx::GetComponentInParent<Component>(leaf, true), &inner);
  EXPECT_EQ(TransformEx::GetComponentInParent<Component>(leaf, false), &outer);
}

TEST_F(ExtensionsTest, ADestroyedObjectIsNotNull) {
  const Ref<Node> node = root().AddChild();
  GameUtil::DestroySceneObject(node);
  driver.Frames(1);
  // The node is gone after the frame, so this call gets a dead reference and must accept it.
  GameUtil::DestroySceneObject(node);
  EXPECT_FALSE(ObjectEx::IsNull(node));
  EXPECT_TRUE(ObjectEx::IsNullOrDestroyed(node));
  EXPECT_TRUE(ObjectEx::IsNull(Ref<Node>()));
}

TEST(StringExTest, TheTwoWidthsDifferOnLatinAndHalfWidthLetters) {
  // In the first width DEL, é and ÿ count 2 and the half-width mark 1; in the second DEL and é
  // count 1, but ÿ and the half-width mark 2. The text of a, tab and 成 is 1 + 1 + 2 = 4 in both.
  // The emoji counts 4, like two wide characters.
  const std::tuple<const char*, int, int> cases[] = {
      {"", 0, 0}, {"a\t成", 4, 4}, {"\x7F", 2, 1}, {"é", 2, 1}, {"ÿ", 2, 2}, {"\uFF61", 1, 2}, {"😀", 4, 4}};
  for (const auto& [text, narrowAscii, narrowLatin] : cases) {
    EXPECT_EQ(StringEx::LenfthOfChar(text), narrowAscii) << text;
    EXPECT_EQ(GameUtil::Get字符长度(text), narrowLatin) << text;
  }
}

TEST(StringExTest, AWideBlankIsWhiteSpace) {
  EXPECT_TRUE(StringEx::IsNullOrWhiteSpace(" \u3000\n"));
  EXPECT_FALSE(StringEx::IsNullOrWhiteSpace("\u3000一"));
}

TEST(DictionaryExTest, AMissingKeyStartsFromNothing) {
  std::map<std::string, int> counts;
  DictionaryEx::Incr(counts, "shop", 5);
  // The missing key counted from 0, so 0 + 5 - 2 gives 3.
  EXPECT_EQ(DictionaryEx::Incr(counts, "shop", -2), 3);
  std::map<std::string, std::vector<int>> lists;
  DictionaryEx::AddList(lists, "shop", 1);
  EXPECT_THAT(DictionaryEx::AddList(lists, "shop", 2), testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace game
