/*
 * Follows a sound from the text of a score to what is mixed: ParseScores reads the notes, the
 * encoder makes an MP3, and Hear plays it through the engine's own decoder and mixer. The Score
 * and Mastering tests call these functions directly. The SoundsTest ones write a score file, run
 * the build and measure the MP3 it leaves in Audios.
 */
#include <cmath>
#include <numbers>

#include "content_builder/core/content_error.h"
#include "content_builder/sounds/mp3_encoding.h"
#include "content_builder/sounds/score.h"
#include "engine/audio/audio.h"
#include "tools/content_builder/build_fixture.h"

namespace content {
namespace {

using engine::kSampleRate;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

// What the game would send to the loudspeaker.
Recording Hear(const std::string& mp3, int times = 1) {
  // The buffer's size decides how much Mix fills, so times=2 also captures the music starting
  // over.
  Recording heard(engine::Mp3Decoder(mp3).length() * times);
  engine::Audio audio(/*silent=*/true);
  audio.PlayMusic(std::make_shared<engine::AudioClip>("sound", mp3));
  audio.Mix(heard);
  return heard;
}

// A cosine begins at its full height, so samples lost at the start show up in a comparison.
Recording Tone(double hertz, float height, size_t length) {
  Recording tone(length);
  for (size_t i = 0; i < length; ++i) {
    tone[i].left = tone[i].right = height * std::cos(2 * std::numbers::pi * hertz * i / kSampleRate);
  }
  return tone;
}

TEST(Score, ReadsNumberedNotation) {
  const auto scores = ParseScores("a.score", R"(
    # A remark.
    sound low key=C4 tempo=60 beats=2
    part flute octave=-1
      6,~ (- #4) |
      ff 1+5' (- 0) | - 0 |
    sound high like=low key=F#4)");
  const ScorePart& part = scores.at(1).parts.at(0);
  // The fields are start and length in beats, semitones above the key, loudness and ornament. 6
  // lies 9 semitones above 1 and the comma takes off 12, hence -3; 5 with an apostrophe is 7 + 12
  // = 19. The brackets fit two signs into one beat, so a dash in them lengthens the note before by
  // 0.5.
  EXPECT_THAT(
      part.staff.notes(),
      ElementsAre(FieldsAre(0, 1.5, -3, 80, Ornament::Vibrato), FieldsAre(1.5, 0.5, 6, 80, Ornament::None),
                  FieldsAre(2, 1.5, 0, 112, Ornament::None), FieldsAre(2, 1.5, 19, 112, Ornament::None)));
  // C4 is key 60; the part's octave takes off 12 and the note 3, which gives 45. The second sound
  // takes over the part but counts from F#4, 66.
  EXPECT_EQ(scores[0].KeyOf(part, part.staff.notes()[0]), 45);
  EXPECT_EQ(scores[1].KeyOf(part, part.staff.notes()[0]), 51);
  // Three bars of 2 beats at 60 beats a minute, closing rests included.
  EXPECT_EQ(scores[1].seconds(), 6);
}

TEST(Score, NamesTheLineOfAFault) {
  // A note out of range and a part that ends early in a loop are reported at the line of the
  // sound, not at that of the notes.
  const std::pair<const char*, const char*> cases[] = {
      {"1 2 3", ":1: notes need"},
      {"sound a tempo=0", ":1: tempo runs from"},
      {"sound a speed=1", ":1: unknown setting"},
      {"sound a key=H2", ":1: a key is written"},
      {"sound a like=b", ":1: like="},
      {"sound a\npart kazoo", ":2: unknown instrument"},
      {"sound a\npart harp\n\n1 2 3 4 | 1 2 3 |", ":4: a bar has 3 beats"},
      {"sound a\npart harp\n(1 2", ":3: a bracket"},
      {"sound a\npart harp\n1x", ":3: \"1x\" is not a note"},
      {"sound a key=B8\npart harp\n1'", ":1: the harp has a note out of range"},
      {"sound a loop\npart harp\n1 2\npart flute\n1", ":1: the flute ends early"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { ParseScores("a.score", fault.first); },
                testing::ThrowsMessage<ContentError>(HasSubstr(fault.second)));
  }
}

TEST(Mastering, MeasuresTheStandardsReferenceTone) {
  // A tenth of full scale in both channels is 20 * log10(0.1) = -20.
  EXPECT_NEAR(Loudness(Tone(997, 0.1f, kSampleRate), 0.4), -20, 0.1);
}

TEST(Mastering, ALoopComesRoundWithoutATick) {
  // 20,000 is no multiple of the 1152 samples in an MP3 frame, so the sizes below match only if
  // the encoder's padding is cut away.
  const Recording loop = Tone(441, 0.5f, 20'000);
  const Recording heard = Hear(EncodeLoopingMp3(loop), 2);
  ASSERT_EQ(heard.size(), 2 * loop.size());
  for (size_t i = 0; i < heard.size(); ++i) ASSERT_NEAR(heard[i].left, loop[i % loop.size()].left, 0.01) << i;
}

using SoundsTest = BuildFixture;

TEST_F(SoundsTest, AnEffectStartsAtOnceAtItsLoudnessAndFadesOut) {
  WriteSource("sounds/a.score", "sound ding length=0.5 loudness=-20\npart zither\n0 1 -");
  Run();
  const Recording heard = Hear(Asset("Audios/ding.mp3"));
  ASSERT_EQ(heard.size(), kSampleRate / 2);
  // The score opens with a rest, which has to be cut off for the first hundredth of a second to be
  // this loud.
  EXPECT_GT(Peak(std::span(heard).first(kSampleRate / 100)), Peak(heard) / 4);
  EXPECT_LT(Peak(std::span(heard).last(100)), 0.001);
  EXPECT_NEAR(Loudness(heard, 0.2), -20, 0.5);
}

TEST_F(SoundsTest, ALoopsLastNoteRingsOnOverItsStart) {
  WriteSource("sounds/a.score", "sound tune loop tempo=120\npart harp ring=1\n0 0 0 (0 1)");
  Run();
  const Recording heard = Hear(Asset("Audios/tune.mp3"));
  ASSERT_EQ(heard.size(), 2 * kSampleRate);
  // Four beats at 120 a minute take 2 seconds and the note enters at 1.75, after nothing but
  // rests. Sound in the first 1000 samples is therefore its ring, carried round to the start.
  EXPECT_GT(Peak(std::span(heard).first(1000)), Peak(std::span(heard).last(1000)) / 2);
}

TEST_F(SoundsTest, ASilentSoundFailsTheBuild) {
  WriteSource("sounds/a.score", "\nsound hush\npart harp\n0");
  EXPECT_THAT([&] { Run(); },
              testing::ThrowsMessage<ContentError>(HasSubstr("a.score:2: the sound is silent")));
}

}  // namespace
}  // namespace content
