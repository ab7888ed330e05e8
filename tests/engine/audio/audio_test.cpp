/*
 * Encodes a sine tone as MP3, plays it through Audio and measures the mixed samples. The fixture's
 * Audio is silent and the tests call Mix themselves, so playing time advances by exactly the
 * samples they ask for. The last tests create Audio objects that want a device and choose the SDL
 * driver through the environment, to cover a device that fails, one that plays and one that is
 * still opening.
 */
#include "engine/audio/audio.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <thread>

#include "engine/io/file.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using Samples = std::vector<StereoSample>;

// Whole waves, but no whole number of MP3 frames, so the encoder has to pad it.
constexpr int kToneLength = 10'000;

// One wave is 100 samples long and peaks at 0.5. The remainder keeps the angle small, so precision
// does not fade with the index.
float ToneAt(size_t sample) { return 0.5f * std::sin(2 * std::numbers::pi_v<float> * (sample % 100) / 100); }

AudioClipPtr EncodeTone() {
  std::vector<int16_t> pcm(kToneLength);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(ToneAt(i) * 32767);
  test::TempFolder folder;
  folder.Write("tone.raw", {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
  // Needs the lame encoder on the path. The input is headerless, so the flags have to say that it
  // is raw and mono.
  const auto command =
      fmt::format("cd '{}' && lame --quiet -r -m m -V 0 tone.raw tone.mp3 2>log", folder.path().string());
  EXPECT_EQ(std::system(command.c_str()), 0);
  return std::make_shared<AudioClip>("tone", ReadFile(folder / "tone.mp3").value());
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (const StereoSample& sample : samples) peak = std::max(peak, std::abs(sample.left));
  return peak;
}

struct AudioTest : testing::Test {
  // Moves the mixer on by this many samples, also where a caller ignores the result.
  Samples Listen(size_t count) {
    Samples samples(count);
    audio.Mix(samples);
    return samples;
  }

  // How loud it is once any fade is over.
  float Level() {
    Listen(1000);
    // Two whole waves, so the peak is caught wherever the wave stands.
    return Peak(Listen(200));
  }

  const AudioClipPtr tone = EncodeTone();
  Audio audio{/*silent=*/true};
};

TEST_F(AudioTest, MusicLoopsSampleForSample) {
  // Holds only if the encoder's padding is cut off again.
  EXPECT_FLOAT_EQ(tone->duration() * kSampleRate, kToneLength);
  audio.PlayMusic(tone);
  // Three and a half rounds cross the seam three times. The tone is a whole number of waves, so
  // ToneAt simply continues over it.
  const Samples heard = Listen(kToneLength * 7 / 2);
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i].right, ToneAt(i), 0.01) << "sample " << i;
}

TEST_F(AudioTest, EffectsOverlapWithoutClippingAndEnd) {
  const SoundId first = audio.Play(tone, 0.2f);
  audio.Play(tone, 0.4f);
  // Both start on the same sample, so their peaks add up: 0.5 * (0.2 + 0.4).
  EXPECT_NEAR(Level(), 0.3, 0.01);
  for (int i = 0; i < 40; ++i) audio.Play(tone);
  EXPECT_FALSE(audio.IsPlaying(first)) << "the oldest gives way";
  // Unlimited, so many tones in step would add up to far more than 1.
  EXPECT_LE(Level(), 1);
  Listen(kToneLength);
  EXPECT_EQ(Level(), 0);
}

TEST_F(AudioTest, StoppingAClipFadesAllItsPlayingsAndSparesOthers) {
  audio.Play(tone, 0.5f);
  audio.Play(tone, 0.5f);
  // A copy with the same bytes is another clip, because stopping goes by the object and not by its
  // content.
  audio.PlayMusic(std::make_shared<AudioClip>(*tone), 0.2f);
  Listen(1025);  // To the top of a wave.
  audio.Stop(*tone);
  // Right after the stop the fade has hardly begun: 0.25 + 0.25 from the effects and 0.1 from the
  // music.
  EXPECT_NEAR(Listen(1)[0].left, 0.6, 0.02);
  EXPECT_NEAR(Level(), 0.1, 0.01);
}

TEST_F(AudioTest, PausingHoldsThePlaceWhileMutingRunsOn) {
  const SoundId effect = audio.Play(tone);
  audio.PlayMusic(tone);
  audio.SetMusicPaused(true);
  audio.SetAllPaused(true);
  // Twice the tone's length passes, so an effect that ran on while paused would be over by now.
  EXPECT_EQ(Peak(Listen(2 * kToneLength)), 0);
  audio.SetAllPaused(false);
  // The music has a pause of its own, which lifting the general one leaves in place.
  EXPECT_NEAR(Level(), 0.5, 0.01) << "the effect alone";

  audio.SetMuted(true);
  EXPECT_EQ(Level(), 0);
  Listen(kToneLength);
  EXPECT_FALSE(audio.IsPlaying(effect));

  audio.SetMuted(false);
  audio.SetMusicPaused(false);
  audio.SetMusicVolume(0.5f);
  EXPECT_NEAR(Level(), 0.25, 0.01);
}

TEST_F(AudioTest, MissingAndDamagedClipsAreHarmless) {
  audio.PlayMusic(tone);
  // Null is ignored and does not stop the music that is playing.
  audio.PlayMusic(nullptr);
  EXPECT_EQ(audio.music(), tone);
  EXPECT_EQ(audio.Play(nullptr), SoundId::None);
  // No bytes at all, bytes that are no MP3, and an MP3 cut off after its first 100 bytes.
  for (const std::string& bytes :
       {std::string(), std::string(5000, '\xff'), std::string(tone->mp3(), 0, 100)}) {
    audio.PlayMusic(std::make_shared<AudioClip>("damaged", bytes));
    EXPECT_EQ(Level(), 0);
  }
}

TEST_F(AudioTest, WithoutADeviceSoundsStillTakeTheirTime) {
  // SDL knows no such driver, so opening fails and Audio turns silent. The variable must be set
  // before Audio is made.
  const test::ScopedEnvironment driver("SDL_AUDIODRIVER", "none-such");
  Audio deaf(/*silent=*/false);
  ASSERT_TRUE(deaf.silent());
  const SoundId effect = deaf.Play(tone);
  // Without a device Update moves the sounds on. The tone ends between 0.2 and 0.3 seconds.
  deaf.Update(0.2f);
  EXPECT_TRUE(deaf.IsPlaying(effect));
  deaf.Update(0.1f);
  EXPECT_FALSE(deaf.IsPlaying(effect));
  EXPECT_THAT(deaf.history(), testing::ElementsAre("tone"));
}

TEST_F(AudioTest, ADevicePlaysOnItsOwnThread) {
  const test::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  Audio loud(/*silent=*/false);
  const SoundId effect = loud.Play(tone);
  for (int i = 0; i < 6000 && loud.IsPlaying(effect); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Passes no time of its own, so the effect can end only because the device consumes samples.
    // The loop gives up after about a minute.
    loud.Update(0);
  }
  EXPECT_FALSE(loud.silent());
  EXPECT_FALSE(loud.IsPlaying(effect));
}

// The device opens on a thread of its own; an Audio that goes while it opens must leave nothing behind that
// mixes into it.
TEST_F(AudioTest, AnAudioMayGoWhileItsDeviceIsStillOpening) {
  const test::ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
  for (int round = 0; round < 3; ++round) {
    Audio brief(/*silent=*/false);
    // A looping sound would never end by itself, so it is still playing when its Audio goes.
    brief.Play(tone, 1, /*loop=*/true);
    // One round also runs an update before the end; the others go without any.
    if (round == 1) brief.Update(0);
  }
  Audio last(/*silent=*/false);
  for (int i = 0; i < 6000 && last.silent(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    last.Update(0);
  }
  EXPECT_FALSE(last.silent());
}

}  // namespace
}  // namespace engine
