#pragma once

#include "framework/common.h"
#include "puzzle/generator/letter_joint.h"

namespace game {

class EventBus;
class TextEx;

// One idiom offered on the editor's board: a tap lays it down.
class IdiomTile : public Component {
 public:
  Ref<TextEx> title;
  Ref<EventBus> eventBus;

  const IdiomJoint& Joint() const { return joint_; }
  // Also shows the idiom.
  void SetJoint(IdiomJoint joint);
  // Fires "pick_idiom" with the joint.
  void OnClick();

  void Describe(Fields& fields) override;

 private:
  IdiomJoint joint_;
};

}  // namespace game
