/*
 * Turns every score below the source's "sounds" folder into an MP3 under "Audios". All scores are
 * parsed first, one file after another; then each is handled as a parallel task of its own. A task
 * performs the score to MIDI and hands that to the cache together with a callback that
 * synthesises, masters and encodes it. Performing therefore runs in each build, since its result
 * is part of what the cache is asked for.
 */
#include "content_builder/sounds/sounds_step.h"

#include "content_builder/core/files.h"
#include "content_builder/core/parallel.h"
#include "content_builder/core/process.h"
#include "content_builder/core/text.h"
#include "content_builder/sounds/mastering.h"
#include "content_builder/sounds/mp3_encoding.h"
#include "content_builder/sounds/performance.h"

namespace content {
namespace {

// Raise it with any change to the mastering or the encoding, so that cached sounds are made again.
constexpr int kRecipeVersion = 1;

// Loading samples on demand saves unpacking the whole sound font for every click.
constexpr std::string_view kSynthesiser =
    "fluidsynth --quiet --no-midi-in --no-shell --sample-rate=44100 --gain=0.5 --chorus=0 "
    "-o synth.dynamic-sample-loading=1 -o synth.lock-memory=0 -o synth.midi-bank-select=xg "
    "-o synth.default-soundfont= -o synth.reverb.room-size=0.7 -o synth.reverb.damp=0.45 "
    "-o synth.reverb.width=0.9 -o synth.reverb.level=0.9 "
    "--audio-file-type=raw --audio-file-format=float --fast-render=/dev/stdout "
    "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3 /dev/stdin";
// Compared with the peak of float samples; against a full scale of 1 this is 80 dB down.
constexpr float kSilence = 1e-4f;

// The MIDI goes in on standard input and raw float samples come back on standard output, so no
// temporary files are needed. The division rounds down, and the copy is limited to the recording's
// own size, so bytes that do not fill a whole sample at the end are dropped.
Recording Synthesise(const std::string& midi) {
  const auto words = Split(kSynthesiser);
  const std::string bytes = RunProgram({words.begin(), words.end()}, midi);
  Recording recording(bytes.size() / sizeof(engine::StereoSample));
  bytes.copy(reinterpret_cast<char*>(recording.data()), std::span(recording).size_bytes());
  return recording;
}

// Silence is looked for in the raw recording, before mastering works on its loudness.
std::string Render(const Score& score, const std::string& midi) {
  Recording recording = Synthesise(midi);
  if (Peak(recording) < kSilence) score.where.Fail("the sound is silent (is the sound font installed?)");
  if (score.loop) return EncodeLoopingMp3(MasterLoop(std::move(recording), score.seconds(), score.loudness));
  return EncodeMp3(MasterEffect(std::move(recording), score.maxSeconds, score.loudness));
}

std::string RenderThroughCache(const Score& score, const Cache& cache) {
  // Must name everything besides the MIDI that shapes the result. If Render comes to read another
  // setting of the score, add it here, or a change to that setting alone would leave the cache key
  // as it was.
  const std::string recipe = fmt::format("sound {} {} {} {} {} {}", kRecipeVersion, kSynthesiser, score.loop,
                                         score.seconds(), score.maxSeconds, score.loudness);
  const std::string midi = Perform(score);
  return cache.Get(recipe, midi, [&] { return Render(score, midi); });
}

}  // namespace

void BuildSounds(Context& context) {
  std::vector<Score> scores;
  for (const auto& file : FilesBelow(context.source() / "sounds", ".score")) {
    std::ranges::move(ParseScores(file, ReadFile(file)), std::back_inserter(scores));
  }
  // The list of scores is complete and no longer changes, so the tasks can hold references into
  // it. They share the context and its cache, which are called from several tasks at once.
  ParallelFor(scores.size(), [&](size_t i) {
    const Score& score = scores[i];
    context.Write("Audios/" + score.name + ".mp3", RenderThroughCache(score, context.cache()), score.where);
  });
}

}  // namespace content
