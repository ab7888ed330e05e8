#pragma once

#include "framework/events/game_events.h"

namespace game {

class Notify;

// What all features share for the whole run.
class GameGlobal {
 public:
  static GameGlobal& Instance() { return Singleton<GameGlobal>(); }

  GameGlobal();

  // While a level or a challenge is on the screen.
  bool isGaming = false;

  GameEvents& EventManager() { return eventManager_; }
  // The day's rollover and the reminders; the first read starts it.
  game::Notify& Notify();
  // Where a feature keeps a component that must run as long as the app: proxy().GetOrAdd<T>().
  Node& proxy() const { return *proxy_; }

 private:
  GameEvents eventManager_;
  Ref<Node> proxy_;
};

// The hub: Events().OnTipChanged.Add(this, &HintBtn::OnTipUpdate).
inline GameEvents& Events() { return GameGlobal::Instance().EventManager(); }

}  // namespace game
