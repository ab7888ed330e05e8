/*
 * Keeps the countdowns in one shared list, outside the component, so that the static calls can
 * reach them. The component's frame update ticks the clocks and then drops those that no longer
 * run; its pause callback adds the time spent in the background. A saved countdown is stored in
 * the preferences as its end moment, from which a later Get builds the clock anew. Time-outs are
 * ordinary clocks whose id is a counted number.
 */
#include "framework/time/timer_manager.h"

#include <map>
#include <utility>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "framework/collections/cached_list.h"
#include "framework/prefs/prefs_manager.h"
#include "framework/util/log.h"

namespace game {
namespace {

namespace chrono = std::chrono;
using ClockPtr = TimerManager::ClockPtr;

struct Timers {
  Ref<TimerManager> ticker;
  // Oldest first, which is the order of time-outs that fall in one frame.
  CachedList<ClockPtr> clocks;
  // Raised before use, so the first time-out is "1", in the same id space as the named clocks.
  int timeOutId = 0;
  std::map<std::string, double> marks;
};

Timers& timers() { return Singleton<Timers>(); }

ClockPtr FindLive(const std::string& id) {
  const CachedList<ClockPtr>& clocks = timers().clocks;
  for (int i = 0; i < clocks.Count(); ++i) {
    if (clocks[i]->ID() == id) return clocks[i];
  }
  return nullptr;
}

std::string EndKey(const std::string& id) { return "ClockEnd_" + id; }

// Rebuilds a saved clock with the time left until its end: 90 seconds before the end it gets a
// total of 90. An end that is past or cannot be read deletes the key and gives null.
ClockPtr Revive(const std::string& id) {
  const std::string saved = PrefsManager::GetString(EndKey(id));
  if (saved.empty()) return nullptr;
  // Holds its own copy of the id, since as a handler it runs long after this call.
  const auto forget = [id] { PrefsManager::DeleteKey(EndKey(id)); };
  const std::optional<DateTime> end = DateTime::Parse(saved);
  const DateTime now = DateTime::Now();
  if (!end || *end <= now) {
    forget();
    return nullptr;
  }
  ClockPtr clock = TimerManager::Add(id, static_cast<float>((*end - now) / chrono::seconds(1)));
  clock->OnComplete.Add({nullptr, forget});
  return clock;
}

}  // namespace

void TimerManager::Initialize() {
  if (timers().ticker) return;
  Node& root = Scene::Instance().root();
  Node* uiRoot = root.FindDescendant("UIRoot");
  timers().ticker = (uiRoot ? *uiRoot : root).AddChild("TimerManager").Add<TimerManager>();
}

ClockPtr TimerManager::Add(const std::string& id, float totalSeconds, float startSeconds, int repetitions,
                           int tickMilliseconds) {
  Initialize();
  ClockPtr clock = FindLive(id);
  if (!clock) {
    clock = std::make_shared<TimerClock>(id, tickMilliseconds);
    timers().clocks.Add(clock);
  }
  // A total of 0 or less leaves a running clock as it was; a new one then stays idle and goes at
  // the next frame.
  if (totalSeconds > 0) clock->Start(totalSeconds, startSeconds, repetitions);
  return clock;
}

ClockPtr TimerManager::AddSave(const std::string& id, int totalSeconds) {
  const DateTime end = DateTime::Now() + chrono::seconds(totalSeconds);
  // The key outlasts this clock; a Get after the end finds the moment past and deletes it.
  PrefsManager::SetString(EndKey(id), end.Format(DateTime::kFullPattern));
  return Add(id, static_cast<float>(totalSeconds));
}

ClockPtr TimerManager::Get(const std::string& id) {
  const ClockPtr clock = FindLive(id);
  return clock ? clock : Revive(id);
}

void TimerManager::Remove(const std::string& id) {
  if (const ClockPtr clock = FindLive(id)) {
    clock->Stop();
    timers().clocks.Remove(clock);
  }
}

// The marks and the time-out counter stay, so later time-outs get fresh ids.
void TimerManager::Reset() { timers().clocks.Clear(); }

int TimerManager::SetTimeOut(Handler<> action, float milliseconds) {
  if (milliseconds <= 0) {
    Log::Error("TimerManager SetTimeOut time is Zero!");
    return -1;
  }
  const int id = ++timers().timeOutId;
  // A clock shorter than a millisecond would never start.
  Add(id, std::max(milliseconds, 1.f) / 1000)->OnComplete.Add(std::move(action));
  return id;
}

void TimerManager::UpdateIntervalProperty(const std::string& name) {
  timers().marks[name] = Time::Instance().game();
}

float TimerManager::GetIntervalProperty(const std::string& name) {
  const auto mark = timers().marks.find(name);
  return mark == timers().marks.end() ? 0 : static_cast<float>(Time::Instance().game() - mark->second);
}

void TimerManager::UpdateClock() {
  // Handlers may add or remove clocks during the pass, hence the copy. A clock added meanwhile
  // gets its first update in the next frame.
  const Snapshot<ClockPtr> clocks = timers().clocks.ToArray();
  for (const ClockPtr& clock : clocks) Contain([&] { clock->Update(); });
  // Looked at afterwards, since one clock's handler may have restarted another.
  for (const ClockPtr& clock : clocks) {
    if (!clock->IsRunning() && timers().clocks.Remove(clock)) clock->Stop();
  }
}

void TimerManager::OnPause(bool paused) {
  const DateTime::Moment now = Time::Instance().clock().Now();
  // Takes the old moment and stores the new one in a single step. A resume with no pause before it
  // finds nothing and adds nothing.
  const auto since = std::exchange(pauseTime_, paused ? std::optional(now) : std::nullopt);
  if (paused || !since) return;
  const double seconds = chrono::duration<double>(now - *since).count();
  // Turning the device's clock back must not hold up every time-out.
  for (const ClockPtr& clock : timers().clocks) {
    // Whole seconds count: 12.7 away adds 12. No handler runs here; the clocks notice at their
    // next update.
    clock->AddPassedSeconds(static_cast<int64_t>(std::max(seconds, 0.0)));
  }
  Log::Info(fmt::format("pause second:{}", seconds));
}

}  // namespace game
