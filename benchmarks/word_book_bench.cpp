#include <benchmark/benchmark.h>

#include <cmath>

#include "app/app.h"
#include "app/start_up.h"
#include "config/config_mgr.h"
#include "data/player_data.h"
#include "engine/core/log.h"
#include "engine/io/temp_folder.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "rewards/collection/word_menu_pannel.h"

namespace bench {
namespace {

constexpr size_t kBookSize = 1000;
constexpr double kFrame = 1.0 / 60;
// A brisk fling: about a screen of the list in a third of a second.
constexpr float kStep = 48;

// The real game, offline, with a full word book open.
struct FullBook {
  FullBook() : app(game::AppSetup{Options(), clock, storage, /*seed=*/1, /*headless=*/true}) {
    game::StartUpLinks::Instance().showHome = nullptr;
    game::StartUpLinks::Instance().showFirstLevel = nullptr;
    Run(1.5);
    const auto& bank = *game::ConfigMgr::Instance().confWordBank.Value;
    for (const auto* list : {&bank.easy, &bank.normal, &bank.hard}) {
      for (const std::string& idiom : *list) {
        auto& book = game::PlayerData::Instance().collectIdiom;
        if (book && book->size() >= kBookSize) break;
        game::PlayerData::Instance().RecordIdiom(idiom);
      }
    }
    game::WordMenuPannel::Show();
    Run(1);
  }
  game::Options Options() {
    game::Options options;
    options.offline = true;
    options.dataFolder = data.path();
    return options;
  }
  void Run(double seconds) {
    const auto frames = static_cast<int>(std::ceil(seconds / kFrame));
    for (int i = 0; i < frames; ++i) Frame();
  }
  void Frame() {
    clock.Advance(kFrame);
    app.engine().Frame();
  }

  engine::LogCapture quiet{[](engine::LogLevel, std::string_view) {}};
  engine::TempFolder data;
  engine::VirtualClock clock;
  engine::DiskStorage storage;
  game::App app;
};

// One frame of the book scrolling through its whole length and back: the update, in which items are
// recycled and bound to the pages that come into view, and the draw list.
void WordBookScrollFrame(benchmark::State& state) {
  FullBook game;
  engine::Node* scroller = engine::Scene::Instance().root().FindDescendant("wordScroller");
  if (!scroller) return state.SkipWithError("the word book did not open");
  engine::Node& list = *scroller->Require<engine::ScrollView>().content;
  const float end = list.size().y - scroller->size().y;
  float direction = 1;
  size_t items = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop
    list.anchoredPosition.y += direction * kStep;
    if (list.anchoredPosition.y >= end || list.anchoredPosition.y <= 0) direction = -direction;
    game.Frame();
    game.app.engine().Paint();
    items = list.childCount();
  }
  const auto& book = game::PlayerData::Instance().collectIdiom;
  state.counters["idioms"] = static_cast<double>(book ? book->size() : 0);
  state.counters["listChildren"] = static_cast<double>(items);
  state.counters["listHeight"] = list.size().y;
}
BENCHMARK(WordBookScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
