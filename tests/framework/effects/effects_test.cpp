/*
 * Plays particle effects by id and checks their life through the scene: how many UIParticle
 * components exist, whether their nodes are active, and how often the completion handler ran.
 * Effects load and play as time passes, so each test waits on the driver before it looks. A last
 * test checks how a gray effect spreads from one graphic to those below it.
 */
#include "framework/effects/particle_manager.h"
#include "framework/effects/shader_manager.h"
#include "support/framework_test.h"
#include "ui_toolkit/effects/ui_particle.h"

namespace game {
namespace {

constexpr char kSparkles[] = "Assets/Res/UI/Fixtures/Sparkles.ui";

class ParticleManagerTest : public test::FrameworkTest {
 protected:
  static size_t placed() { return root().GetAllInChildren<UIParticle>(Among::All).size(); }
  Handler<> Count() {
    return {&root(), [this] { ++completions; }};
  }

  int completions = 0;
};

TEST_F(ParticleManagerTest, AnEffectIsPlacedPlayedAndClearedAfterItsLoops) {
  // Two loops end between 0.9 and 1.4 seconds of driver time. Until then the copy stands at its
  // position; afterwards the handler has run once and autoClear has removed the copy.
  ParticleManager::Play("fx", kSparkles, root(), Count(), 2, /*autoClear=*/true, {10, 20}, {2, 2}, 45);
  driver.Wait(0.9);
  EXPECT_EQ(Find("Sparkles").localPosition(), (Vec2{10, 20}));
  EXPECT_TRUE(Find("glitter").activeSelf());
  driver.Wait(0.5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(placed(), 0u);
}

TEST_F(ParticleManagerTest, AnIdHasOneCopyUntilItIsClearedOrGoesWithItsParent) {
  ParticleManager::Registry("fx", kSparkles, 0, false);
  Node& window = root().AddChild();
  ParticleManager::Play("fx", window);
  ParticleManager::Play("fx", window);
  driver.Wait(0.3);
  // Stop switches the particles off but leaves the copy in the scene; only clearing removes it.
  ParticleManager::Stop("fx");
  EXPECT_EQ(placed(), 1u);
  EXPECT_FALSE(Find("glitter").activeSelf());

  const Ref<Node> first = Find("Sparkles");
  ParticleManager::ClearAll();
  // Playing right after ClearAll, with no frame between, must make a new copy and not revive the
  // one on its way out.
  ParticleManager::Play("fx", window);
  driver.Wait(0.3);
  EXPECT_FALSE(first);
  EXPECT_EQ(placed(), 1u);

  // The copy goes with its parent, and the id must be free again to play elsewhere. This time the
  // effect completes and its copy stays.
  window.Destroy();
  driver.Frames();
  ParticleManager::Play("fx", root(), 1, Count());
  driver.Wait(1);
  EXPECT_EQ(placed(), 1u);
  EXPECT_EQ(completions, 1);
}

TEST_F(ParticleManagerTest, APlayThatCannotHappenLeavesNothingBehind) {
  Node& window = root().AddChild();
  ParticleManager::Play("unregistered", root(), Count());
  ParticleManager::Play("missing", "Assets/Res/UI/Nothing.ui", root(), Count(), 1, false);
  // The parent is destroyed before any frame has run, so the play has to notice that its target is
  // gone. The other two fail for an unknown id and an absent file. None may call the handler.
  ParticleManager::Play("orphan", kSparkles, window, Count(), 1, false);
  window.Destroy();
  driver.Wait(1);
  EXPECT_EQ(placed(), 0u);
  EXPECT_EQ(completions, 0);
}

using ShaderManagerTest = test::EngineTest;

TEST_F(ShaderManagerTest, GrayReachesTheActiveGraphicsAndComesOffAgain) {
  Node& card = Build(
      R"(<node><Image/><node name="shown"><Label/></node><node name="hidden" active="false"><Image/></node></node>)");
  // The effect set on the card's image spreads to the label of the active child, while the
  // inactive child keeps Effect::None.
  ShaderManager::SetEffect(card.Require<Graphic>(), ShaderType::Gray);
  EXPECT_EQ(Find("shown").Require<Graphic>().effect, Effect::Grey);
  EXPECT_EQ(Find("hidden").Require<Graphic>().effect, Effect::None);
  ShaderManager::SetEffect(card.Require<Graphic>(), ShaderType::None);
  EXPECT_EQ(Find("shown").Require<Graphic>().effect, Effect::None);
}

}  // namespace
}  // namespace game
