// Measures the release game against a bare SDL window in the same run, prints each figure beside its bound,
// and exits with 1 when one is missed. Each probe runs in a child process of its own (see probes.cpp).
//
//   measure [--runs N] [--levels N] [--only first-frame,screens,levels,minimised] [--ci]
//
// --ci judges only what neither a busy machine nor a sanitizer's own memory can sway: no growth of the scene
// or of what the heap holds over the levels, and no frame while minimised; the other figures are printed.

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/clock.h"
#include "probes.h"
#include "process_stats.h"

extern char** environ;

namespace measure {
namespace {

constexpr double kMiB = 1024;
constexpr double kFrameMs = 1000.0 / 60;

struct Line {
  double at;  // seconds since the child was started
  std::vector<std::string> words;
};

struct Child {
  std::vector<Line> lines;
  int status = -1;
  double start = 0;
};

// Starts the program with the arguments and reads its lines as they come, noting when each came.
Child Run(const std::vector<std::string>& argv) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  // The game's and the sound library's complaints would break up the table; they are shown on a failure.
  const std::filesystem::path errors =
      std::filesystem::temp_directory_path() / fmt::format("measure-{}.log", getpid());
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const double start = WallSeconds();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);
  Child child;
  child.start = start;
  FILE* out = fdopen(pipeEnds[0], "r");
  char* buffer = nullptr;
  size_t size = 0;
  for (ssize_t length; (length = getline(&buffer, &size, out)) > 0;) {
    std::istringstream words(std::string(buffer, static_cast<size_t>(length)));
    Line line{WallSeconds() - start, {}};
    for (std::string word; words >> word;) line.words.push_back(word);
    if (!line.words.empty()) child.lines.push_back(std::move(line));
  }
  free(buffer);
  fclose(out);
  waitpid(pid, &child.status, 0);
  if (child.status != 0) {
    std::ifstream log(errors);
    std::vector<std::string> last;
    for (std::string text; std::getline(log, text);)
      if (!text.starts_with("ALSA")) last.push_back(text);
    fmt::print(stderr, "{} failed:\n", argv[0]);
    for (size_t i = last.size() > 10 ? last.size() - 10 : 0; i < last.size(); ++i)
      fmt::print(stderr, "  {}\n", last[i]);
  }
  std::filesystem::remove(errors);
  return child;
}

const Line* Find(const Child& child, const std::string& key) {
  for (const Line& line : child.lines)
    if (line.words[0] == key) return &line;
  return nullptr;
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.empty() ? 0 : values[values.size() / 2];
}

class Table {
 public:
  explicit Table(bool judgeAll) : judgeAll_(judgeAll) {}

  // `machine` marks a figure that depends on the machine and the build, judged only in a full run.
  void Row(const std::string& what, const std::string& figure, const std::string& bound, bool met,
           bool machine = true) {
    const bool judged = judgeAll_ || !machine;
    if (judged && !met) ++missed_;
    fmt::print("{:<58} {:>16}  {:<22} {}\n", what, figure, bound, !judged ? "-" : met ? "ok" : "MISSED");
    std::fflush(stdout);
  }
  void Note(const std::string& text) { fmt::print("  {}\n", text); }
  int missed() const { return missed_; }

 private:
  bool judgeAll_;
  int missed_ = 0;
};

struct Settings {
  std::string self;
  std::string bare;
  int runs = 5;
  int levels = 500;
  std::vector<std::string> only;
  bool ci = false;

  bool Wants(const std::string& probe) const { return only.empty() || std::ranges::count(only, probe) > 0; }
};

struct Bare {
  double seconds = 0;
  double mib = 0;
};

Bare FirstFrames(const Settings& settings, Table& table) {
  std::vector<double> bareTimes, bareMemory, gameTimes, gameMemory, completeTimes, completeFrames;
  // Taken in turns, so that a change in the machine's load falls on both alike.
  for (int run = 0; run < settings.runs; ++run) {
    for (const bool game : {false, true}) {
      const Child child = game ? Run({settings.self, "--probe", "first-frame"}) : Run({settings.bare});
      const Line* ready = Find(child, "ready");
      const Line* rss = Find(child, "rss");
      if (!ready || !rss || child.status != 0)
        throw std::runtime_error(game ? "the game did not start" : "no bare window");
      // A child may say when its picture was shown, on the same clock, ahead of the line itself.
      const double shown = ready->words.size() > 1 ? std::stod(ready->words[1]) - child.start : ready->at;
      (game ? gameTimes : bareTimes).push_back(shown);
      (game ? gameMemory : bareMemory).push_back(std::stod(rss->words[1]) / kMiB);
      if (const Line* complete = game ? Find(child, "complete") : nullptr) {
        completeTimes.push_back(complete->at);
        completeFrames.push_back(std::stod(complete->words[1]));
      }
    }
  }
  const Bare bare{Median(bareTimes), Median(bareMemory)};
  const double game = Median(gameTimes);
  table.Row("bare SDL window: first frame (median)", fmt::format("{:.3f} s", bare.seconds), "", true);
  table.Row("bare SDL window: memory", fmt::format("{:.0f} MiB", bare.mib), "", true);
  table.Row("(1) game's first frame (median of " + std::to_string(settings.runs) + ")",
            fmt::format("{:.3f} s", game), fmt::format("<= {:.3f} s (2x)", 2 * bare.seconds),
            game <= 2 * bare.seconds);
  table.Note(fmt::format("game {:.3f}..{:.3f} s, bare {:.3f}..{:.3f} s; game at its first frame {:.0f} MiB",
                         *std::ranges::min_element(gameTimes), *std::ranges::max_element(gameTimes),
                         *std::ranges::min_element(bareTimes), *std::ranges::max_element(bareTimes),
                         Median(gameMemory)));
  if (!completeTimes.empty())
    table.Note(fmt::format("the loading art complete at {:.3f} s, in frame {:.0f} (medians)",
                           Median(completeTimes), Median(completeFrames)));
  return bare;
}

// A window that its own button did not close leaves the player nowhere to go, and spoils what the tour
// visits after it: a fault on any machine.
void StuckWindows(const Child& child, Table& table) {
  for (const Line& line : child.lines) {
    if (line.words[0] != "stuck" || line.words.size() < 3) continue;
    std::string door = line.words[2];
    for (size_t i = 3; i < line.words.size(); ++i) door += " " + line.words[i];
    table.Row(fmt::format("screens: {} did not close (opened by {})", line.words[1], door), "stuck", "",
              false,
              /*machine=*/false);
  }
}

void Screens(const Settings& settings, const Bare& bare, Table& table) {
  const Child child = Run({settings.self, "--probe", "screens"});
  for (const Line& line : child.lines) {
    if (line.words[0] == "missing") {
      std::string text;
      for (const std::string& word : line.words) text += word + " ";
      table.Note(text);
    }
  }
  StuckWindows(child, table);
  const Line* rss = Find(child, "rss");
  if (child.status != 0 || !rss) {
    table.Row("screens: the tour ended", "failed", "", false, /*machine=*/false);
    return;
  }
  const double above = std::stod(rss->words[1]) / kMiB - bare.mib;
  table.Row("(2) memory above the bare window, every screen visited", fmt::format("{:.0f} MiB", above),
            "<= 150 MiB", above <= 150);
  if (const Line* heap = Find(child, "heap"))
    table.Note(fmt::format("of which the heap holds {:.0f} MiB", std::stod(heap->words[1]) / kMiB));
  std::set<std::string> timed;
  for (const Line& line : child.lines) {
    if (line.words[0] != "frame") continue;
    timed.insert(line.words[1]);
    const double p99 = std::stod(line.words[4]);
    table.Row(
        fmt::format("(4) CPU a frame before rasterising, p99: {} ({} frames)", line.words[1], line.words[2]),
        fmt::format("{:.3f} ms", p99), "<= 2 ms", p99 <= 2);
    table.Note(fmt::format("median {} ms, most {} ms", line.words[3], line.words[5]));
  }
  // The tour names each screen it reached and each door that let it in nowhere: "every screen" holds only if
  // each was reached and timed.
  for (const Line& line : child.lines) {
    if (line.words[0] == "missing")
      table.Row(fmt::format("(4) {}: its screen never reached", line.words[1]), "missing", "", false,
                /*machine=*/false);
    if (line.words[0] == "screen" && !timed.contains(line.words[2]))
      table.Row(fmt::format("(4) CPU a frame before rasterising, p99: {} (0 frames)", line.words[2]),
                "none timed", "<= 2 ms", false, /*machine=*/false);
  }
  for (const Line& line : child.lines) {
    if (line.words[0] != "open") continue;
    const bool cold = line.words[1].starts_with("cold:");
    // Cold or not, a window that never comes up is a fault, not a slow figure.
    if (line.words[2] == "never") {
      table.Row(fmt::format("(5) {} opens: never drawn", line.words[1]), line.words[3] + " frames", "", false,
                /*machine=*/false);
      continue;
    }
    const int frames = std::stoi(line.words[2]);
    const double ms = std::stod(line.words[3]);
    if (cold) {
      table.Note(fmt::format("{} first opening, assets loading: drawn {} frames on, {:.2f} ms of CPU",
                             line.words[1].substr(5), frames, ms));
      continue;
    }
    // The start button lets the energy fly to it before the level screen opens, as it is meant to.
    if (line.words[1] == "level") {
      table.Note(
          fmt::format("level screen after the energy's flight: {} frames on, {:.2f} ms of CPU", frames, ms));
      continue;
    }
    table.Row(fmt::format("(5) {} ready, assets cached: frames / CPU", line.words[1]),
              fmt::format("{} / {:.2f} ms", frames, ms), fmt::format("<= 1 / {:.1f} ms", kFrameMs),
              frames <= 1 && ms <= kFrameMs);
  }
}

struct LevelSample {
  double mib;
  double nodes;
  double heapMib;
  // Levels of one shape have scenes of one size.
  std::string shape;
};

struct NodesGrowth {
  double most = 0;
  std::string shape;
  int shapes = 0;
};

// The largest scene of each board shape in the later levels against the largest of that shape in the earlier:
// boards differ, and a scene's size follows its board's, so only like is weighed against like.
NodesGrowth NodesGrowthByShape(const std::vector<LevelSample>& samples, size_t from, size_t middle) {
  std::map<std::string, std::pair<double, double>> largest;  // earlier, later; -1 when not seen
  for (size_t i = from; i < samples.size(); ++i) {
    auto& [earlier, later] = largest.try_emplace(samples[i].shape, -1, -1).first->second;
    double& side = i < middle ? earlier : later;
    side = std::max(side, samples[i].nodes);
  }
  NodesGrowth growth;
  for (const auto& [shape, sides] : largest) {
    if (sides.first < 0 || sides.second < 0) continue;
    const double grown = sides.second - sides.first;
    if (++growth.shapes == 1 || grown > growth.most) {
      growth.most = grown;
      growth.shape = shape;
    }
  }
  return growth;
}

void Levels(const Settings& settings, Table& table) {
  const Child child = Run({settings.self, "--probe", "levels", "--levels", std::to_string(settings.levels)});
  std::vector<LevelSample> samples;
  for (const Line& line : child.lines)
    if (line.words[0] == "level" && line.words.size() >= 6)
      samples.push_back({std::stod(line.words[2]) / kMiB, std::stod(line.words[3]),
                         std::stod(line.words[4]) / kMiB, line.words[5]});
  if (child.status != 0 || std::ssize(samples) < settings.levels) {
    table.Row("(3) levels played", fmt::format("{} of {}", samples.size(), settings.levels), "all", false,
              /*machine=*/false);
    return;
  }
  // After a tenth of the run, when every kind of board has been built once; then the first half against the
  // second.
  const size_t warm = samples.size() / 10, middle = warm + (samples.size() - warm) / 2;
  const auto half = [&](size_t from, size_t to, double LevelSample::* member) {
    std::vector<double> values;
    for (size_t i = from; i < to; ++i) values.push_back(samples[i].*member);
    return std::pair(Median(values), *std::ranges::max_element(values));
  };
  const auto growth = [&](double LevelSample::* member) {
    const auto [early, earlyTop] = half(warm, middle, member);
    const auto [late, lateTop] = half(middle, samples.size(), member);
    return std::pair(late - early, lateTop - earlyTop);
  };
  const std::string span = fmt::format("{} levels", samples.size());
  // Memory by the medians of the halves, as a cash bag's picture comes and goes, and nodes by the largest of
  // each board shape; a leak raises both. Two MiB is well below a leak's pace over a run. What the heap holds
  // is judged everywhere: unlike the resident memory, it depends neither on the allocator's caching nor on a
  // sanitizer's quarantine.
  const double memory = growth(&LevelSample::mib).first, heap = growth(&LevelSample::heapMib).first;
  const NodesGrowth nodes = NodesGrowthByShape(samples, warm, middle);
  table.Row("(3) memory growth, " + span + " (median, later half - earlier)",
            fmt::format("{:+.1f} MiB", memory), "<= +2 MiB", memory <= 2);
  table.Row("(3) heap growth, " + span + " (median, later half - earlier)", fmt::format("{:+.1f} MiB", heap),
            "<= +2 MiB", heap <= 2, /*machine=*/false);
  if (nodes.shapes == 0) {
    table.Row("(3) scene nodes growth, " + span + ": no board shape in both halves", "none", "largest <= 0",
              false, /*machine=*/false);
  } else {
    table.Row(
        fmt::format("(3) scene nodes growth, {}, largest of each of {} board shapes", span, nodes.shapes),
        fmt::format("{:+.0f}", nodes.most), "<= 0", nodes.most <= 0, /*machine=*/false);
    table.Note(fmt::format("most grown: boards of {} cells/blocked/idioms/kind; all boards: median {:+.0f}",
                           nodes.shape, growth(&LevelSample::nodes).first));
  }
  const size_t step = std::clamp<size_t>(samples.size() / 10, 1, 50);
  std::string trace = fmt::format("MiB/heap MiB/nodes every {} levels:", step);
  for (size_t i = 0; i < samples.size(); i += step)
    trace += fmt::format(" {:.0f}/{:.0f}/{:.0f}", samples[i].mib, samples[i].heapMib, samples[i].nodes);
  table.Note(trace);
  for (const Line& line : child.lines)
    if (line.words[0] == "detour") table.Note("on the way: " + line.words[1]);
  if (const Line* seconds = Find(child, "seconds")) table.Note("played in " + seconds->words[1] + " s");
}

void Minimised(const Settings& settings, Table& table) {
  const Child child = Run({settings.self, "--probe", "minimised"});
  const Line* shown = Find(child, "shown");
  const Line* hidden = Find(child, "minimised");
  const Line* back = Find(child, "restored");
  if (child.status != 0 || !shown || !hidden || !back) {
    table.Row("(6) minimised: the run ended", "failed", "", false, /*machine=*/false);
    return;
  }
  const double cpu = std::stod(hidden->words[2]) * 100;
  table.Row(fmt::format("(6) frames drawn while minimised ({} s)", hidden->words[3]), hidden->words[1], "0",
            hidden->words[1] == "0", /*machine=*/false);
  table.Row("(6) CPU while minimised, share of one core", fmt::format("{:.2f} %", cpu), "<= 2 %", cpu <= 2);
  table.Row(fmt::format("(6) frames once restored ({} s)", back->words[3]), back->words[1], "> 0",
            back->words[1] != "0", /*machine=*/false);
  table.Note(fmt::format("shown: {} frames in {} s, CPU {:.1f} % of one core", shown->words[1],
                         shown->words[3], std::stod(shown->words[2]) * 100));
}

}  // namespace
}  // namespace measure

int main(int argc, char** argv) {
  using namespace measure;
  // As the game's own main does.
  engine::PinTimeZone();
  CLI::App parser("Measures the game against a bare SDL window");
  Settings settings;
  std::string probe;
  std::string only;
  parser.add_option("--runs", settings.runs, "Start-ups of each to take the median of")
      ->check(CLI::Range(1, 100));
  parser.add_option("--levels", settings.levels, "Levels to play for the growth check")
      ->check(CLI::Range(1, 100000));
  parser.add_option("--only", only, "Comma-separated: first-frame, screens, levels, minimised");
  parser.add_flag("--ci", settings.ci, "Judge only scene and heap growth and drawing while minimised");
  parser.add_option("--probe", probe)->group("");
  CLI11_PARSE(parser, argc, argv);
  if (!probe.empty()) return RunProbe(probe, settings.levels);

  std::stringstream list(only);
  for (std::string item; std::getline(list, item, ',');) settings.only.push_back(item);
  settings.self = std::filesystem::canonical("/proc/self/exe").string();
  settings.bare = (std::filesystem::path(settings.self).parent_path() / "bare-window").string();
  // Both windows need no display server unless one is asked for.
  setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
  fmt::print("measure: video driver {}, {} cores, load {}\n", getenv("SDL_VIDEODRIVER"),
             std::thread::hardware_concurrency(), [] {
               std::ifstream load("/proc/loadavg");
               std::string text;
               std::getline(load, text);
               return text;
             }());
  Table table(!settings.ci);
  try {
    Bare bare;
    if (settings.Wants("first-frame") || settings.Wants("screens")) bare = FirstFrames(settings, table);
    if (settings.Wants("screens")) Screens(settings, bare, table);
    if (settings.Wants("levels")) Levels(settings, table);
    if (settings.Wants("minimised")) Minimised(settings, table);
  } catch (const std::exception& error) {
    fmt::print(stderr, "measure: {}\n", error.what());
    return 1;
  }
  fmt::print("{}\n",
             table.missed() == 0 ? "every bound met" : fmt::format("{} bound(s) missed", table.missed()));
  return table.missed() == 0 ? 0 : 1;
}
