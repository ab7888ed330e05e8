/*
 * Plays figure clips on a simulated clock and compares the text trails written by listeners with
 * the expected order of events and completions. Most tests share one figure, a copied asset with
 * two short clips of known length. Bindings written in layout XML are tried both where they must
 * run and where building must fail. The last test lets a particle emitter run out.
 */
#include "engine/animation/animator.h"

#include "engine/animation/particle_emitter.h"
#include "engine/scene/fields.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using AnimatorTest = test::EngineTest;

// Changes a copy, so the loaded asset keeps its own clips while the figure still has real bones to
// draw.
FigurePtr Waver() {
  auto asset = std::make_shared<FigureAsset>(
      *Resources::Instance().Require<FigureAsset>("Assets/Res/UI/Home/Heroes/hero_1.figure"));
  asset->figure.clips = {{.name = "wave", .length = 1, .events = {{0, "up"}, {0.5f, "down"}}},
                         {.name = "idle", .length = 0.5f, .loop = true}};
  asset->figure.defaultClip = "idle";
  return asset;
}

struct Prompter : Component {
  std::string trail;

  void Describe(Fields& fields) override {
    fields.Action("Bow", this, [](Prompter* self) { self->trail += "bow "; });
    fields.Action("Leave", this, [](Prompter* self) {
      self->trail += "leave ";
      // Takes the figure away while the completion is still being raised; listeners added later
      // must still hear the clip's name.
      self->node().Require<Animator>().SetFigure(nullptr);
    });
  }
};
REGISTER_COMPONENT(Prompter);

TEST_F(AnimatorTest, RaisesEventsAndCompletionInEveryPass) {
  Animator& animator = root().AddChild("hero").Add<Animator>();
  animator.SetFigure(Waver());
  std::string trail;
  animator.onEvent.Add(&root(), [&](const std::string& name) { trail += name + " "; });
  animator.onComplete.Add(&root(), [&](const std::string& clip) { trail += clip + ". "; });

  // The default clip lasts half a second and loops, so one second brings two completions before
  // "wave" replaces it.
  driver.Wait(1);
  animator.Play("wave", 2);
  driver.Wait(5);
  EXPECT_EQ(std::exchange(trail, ""), "idle. idle. up down wave. up down wave. ");
  EXPECT_FALSE(animator.playing());

  // This runs on "up" at time 0, so the "down" at 0.5 and the completion of "wave" must never be
  // heard.
  animator.onEvent.Add(&root(), [&] { animator.Play("idle", 1); });
  animator.Play("wave");
  driver.Wait(5);
  EXPECT_EQ(trail, "up idle. ") << "a listener replaced the clip";

  EXPECT_FALSE(animator.Play("dance"));
  EXPECT_TRUE(Logged("hero has no clip \"dance\""));
}

TEST_F(AnimatorTest, HoldsTheVeryLastKeyOfAClip) {
  auto asset = std::make_shared<FigureAsset>(*Waver());
  Figure::Clip& wave = asset->figure.clips[0];
  for (int bone = 0; bone < std::ssize(asset->figure.bones); ++bone)
    wave.tracks.push_back({.bone = bone, .alpha = {{0, 1, Figure::KeyEase::kStep}, {wave.length, 0}}});
  Animator& animator = root().AddChild().Add<Animator>();
  animator.SetFigure(asset);
  animator.Play("wave");
  EXPECT_FALSE(engine().Paint().vertices.empty());
  driver.Wait(2);
  EXPECT_TRUE(engine().Paint().vertices.empty());
}

TEST_F(AnimatorTest, RunsTheActionsThatItsLayoutBindsAlsoInACopy) {
  Node& model = Build(R"(<node><Prompter/><Animator onEvent="down=Bow" onComplete="Leave"/></node>)");
  Node& copy = Instantiate(model, root());
  std::string& trail = copy.Require<Prompter>().trail;
  Animator& animator = copy.Require<Animator>();
  // Added after the binding from the layout, so it writes after "leave".
  animator.onComplete.Add(&root(), [&](const std::string& clip) { trail += clip; });
  animator.SetFigure(Waver());
  animator.Play("wave");
  // Still short of the event at 0.5 seconds.
  driver.Wait(0.4);
  EXPECT_EQ(trail, "");
  driver.Wait(2);
  EXPECT_EQ(trail, "bow leave wave");
  EXPECT_EQ(model.Require<Prompter>().trail, "");
}

TEST_F(AnimatorTest, ALayoutCannotBindWhatIsNotThere) {
  const std::pair<std::string, std::string> cases[] = {{"Bow", "an event and its action"},
                                                       {"down=Dance", "no component offers"},
                                                       {"sneeze=Bow", "an event of this figure"}};
  for (const auto& [binding, complaint] : cases) {
    // The layout names the figure too, so an unknown event can be refused during the build.
    const std::string xml =
        R"(<node><Prompter/><Animator figure="UI/Home/Heroes/hero_1" onEvent=")" + binding + R"("/></node>)";
    EXPECT_THAT([&] { Build(xml); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(complaint)));
  }
}

TEST_F(AnimatorTest, ParticlesAreEmittedForOneCycleAndDieOut) {
  const auto& emitter =
      Build(R"(<node><ParticleEmitter loop="false" duration="1" burst="5" rate="10" life="2"/></node>)")
          .Require<ParticleEmitter>();
  // A burst of 5 and one second at 10 per second make 15, and with a life of 2 none has died yet.
  // Each is drawn with four vertices.
  driver.Wait(1.5);
  EXPECT_NEAR(emitter.particleCount(), 15, 1);
  EXPECT_EQ(engine().Paint().vertices.size(), emitter.particleCount() * 4);
  // At 3.1 seconds even a particle emitted at second 1 is past its life.
  driver.Wait(1.6);
  EXPECT_FALSE(emitter.playing());
}

}  // namespace
}  // namespace engine
