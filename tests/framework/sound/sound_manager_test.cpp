/*
 * Plays named sounds through the static manager and judges them by mixing the audio and looking
 * for samples that are not zero. The fixture registers two musics and one plain sound, since
 * muting and replacing treat the two kinds differently.
 */
#include "framework/sound/sound_manager.h"

#include "framework/prefs/prefs_manager.h"
#include "support/framework_test.h"

namespace game {
namespace {

class SoundManagerTest : public test::FrameworkTest {
 protected:
  SoundManagerTest() {
    SoundManager::Initialize();
    SoundManager::Add("Assets/Res/Audios/bg_main.mp3", "home", true);
    SoundManager::Add("Assets/Res/Audios/bg_game.mp3", "level", true);
    SoundManager::Add("Assets/Res/Audios/choose.mp3", "tap", false);
  }

  // Listens past any fade.
  static bool Audible() {
    // The second mix overwrites the first, so only what sounds after the first 20000 samples
    // counts.
    std::vector<engine::StereoSample> samples(20000);
    engine().audio().Mix(samples);
    engine().audio().Mix(samples);
    return std::ranges::any_of(samples, [](const auto& sample) { return sample.left != 0; });
  }
};

TEST_F(SoundManagerTest, MusicReplacesMusicAndObeysMutePauseAndVolume) {
  SoundManager::Play("home");
  SoundManager::Play("level");
  // Only plain sounds are muted here, so "level" is still heard.
  SoundManager::MuteAllSounds();
  EXPECT_TRUE(Audible());
  SoundManager::Mute("level");
  // A volume set under a mute is kept, as the 0.5 read further down shows.
  SoundManager::SetVolume("level", 0.5f);
  EXPECT_FALSE(Audible());
  SoundManager::UnmuteAllMusics();
  EXPECT_TRUE(Audible());
  SoundManager::Pause();
  EXPECT_FALSE(Audible());
  SoundManager::Play("level");
  EXPECT_TRUE(Audible());
  EXPECT_EQ(SoundManager::GetVolume("level"), 0.5f);
  SoundManager::Remove("level");
  EXPECT_FALSE(Audible());
  EXPECT_EQ(SoundManager::GetVolume("level"), 0);
}

TEST_F(SoundManagerTest, AMutedSoundDoesNotStartAndOneSwitchedOffRunsUnheard) {
  // The name "tap" is taken, so a second registration is refused.
  EXPECT_FALSE(SoundManager::Add("elsewhere", "tap", false));
  SoundManager::Mute();
  SoundManager::Play("tap");
  EXPECT_EQ(SoundManager::GetDuration("tap"), 0);

  SoundManager::UnMute();
  PrefsManager::SetBool("sound_enabled", false);
  SoundManager::Play("tap", /*loop=*/true);
  // A duration above zero tells a sound that runs silently from one that did not start, which
  // answers 0.
  EXPECT_GT(SoundManager::GetDuration("tap"), 0);
  EXPECT_FALSE(Audible());
  SoundManager::UnmuteAllSounds();
  EXPECT_TRUE(Audible());
}

}  // namespace
}  // namespace game
