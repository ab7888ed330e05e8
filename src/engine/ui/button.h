#pragma once

#include "engine/core/signal.h"
#include "engine/scene/field_types.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  // Raised after the action that the layout binds with onClick="...".
  Signal<> onClick;

  void OnPointerClick(const PointerEvent&) override;
  void Describe(Fields& fields) override;

 private:
  Action action_;
};

}  // namespace engine
