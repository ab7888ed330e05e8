#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "framework/common.h"

namespace game {

// The function takes the payload as `const std::any&`, or takes nothing.
using GameEventHandle = Handler<const std::any&>;

// A payload of one or two values.
template <class... T>
struct GameEventObject;

template <class T>
struct GameEventObject<T> {
  T val;
};

template <class T0, class T1>
struct GameEventObject<T0, T1> {
  T0 val0;
  T1 val1;
};

// Events that go by a name and carry one payload of any type. Each behaves like a Signal.
class NamedEvents {
 public:
  // Keep the result to unregister a lambda later.
  GameEventHandle RegisterEvent(std::string_view name, GameEventHandle handler);
  template <class T, class Function>
  GameEventHandle RegisterEvent(std::string_view name, T* owner, Function function) {
    return RegisterEvent(name, GameEventHandle(owner, std::move(function)));
  }

  void UnregisterEvent(std::string_view name, const GameEventHandle& handler);
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void UnregisterEvent(std::string_view name, T* owner, Method method) {
    UnregisterEvent(name, GameEventHandle(owner, method));
  }

  void FireEvent(std::string_view name, const std::any& payload = {}) const;

 private:
  std::map<std::string, Signal<const std::any&>, std::less<>> eventsMap_;
};

}  // namespace game
