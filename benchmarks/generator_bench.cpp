#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>

#include "app/options.h"
#include "config/tables/conf_words.h"
#include "engine/core/random.h"
#include "framework/json/json_extensions.h"
#include "puzzle/generator/level_maker.h"

namespace bench {
namespace {

game::ConfWordBank BuiltWordBank() {
  std::ifstream file(game::BuiltInContentFolder() / "Assets/Res/Configs/WordTable.json");
  std::stringstream text;
  text << file.rdbuf();
  return game::JsonExtensions::FromText<game::ConfWordBank>(text.str());
}

// The largest boards, drawn as the developers' entry draws them. Each build is timed alone, so that the
// figures are the median and the 99th percentile of one level, restarts included.
void BuildLevel(benchmark::State& state) {
  const int idioms = static_cast<int>(state.range(0));
  game::LevelMaker maker(7);
  maker.Init(BuiltWordBank());
  engine::Random draw(11);
  std::vector<double> millis;
  int restarts = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
    const game::AutoLevelConf params{
        .sum = idioms, .hard = draw.Int(0, 3), .middle = draw.Int(0, 3), .take = draw.Int(29, 33), .easy = 6};
    const auto start = std::chrono::steady_clock::now();
    const auto level = maker.CreateConfFirstSync(params);
    millis.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!level) state.SkipWithError("a build gave up");
    restarts += maker.restarts();
    benchmark::DoNotOptimize(level);
  }
  std::ranges::sort(millis);
  const auto at = [&](double share) { return millis[static_cast<size_t>(share * (millis.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = millis.back();
  state.counters["restarts"] = static_cast<double>(restarts) / static_cast<double>(millis.size());
}
BENCHMARK(BuildLevel)->Arg(14)->Arg(10)->Iterations(3000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
