#include "playtest/monkey.h"

#include <fmt/format.h>

#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <ranges>

#include "engine/core/failure.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/render/placement.h"
#include "engine/scene/scene.h"
#include "framework/dialogs/waiting.h"
#include "framework/windows/ui_root.h"
#include "home/home.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

// Actions spent on one window, other than home, after which the monkey makes sure that it can be left.
constexpr int kStaleActions = 400;
// Taps that the search for the way out may spend.
constexpr int kSearchTaps = 200;
constexpr double kSearchPause = 0.75;
// Seconds that a screen may stand with nothing that takes a tap, or with the spinner up, while no transfer
// or background work is under way.
constexpr double kDeadBound = 120;
// blockers.

struct Reach {
  Ref<Node> control;
  Vec2 at;
};

// Front first.
std::vector<Placement> Touchables() {
  std::vector<Placement> placements;
  PlaceGraphics(Scene::Instance().root(), placements);
  std::erase_if(placements, [](const Placement& placement) {
    return !placement.touchable || !placement.graphic->touchable;
  });
  std::ranges::reverse(placements);
  return placements;
}

// The node that a tap there goes to, as the input finds it, from a list made once for many looks.
Node* Receiver(const std::vector<Placement>& frontFirst, Vec2 at) {
  const auto hit =
      std::ranges::find_if(frontFirst, [&](const Placement& placement) { return placement.Contains(at); });
  for (Node* node = hit == frontFirst.end() ? nullptr : &hit->graphic->node(); node; node = node->parent()) {
    for (const auto& component : node->components()) {
      if (component->running() && dynamic_cast<PointerHandler*>(component.get())) return node;
    }
  }
  return nullptr;
}

// Where a tap on the middle of what is shown of the graphic lands, when its own control takes it.
std::optional<Reach> ReachOf(const std::vector<Placement>& frontFirst, const Placement& placement) {
  if (!Input::Instance().enabled) return {};
  const Rect shown = placement.toWorld.MapBounds(placement.rect).Intersection(placement.clip);
  if (shown.width() < 2 || shown.height() < 2) return {};
  const Vec2 at = shown.center();
  if (!placement.Contains(at)) return {};
  Node* receiver = Receiver(frontFirst, at);
  if (!receiver || !placement.graphic->node().IsWithin(*receiver)) return {};
  return Reach{receiver, at};
}

// Every control that a tap can reach, each once.
std::vector<Reach> ReachableControls() {
  const std::vector<Placement> touchables = Touchables();
  std::vector<Reach> found;
  for (const Placement& placement : touchables) {
    const std::optional<Reach> reach = ReachOf(touchables, placement);
    if (reach && std::ranges::none_of(found, [&](const Reach& r) { return r.control == reach->control; }))
      found.push_back(*reach);
  }
  return found;
}

bool SpinnerUp() {
  const Ref<game::UIRoot> root = game::UIRoot::instance();
  if (!root || !root->gameUI) return false;
  const Node& windows = *root->gameUI;
  for (int i = 0; i < windows.childCount(); ++i) {
    if (windows.child(i).activeSelf() && windows.child(i).Get<game::Waiting>()) return true;
  }
  return false;
}

Node* TopWindow() { return const_cast<Node*>(game::UIRoot::TopWindow()); }

bool IsHome(const Node* window) { return window && window->Get<game::Home>(); }

std::string Describe(const Node* window) { return window ? window->path() : "no window"; }

class Monkey {
 public:
  Monkey(Driver& driver, const MonkeySetup& setup) : driver_(driver), setup_(setup), random_(setup.seed) {}

  void Play(int actions, std::ostream& output) {
    const double start = Now();
    failures_ = FailureCount();
    for (action_ = 1; action_ <= actions; ++action_) {
      Act();
      driver_.Frames(Uniform(1, 5));
      if (Engine::Instance().quitRequested()) {
        output << fmt::format("monkey: the game asked to end after action {}\n", action_);
        break;
      }
      Look();
    }
    if (outageLeft_ > 0) SetNetwork(Line::Up);
    output
        << fmt::format(
               "monkey: seed {}, {} actions and {} taps looking for a way out, {:.0f} s of play, {} outages, "
               "{} times minimised, {} windows seen:",
               setup_.seed, std::min(action_, actions), searchTaps_, Now() - start, outages_, minimised_,
               seen_.size())
        << '\n';
    for (const auto& [name, times] : seen_) output << fmt::format("  {} {}\n", times, name);
    output.flush();
  }

 private:
  double Now() const { return Time::Instance().real(); }
  int Uniform(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  double Real(double low, double high) { return std::uniform_real_distribution(low, high)(random_); }

  Vec2 Anywhere() {
    const Rect screen = Scene::Instance().root().worldBounds();
    return {static_cast<float>(Real(screen.min.x, screen.max.x)),
            static_cast<float>(Real(screen.min.y, screen.max.y))};
  }

  // A control picked at random among those on the screen, or anywhere when none is found at once.
  Vec2 SomeControl() {
    const std::vector<Placement> touchables = Touchables();
    for (int attempt = 0; attempt < 8 && !touchables.empty(); ++attempt) {
      const auto& placement = touchables[Uniform(0, static_cast<int>(touchables.size()) - 1)];
      if (const std::optional<Reach> reach = ReachOf(touchables, placement)) return reach->at;
    }
    return Anywhere();
  }

  void Act() {
    const int roll = Uniform(0, 99);
    if (roll < 45) {
      driver_.TapAt(SomeControl());
    } else if (roll < 48) {
      // Twice, as fast as a finger can.
      const Vec2 at = SomeControl();
      Input::Instance().Press(at);
      Input::Instance().Release(at);
      driver_.Frames();
      Input::Instance().Press(at);
      Input::Instance().Release(at);
    } else if (roll < 62) {
      driver_.TapAt(Anywhere());
    } else if (roll < 71) {
      const Vec2 from = roll % 2 ? SomeControl() : Anywhere();
      const Vec2 to = from + Vec2{static_cast<float>(Real(-400, 400)), static_cast<float>(Real(-400, 400))};
      driver_.Drag(from, to, Real(0.05, 0.5));
    } else if (roll < 73) {
      Input::Instance().Wheel(Anywhere(), static_cast<float>(Uniform(-5, 5)));
    } else if (roll < 90) {
      driver_.Idle(Real(0.1, 3));
    } else if (roll < 93) {
      driver_.Idle(Real(5, 60));
    } else if (roll < 95) {
      // Now and then away overnight, so that days turn.
      ++minimised_;
      driver_.Away(Uniform(0, 9) ? Real(1, 600) : Real(3600, 30 * 3600.0));
      deadSince_.reset();
      spinnerSince_.reset();
    } else if (roll < 97 && setup_.network && outageLeft_ == 0) {
      // The kinds take turns, so that the seeded draws stay as they were.
      constexpr Line kOutages[] = {Line::Unavailable, Line::Refused, Line::TimedOut};
      outageLeft_ = Uniform(5, 150);
      SetNetwork(kOutages[static_cast<size_t>(outages_++) % std::size(kOutages)]);
    } else {
      driver_.Frames(Uniform(1, 30));
    }
    if (outageLeft_ > 0) {
      --outageLeft_;
      if (outageLeft_ == 0) SetNetwork(Line::Up);
    }
  }

  void SetNetwork(Line line) {
    if (line == Line::Up) outageLeft_ = 0;
    setup_.network(line);
  }

  // Whether something went wrong with the last action.
  void Look() {
    if (FailureCount() != failures_) Trap("a task failed");
    Node* top = TopWindow();
    if (top != window_.get() || !window_) {
      window_ = top;
      windowSince_ = action_;
      ++seen_[top ? top->name : "no window"];
    }
    if (IsHome(top) || !top) windowSince_ = action_;
    if (action_ - windowSince_ >= kStaleActions) SearchWayOut();
    Watch(deadSince_, !Alive(), "nothing on the screen takes a tap");
    Watch(spinnerSince_, SpinnerUp(), "the spinner stays");
  }

  // Some control takes taps somewhere.
  static bool Alive() {
    const std::vector<Placement> touchables = Touchables();
    return std::ranges::any_of(
        touchables, [&](const Placement& placement) { return ReachOf(touchables, placement).has_value(); });
  }

  // While the condition holds and no work is under way, time runs towards the bound. Work that is under
  // way stops virtual time anyway.
  void Watch(std::optional<double>& since, bool holds, const char* what) {
    if (!holds) {
      since.reset();
      return;
    }
    if (!since) since = Now();
    if (Now() - *since > kDeadBound) Trap(fmt::format("{} for {:.0f} seconds", what, Now() - *since));
  }

  // Taps the control tried least, again and again, until the window is gone, hidden or home is up. A window
  // that it opens is searched on the way.
  void SearchWayOut() {
    if (outageLeft_ > 0) SetNetwork(Line::Up);
    const Ref<Node> stale = window_;
    const auto left = [&] { return !stale || !stale->activeInHierarchy() || IsHome(TopWindow()); };
    std::vector<std::pair<Ref<Node>, int>> tried;
    std::optional<double> deadSince;
    for (int tap = 0; tap < kSearchTaps && !left(); ++tap) {
      const std::vector<Reach> controls = ReachableControls();
      if (controls.empty()) {
        driver_.Idle(1);
        Watch(deadSince, true, "nothing on the screen takes a tap");
        continue;
      }
      deadSince.reset();
      const auto triesOf = [&](const Reach& reach) {
        const auto found = std::ranges::find(tried, reach.control, &std::pair<Ref<Node>, int>::first);
        return found == tried.end() ? 0 : found->second;
      };
      int fewest = INT_MAX;
      for (const Reach& reach : controls) fewest = std::min(fewest, triesOf(reach));
      std::vector<const Reach*> least;
      for (const Reach& reach : controls) {
        if (triesOf(reach) == fewest) least.push_back(&reach);
      }
      const Reach& pick = *least[Uniform(0, static_cast<int>(least.size()) - 1)];
      const auto found = std::ranges::find(tried, pick.control, &std::pair<Ref<Node>, int>::first);
      if (found == tried.end())
        tried.emplace_back(pick.control, 1);
      else
        ++found->second;
      ++searchTaps_;
      driver_.TapAt(pick.at);
      driver_.Wait(kSearchPause);
      if (FailureCount() != failures_) Trap("a task failed");
    }
    if (!left()) {
      window_ = stale;
      Trap(fmt::format("no way out of {} in {} taps on {} controls", Describe(stale.get()), kSearchTaps,
                       tried.size()));
    }
    window_ = TopWindow();
    windowSince_ = action_;
  }

  [[noreturn]] void Trap(const std::string& what) {
    std::string texts;
    for (const SeenText& seen : VisibleTexts() | std::views::take(16)) texts += " \"" + seen.text + "\"";
    const std::filesystem::path picture =
        setup_.pictures / fmt::format("monkey-{}-{}.png", setup_.seed, action_);
    std::string pictureNote = "see " + picture.string();
    try {
      driver_.Screenshot(picture);
    } catch (const std::exception& error) {
      pictureNote = error.what();
    }
    throw Failure(fmt::format("seed {}, action {}: {}; on top: {}; it shows{}; {}", setup_.seed, action_,
                              what, Describe(TopWindow()), texts, pictureNote));
  }

  Driver& driver_;
  const MonkeySetup& setup_;
  std::mt19937_64 random_;
  int action_ = 0;
  int failures_ = 0;
  Ref<Node> window_;
  int windowSince_ = 0;
  std::optional<double> deadSince_;
  std::optional<double> spinnerSince_;
  int outageLeft_ = 0;
  int outages_ = 0;
  int minimised_ = 0;
  int searchTaps_ = 0;
  std::map<std::string, int> seen_;
};

}  // namespace

void PlayMonkey(Driver& driver, int actions, const MonkeySetup& setup, std::ostream& output) {
  if (!setup.refusal.empty()) throw Failure(setup.refusal);
  Monkey(driver, setup).Play(actions, output);
}

}  // namespace playtest
