#include "home/scenery/home_bg.h"

#include "engine/scene/instantiate.h"
#include "home/dress/dress_events.h"
#include "home/home_fixture.h"

namespace game::test {
namespace {

using HomeScenery = HomeTest;

// Another window copies the home's scenery as its backdrop; the copy swaps its own sky as the choice changes.
TEST_F(HomeScenery, ACopyHoldsOneSkyThroughAChangeOfSky) {
  const Node& scenery = Find("CurrentBG");
  Node& copy = Instantiate(scenery, Find("gameUI"), Keep::World);
  const Node& skies = *copy.FindDescendant("skyBase");
  EXPECT_EQ(skies.childCount(), 1) << "as copied";
  DressEvents::Instance().OnDressChange.Raise("Sky", 2);
  driver.Frames();  // The old sky goes at the end of the frame.
  EXPECT_EQ(skies.childCount(), 1);
  EXPECT_EQ(Find("skyBase").childCount(), 1) << "the home's own";
  DressEvents::Instance().OnDressChange.Raise("Level", 2);
  driver.Frames();
  EXPECT_EQ(skies.childCount(), 1) << "not a kind of scenery";
  copy.Destroy();
}

}  // namespace
}  // namespace game::test
