/*
 * Finishes a level with a made-up performer state and checks what is handed on of its count. The
 * links stand in for the special mode and the complete screen, game_finish sets the finish going,
 * and the values that arrive are compared for the screen, the pass_round event and the player's
 * diamonds. The suite runs this once per mode.
 */
#include <nlohmann/json.hpp>

#include <optional>

#include "puzzle/level/level_links.h"
#include "puzzle/level/level_screen_fixture.h"

namespace game {
namespace {

// A finish screen that is over at once, so the level's finish does not wait for taps.
Task<> Done() { co_return; }

// What a finished level hands on of its performer's count: only gold and lanterns are paid; the beast's
// hits are no ingots.
struct Case {
  SpecialLevelMod mod;
  int passed;
  // Lanterns go to the festival's own record, which this board does not read as a festival level.
  std::optional<int> ingots;
};

class SpecialFinishTest : public test::LevelScreenTest, public testing::WithParamInterface<Case> {
 protected:
  // The links are shared by the whole program, and the test puts functions into them that refer to
  // its local variables. Restoring the copy keeps later tests from calling into variables that are
  // gone.
  ~SpecialFinishTest() override { LevelLinks::Instance() = kept; }
  LevelLinks kept = LevelLinks::Instance();
};

TEST_P(SpecialFinishTest, TheCountReachesTheCompleteScreenAndThePlayerOnlyForGoldAndLanterns) {
  // The performer reports 3 in every mode, so a 0 further on can only come from the choice made by
  // mode.
  constexpr int kCounted = 3;
  const Case expected = GetParam();
  LevelLinks& links = LevelLinks::Instance();
  links.specialLevel = [mod = expected.mod] {
    return std::optional(SpecialLevelState{.mod = mod, .curSpecialCount = kCounted});
  };
  // Empty until the screen is called, which is also the sign the wait below looks for.
  std::optional<std::pair<SpecialLevelMod, int>> shown;
  links.showFinish = [&shown](int, const std::shared_ptr<const ConfFirst>&, bool, SpecialLevelMod mod,
                              int count) {
    shown.emplace(mod, count);
    return Done();
  };
  const int diamonds = player().diamond;

  bus().FireEvent("game_finish");
  ASSERT_TRUE(driver.WaitFor([&shown] { return shown.has_value(); }, 5));
  EXPECT_EQ(shown->first, expected.mod);
  EXPECT_EQ(shown->second, expected.passed);
  const std::vector<Json> passes = Tracked("pass_round");
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].value("specialCount", -1), expected.passed);
  // For Diamond the 3 collected must be added, for Normal and Boss nothing; the festival case has
  // no value and skips this.
  if (expected.ingots) EXPECT_EQ(player().diamond, diamonds + *expected.ingots);
}

INSTANTIATE_TEST_SUITE_P(Modes, SpecialFinishTest,
                         testing::Values(Case{SpecialLevelMod::Normal, 0, 0},
                                         Case{SpecialLevelMod::Diamond, 3, 3},
                                         Case{SpecialLevelMod::Boss, 0, 0},
                                         Case{SpecialLevelMod::Festival, 3, std::nullopt}),
                         [](const testing::TestParamInfo<Case>& info) {
                           // The number keeps the name to letters and digits, as GoogleTest
                           // requires of parameter names.
                           return "Mode" + std::to_string(static_cast<int>(info.param.mod));
                         });

}  // namespace
}  // namespace game
