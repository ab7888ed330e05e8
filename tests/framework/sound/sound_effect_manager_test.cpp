/*
 * Checks clip and music playback through what the engine's audio records: the history of started
 * clips, the current music's name and its volume. Clips load asynchronously, so a case either
 * awaits the returned task or lets some driver time pass before it looks. Starting the engine
 * again separates what is kept in the preferences from what lives only in the running manager.
 */
#include "framework/sound/sound_effect_manager.h"

#include "engine/animation/animator.h"
#include "framework/assets/assets_manager.h"
#include "support/framework_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class SoundEffectManagerTest : public test::FrameworkTest {
 protected:
  static SoundEffectManager& sounds() { return SoundEffectManager::instance(); }
  static Audio& audio() { return engine().audio(); }
  static std::string music() { return audio().music() ? audio().music()->name() : ""; }

  // The wait lets the load finish, so the checks that follow see the music already started or
  // refused.
  void PlayMusic(const std::string& name, float volume = 1) {
    sounds().PlaySoundEffect_Loop(name, volume);
    driver.Wait(0.3);
  }
};

TEST_F(SoundEffectManagerTest, AClipStartsOnceAFrameAndAMissingOneAnswersFalse) {
  // Both calls are made before any frame runs. Both answer true, yet the history gains a single
  // start.
  const Task<bool> first = sounds().PlaySoundEffect("choose"), second = sounds().PlaySoundEffect("choose");
  EXPECT_TRUE(Await(first));
  EXPECT_TRUE(Await(second));
  EXPECT_THAT(audio().history(), ElementsAre("choose"));

  EXPECT_TRUE(Await(sounds().PlaySoundEffect("choose")));
  EXPECT_FALSE(Await(sounds().PlaySoundEffect("nothing")));
  EXPECT_THAT(audio().history(), ElementsAre("choose", "choose"));
  EXPECT_TRUE(Logged("AssetsManager Load Error:Assets/Res/Audios/nothing.mp3"));
}

TEST_F(SoundEffectManagerTest, StopLastCutsOnlyThePreviousClip) {
  const auto load = [](const std::string& name) {
    return AssetsManager::Load<Sound>("Assets/Res/Audios/" + name + ".mp3");
  };
  // These two start directly on the audio, not through the manager. The stop still reaches `last`,
  // because it goes by the clip of the manager's previous call, bg_game. bg_main, two calls back,
  // plays on.
  const SoundId earlier = audio().Play(load("bg_main")->clip), last = audio().Play(load("bg_game")->clip);
  sounds().PlaySoundEffect(load("bg_main"));
  sounds().PlaySoundEffect(load("bg_game"));
  sounds().PlaySoundEffect(load("choose"), 1, /*stopLast=*/true);
  EXPECT_TRUE(audio().IsPlaying(earlier));
  EXPECT_FALSE(audio().IsPlaying(last));
}

TEST_F(SoundEffectManagerTest, MusicRestartsSurvivesAMissingFileAndStops) {
  PlayMusic("bg_main");
  PlayMusic("bg_main", 0.5f);
  // The failed load adds nothing to the history and leaves the running music at 0.5.
  PlayMusic("nothing");
  EXPECT_THAT(audio().history(), ElementsAre("bg_main", "bg_main"));
  EXPECT_EQ(music(), "bg_main");
  EXPECT_EQ(audio().musicVolume(), 0.5f);
  sounds().StopSoundEffect_Loop();
  EXPECT_EQ(music(), "");
}

TEST_F(SoundEffectManagerTest, MusicSwitchedOffWhileLoadingRunsUnheardUntilSwitchedOn) {
  sounds().PlaySoundEffect_Loop("bg_game", 0.5f);
  // The switch falls while the clip is still loading. The music starts anyway at volume 0, so
  // switching on only raises the volume and the history keeps one start.
  sounds().MusicToggle(false);
  driver.Wait(0.3);
  EXPECT_EQ(music(), "bg_game");
  EXPECT_EQ(audio().musicVolume(), 0);
  sounds().MusicToggle(true);
  // The volume comes back as 1, not as the 0.5 asked for at the start.
  EXPECT_EQ(audio().musicVolume(), 1);
  EXPECT_THAT(audio().history(), ElementsAre("bg_game"));
}

TEST_F(SoundEffectManagerTest, AMuteSilencesTheMusicButLeavesTheStoredSwitchAlone) {
  sounds().MuteMusic(true);
  PlayMusic("bg_game");
  EXPECT_EQ(audio().musicVolume(), 0);
  EXPECT_TRUE(sounds().isMusicOn());
  sounds().MuteMusic(false);
  EXPECT_EQ(audio().musicVolume(), 1);

  sounds().MuteMusic(true);
  // The mute is still on when the engine restarts; had it been stored as the switch, the music
  // would now read as off.
  StartEngine();
  EXPECT_TRUE(sounds().isMusicOn());
}

TEST_F(SoundEffectManagerTest, TheSwitchesAreRememberedApartAndOnlyOneMeansOn) {
  sounds().SoundToggle(false);
  StartEngine();
  EXPECT_TRUE(sounds().isMusicOn());
  // The result is read without awaiting: with sound off the task is already finished.
  EXPECT_FALSE(sounds().PlaySoundEffect("choose").result());

  sounds().SoundToggle(true);
  engine().preferences().SetInt("musicSwitch", 2);
  StartEngine();
  EXPECT_TRUE(sounds().isSoundOn());
  EXPECT_FALSE(sounds().isMusicOn());
}

TEST_F(SoundEffectManagerTest, LayoutsMakeSoundsAtTheirStartAndOnTheirFiguresEvents) {
  // "other" has no entry in the list and plays nothing, and "rest" is listed but not raised. The
  // same event listed twice makes the build throw.
  Node& node = Build(R"(<node><SoundPlayer soundName="congratulate"/><Animator/>
                          <SkeletonAudio eventAudio="step:Audios/choose, rest:Audios/bg_main"/></node>)");
  driver.Wait(0.3);
  node.Require<Animator>().onEvent.Raise("step");
  node.Require<Animator>().onEvent.Raise("other");
  EXPECT_THAT(audio().history(), ElementsAre("congratulate", "choose"));
  EXPECT_THROW(Build(R"(<node><SkeletonAudio eventAudio="a:Audios/choose, a:Audios/choose"/></node>)"),
               std::runtime_error);
}

}  // namespace
}  // namespace game
