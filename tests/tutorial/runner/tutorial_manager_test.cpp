/*
 * Runs whole tutorials through TutorialManager, from startTutorial to the last step, and watches
 * what is announced, stored, pointed at and blocked. Notification steps are heard through
 * OnNotifyStep, and pointing steps finish with a tap on their control. Finishing a step stores its
 * save id, if it has one, before the next step begins. Steps can also be held up by a delay, by
 * conditions or by a control that is not registered yet, and the tests release these one at a
 * time.
 */
#include "tutorial/runner/tutorial_manager.h"

#include "tutorial/runner/tutorial_step.h"
#include "tutorial/tutorial_fixture.h"

namespace game::test {
namespace {

// Modal -1 and no wait time mean that such a step neither blocks nor delays; without a condition
// it is over as soon as it is announced.
std::string Notify(const std::string& name, int saveid, const std::string& condition = "") {
  return fmt::format(R"({{"type":2,"saveid":{},"modal":-1,"waitTime":0,"parameters":"{}","condition":"{}"}})",
                     saveid, name, condition);
}
std::string Point(const std::string& name, int saveid, float modal, float wait = 0) {
  return fmt::format(R"({{"type":1,"saveid":{},"modal":{},"waitTime":{},"parameters":"{}|1|1"}})", saveid,
                     modal, wait, name);
}
std::string File(const std::vector<std::string>& steps) { return fmt::format("[{}]", fmt::join(steps, ",")); }

class TutorialManagerTest : public TutorialTest {
 protected:
  TutorialManagerTest() {
    // Writes the stored step next to the name at the moment of the announcement, which makes the
    // order of storing and announcing visible. It reads the value of tutorial "t" even while
    // another tutorial runs.
    manager().OnNotifyStep.Add(&root(), [this](const std::string& name) {
      heard += fmt::format("{}@{} ", name, TutorialModel::GetTutorialStep("t"));
    });
  }
  // The step's position in the file, not its save id; -1 when no step is current.
  int currentStep() const { return manager().currentStep ? manager().currentStep->stepID : -1; }

  Node& go = AddButton("go", 0);
  Node& other = AddButton("other", 200);
  std::string heard;
};

TEST_F(TutorialManagerTest, NotificationsRunInOneCallAndEachSavePointIsStoredBeforeTheNextStep) {
  ASSERT_TRUE(manager().startTutorial("t", File({Notify("a", 0), Notify("b", 2), Notify("c", 0)}), 0));
  // Save id 2 belongs to b and is stored when b ends: b itself still hears 0 and c is the first to
  // hear 2.
  EXPECT_EQ(heard, "a@0 b@0 c@2 ");
  EXPECT_FALSE(manager().tutorialing());
  EXPECT_TRUE(Logged("任务完成:t"));
  EXPECT_EQ(TutorialModel::GetTutorialStep("t"), 2) << "a step without a save id writes nothing";

  heard.clear();
  // Resuming after 2 looks for a higher save id. Neither b with 2 nor c with 0 has one, so nothing
  // is run, yet the start still counts as a success.
  ASSERT_TRUE(manager().startTutorial("t", File({Notify("a", 0), Notify("b", 2), Notify("c", 0)}), 2));
  EXPECT_EQ(heard, "") << "nothing follows the last save point with a save id of its own";
}

TEST_F(TutorialManagerTest, APointingStepWaitsForItsTapAndALateTapOnAnOldTargetSkipsNothing) {
  manager().onUIState(go, true);
  ASSERT_TRUE(
      manager().startTutorial("t", File({Point("go", 1, 0.5f), Point("next", 0, 0), Notify("z", 0)}), 0));
  ASSERT_NE(HandOn(go), nullptr);
  EXPECT_FLOAT_EQ(blockerAlpha(), 0.5f);
  Tap(other);
  EXPECT_EQ(taps, "");
  Tap(go);
  EXPECT_EQ(taps, "go ");
  EXPECT_EQ(TutorialModel::GetTutorialStep("t"), 1);
  EXPECT_EQ(currentStep(), 1);
  EXPECT_EQ(blocker(), nullptr) << "nothing is blocked while the next control is awaited";
  // A completion counts only if both the tutorial and the step are the current ones. The first
  // call names a step already over, the second a tutorial that is not running; acting on either
  // would skip the wait for next.
  manager().completeStep("t", 0);
  manager().completeStep("other", 1);
  EXPECT_EQ(currentStep(), 1);
  EXPECT_EQ(heard, "");

  Node& next = AddButton("next", -200);
  manager().onUIState(next, true);
  ASSERT_NE(HandOn(next), nullptr);
  EXPECT_FLOAT_EQ(blockerAlpha(), 0) << "a clear blocker";
  Tap(go);
  EXPECT_EQ(taps, "go ") << "it still catches touches";
  Tap(next);
  // The step pointing at next has save id 0 and stores nothing, so z still hears the 1 stored by
  // the tap on go.
  EXPECT_EQ(heard, "z@1 ");
  EXPECT_FALSE(manager().tutorialing());
  EXPECT_EQ(blocker(), nullptr);
}

TEST_F(TutorialManagerTest, ADelayedStepBlocksThroughItsDelayOnlyWhenItHasABlocker) {
  for (const float modal : {0.4f, -1.f}) {
    SCOPED_TRACE(modal);
    manager().onUIState(go, true);
    ASSERT_TRUE(manager().startTutorial(fmt::format("d{}", modal), File({Point("go", 0, modal, 0.5f)}), 0));
    // The control is registered already, so the delay of 0.5 seconds is all that holds the hand
    // back; waiting 0.6 passes it.
    EXPECT_EQ(HandOn(go), nullptr);
    EXPECT_EQ(blocker() != nullptr, modal >= 0);
    driver.Wait(0.6);
    ASSERT_NE(HandOn(go), nullptr);
    EXPECT_EQ(blocker() != nullptr, modal >= 0);
    Tap(go);
    EXPECT_FALSE(manager().tutorialing());
    EXPECT_EQ(blocker(), nullptr);
  }
}

TEST_F(TutorialManagerTest, AStepStartsAndEndsOnItsConditions) {
  ASSERT_TRUE(manager().startTutorial("t", File({Notify("a", 0, "ready,set|done"), Notify("b", 0)}), 0));
  manager().onConditionState("ready", true);
  manager().onConditionState("done", true);
  EXPECT_EQ(heard, "") << "one start condition is still missing";
  // A condition reported as false does not count as met, so the step goes on waiting until set is
  // reported true.
  manager().onConditionState("set", false);
  manager().onConditionState("set", true);
  EXPECT_EQ(heard, "a@0 b@0 ") << "the end condition held already";

  heard.clear();
  // The states outlive a tutorial. With done still true from the first half, the step would end at
  // once and the wait for its end could not be seen.
  manager().conditionMap.clear();
  ASSERT_TRUE(manager().startTutorial("u", File({Notify("a", 0, "|done"), Notify("b", 0)}), 0));
  EXPECT_EQ(heard, "a@0 ");
  EXPECT_EQ(currentStep(), 0) << "it waits to end";
  manager().onConditionState("done", true);
  EXPECT_EQ(heard, "a@0 b@0 ");
  EXPECT_FALSE(manager().tutorialing());
}

TEST_F(TutorialManagerTest, AnotherStartOfTheRunningTutorialIsIgnoredAndABadFileStartsNothing) {
  const std::string file = File({Point("go", 0, 0.5f)});
  ASSERT_TRUE(manager().startTutorial("t", file, 0));
  // Compared by address, to show that the second start kept the very step under way and did not
  // build an equal one.
  const TutorialStep* running = manager().currentStep.get();
  EXPECT_TRUE(manager().startTutorial("t", file, 0));
  EXPECT_EQ(manager().currentStep.get(), running);

  // The file is judged as a whole before anything runs: its first step is good, yet a is not
  // announced because the second has an unknown type.
  EXPECT_FALSE(manager().startTutorial(
      "bad", File({Notify("a", 0), R"({"type":7,"saveid":0,"modal":0,"waitTime":0})"}), 0));
  EXPECT_FALSE(manager().tutorialing()) << "the running one was dropped";
  EXPECT_EQ(heard, "");
  EXPECT_FALSE(pointer().isRunning());
  EXPECT_EQ(blocker(), nullptr);
}

TEST_F(TutorialManagerTest, AResetEndsTheWaitAndItsBlocker) {
  manager().onUIState(go, true);
  ASSERT_TRUE(manager().startTutorial("t", File({Point("go", 0, 0.2f, 1)}), 0));
  ASSERT_NE(blocker(), nullptr);
  manager().Reset();
  EXPECT_EQ(blocker(), nullptr);
  // Outlasts the step's delay of 1 second. As go is registered, a timer that survived the reset
  // would put the hand on it now.
  driver.Wait(1.5);
  EXPECT_EQ(HandOn(go), nullptr) << "its timer went with it";
  EXPECT_EQ(blocker(), nullptr);
}

// A finished tutorial is started again at every launch: it must not take away what is pointed at, such as
// the home's one-time pointing, nor end another tutorial.
TEST_F(TutorialManagerTest, AFinishedTutorialLeavesWhatIsPointedAtAndWhatRuns) {
  // Started with 1 saved, this file has no higher save id left and is finished from the outset.
  const std::string finished = File({Point("go", 0, 0.5f), Point("go", 1, 0.5f)});
  manager().onUIState(go, true);
  manager().onUIState(other, true);
  pointer().pointTargetByName("go", std::nullopt, -1, 1, true);
  EXPECT_TRUE(manager().startTutorial("t", finished, 1));
  EXPECT_TRUE(Logged("任务完成:t"));
  EXPECT_FALSE(manager().tutorialing());
  EXPECT_NE(HandOn(go), nullptr);

  ASSERT_TRUE(manager().startTutorial("u", File({Point("other", 1, 0.5f)}), 0));
  // Starting the finished tutorial must return before it touches the manager's current tutorial or
  // the pointer, or u would lose its step and its hand here.
  EXPECT_TRUE(manager().startTutorial("t", finished, 1));
  ASSERT_TRUE(manager().tutorialing());
  EXPECT_EQ(manager().currentTutorial->tutorialID, "u");
  ASSERT_NE(HandOn(other), nullptr);
  EXPECT_NE(blocker(), nullptr);
  Tap(other);
  EXPECT_EQ(taps, "other ");
  EXPECT_FALSE(manager().tutorialing()) << "its step kept its tap";
}

// A step marked optional points as any other when its control is there, and is passed, save point and all,
// when it is not: a tutorial never waits for a button that is not on offer.
TEST_F(TutorialManagerTest, AnOptionalStepIsPassedWhenItsControlIsNotThere) {
  for (const bool there : {true, false}) {
    SCOPED_TRACE(there ? "there" : "not there");
    const std::string id = there ? "there" : "absent";
    manager().onUIState(go, there);
    heard.clear();
    ASSERT_TRUE(manager().startTutorial(
        id,
        File({R"({"type":1,"saveid":3,"modal":0.5,"waitTime":0.2,"parameters":"go","optional":1})",
              Notify("after", 0)}),
        0));
    // Whether the control is there is decided after the delay, not at the start, so a control may
    // still turn up while the step waits.
    EXPECT_NE(blocker(), nullptr) << "it blocks through its delay either way";
    driver.Wait(0.3);
    if (there) {
      ASSERT_NE(HandOn(go), nullptr);
      EXPECT_EQ(heard, "");
      EXPECT_EQ(TutorialModel::GetTutorialStep(id), 0);
      Tap(go);
    }
    EXPECT_EQ(HandOn(go), nullptr);
    EXPECT_EQ(blocker(), nullptr);
    // Both ways end alike, with save id 3 stored under this tutorial's own id. The 0 heard here is
    // the stored step of "t", which this test leaves alone.
    EXPECT_EQ(heard, "after@0 ");
    EXPECT_EQ(TutorialModel::GetTutorialStep(id), 3);
    EXPECT_FALSE(manager().tutorialing());
  }
}

}  // namespace
}  // namespace game::test
