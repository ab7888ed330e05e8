#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

// A callback that ends with its owner, and that can be recognised again: two handlers are equal when they
// name the same function on the same object, or when one is a copy of the other. The function may ignore the
// arguments altogether, and its result (a Task, say) is dropped.
template <class... Args>
class Handler {
 public:
  template <std::derived_from<Object> T, class Method>
    requires std::is_member_function_pointer_v<Method>
  Handler(T* owner, Method method) : Handler(owner, std::bind_front(method, owner), method) {}

  template <class Callable>
    requires(!std::is_member_function_pointer_v<Callable>)
  Handler(Object* owner, Callable callable) : Handler(owner, std::move(callable), nullptr) {}

  template <class Result, class... Parameters>
  Handler(Result (*function)(Parameters...)) : Handler(nullptr, function, function) {}

  bool alive() const { return !owner_.dangling(); }
  const Object* owner() const { return owner_.get(); }

  void operator()(Args... args) const {
    // On a copy, since the call may replace this very handler.
    if (alive()) std::shared_ptr(body_)->call(std::forward<Args>(args)...);
  }

  bool operator==(const Handler& other) const {
    return body_ == other.body_ || (alive() && other.alive() && owner_ == other.owner_ &&
                                    body_->same(body_->name, other.body_->name));
  }

 private:
  struct Body {
    std::function<void(Args...)> call;
    std::any name;
    bool (*same)(const std::any&, const std::any&);
  };

  template <class Callable, class Name>
  // The analyzer loses the function's own storage inside the shared body and reports it as leaked.
  Handler(Object* owner, Callable callable, Name name)
      : owner_(owner),
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        body_(std::make_shared<Body>(Body{Adapt(std::move(callable)), name, &Same<Name>})) {}

  template <class Callable>
  static std::function<void(Args...)> Adapt(Callable callable) {
    if constexpr (std::is_invocable_v<Callable&, Args...>) {
      return callable;
    } else {
      return [callable = std::move(callable)](Args...) mutable { callable(); };
    }
  }

  template <class Name>
  static bool Same(const std::any& mine, const std::any& theirs) {
    const Name* other = std::any_cast<Name>(&theirs);
    return !std::is_null_pointer_v<Name> && other && *other == *std::any_cast<Name>(&mine);
  }

  Ref<Object> owner_;
  std::shared_ptr<const Body> body_;
};

// An event. Raising it walks a snapshot of the handlers in the order they were added, skipping those whose
// owner has died. A handler that throws ends the raise.
template <class... Args>
class Signal {
 public:
  using Handler = engine::Handler<Args...>;

  // Add(this, &Panel::OnChanged), Add(this, [this] {...}) or Add(&FreeFunction). Keep the result to remove
  // a lambda later.
  Handler Add(Handler handler) {
    Edit().push_back(handler);
    return handler;
  }
  template <class T, class Function>
  Handler Add(T* owner, Function function) {
    return Add(Handler(owner, std::move(function)));
  }

  // Takes away the latest addition of the handler.
  void Remove(const Handler& handler) {
    List& list = Edit();
    const auto found = std::find(list.rbegin(), list.rend(), handler);
    if (found != list.rend()) list.erase(std::next(found).base());
  }
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(T* owner, Method method) {
    Remove(Handler(owner, method));
  }
  void RemoveAll(const Object* owner) {
    std::erase_if(Edit(), [&](const Handler& handler) { return handler.owner() == owner; });
  }
  void Clear() { handlers_.reset(); }

  bool empty() const { return !handlers_ || std::ranges::none_of(*handlers_, &Handler::alive); }

  void Raise(Args... args) const {
    if (const std::shared_ptr<const List> snapshot = handlers_) {
      for (const Handler& handler : *snapshot) handler(args...);
    }
  }

 private:
  using List = std::vector<Handler>;

  // Copies the list only while a raise is walking it.
  List& Edit() {
    if (!handlers_) handlers_ = std::make_shared<List>();
    if (handlers_.use_count() > 1) handlers_ = std::make_shared<List>(*handlers_);
    std::erase_if(*handlers_, [](const Handler& handler) { return !handler.alive(); });
    return *handlers_;
  }

  std::shared_ptr<List> handlers_;
};

}  // namespace engine
