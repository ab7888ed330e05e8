#include <benchmark/benchmark.h>

#include "config/config_mgr.h"
#include "headless_game.h"

namespace bench {
namespace {

// Every row that start-up leaves as text, as if each level and idiom were asked for once.
size_t DecodeAllRows(game::ConfigMgr& config) {
  size_t rows = 0;
  for (auto* table : {config.confWordInfo.Value.get(), config.confWordInfoLong.Value.get()}) {
    for (const std::string& word : table->Keys()) rows += table->TryGetValue(word) != nullptr;
  }
  for (const int level : config.confFirst.Value->Keys())
    rows += config.confFirst.Value->TryGetValue(level) != nullptr;
  for (int i = 0; i < config.backupFirst.Value->Count(); ++i)
    rows += config.backupFirst.Value->TryGetValue(i) != nullptr;
  return rows;
}

// From a fresh engine each time, so that every table is read from its bundle and not from the loader's cache.
void LoadAllTables(benchmark::State& state) {
  int frames = 0;
  size_t rows = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
    state.PauseTiming();
    {
      HeadlessGame game;
      game::ConfigMgr config;
      const int before = game.frames();
      state.ResumeTiming();
      if (const std::string error = game.Await(config.Init()); !error.empty())
        state.SkipWithError(error.c_str());
      rows = DecodeAllRows(config);
      state.PauseTiming();
      frames = game.frames() - before;
    }
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(LoadAllTables)->Unit(benchmark::kMillisecond)->Iterations(20);

// The part of start-up that is the tables' own: loading them with every row still text.
void InitTables(benchmark::State& state) {
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
    state.PauseTiming();
    {
      HeadlessGame game;
      game::ConfigMgr config;
      state.ResumeTiming();
      game.Await(config.Init());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(InitTables)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
