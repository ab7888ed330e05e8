#pragma once

#include <map>
#include <vector>

#include "framework/common.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace game {

class HomeEmptyWIfe;
class HomeWife;
class TipBubble;

// The companions in the yard, in two rows, one slot for each wife won; the yard scrolls sideways once more
// than eight stand there. One of them in view now and then says her line. While a recruit is due, an empty
// place stands where she will.
class HomeWifeScroll : public Component {
 public:
  // Builds the rows again from the player's wives. A slot stays with her, so that a refresh neither doubles
  // nor reloads anybody.
  void UpdateInfo();
  void SetLastOne(bool isShow);
  // Brings the companion at that place of the player's list to the middle, then shows the cash bag that the
  // recruit earned.
  Task<> ShowNewWife(int index);

  bool CanHorizontal() const;
  const std::vector<Ref<HomeWife>>& AllWifeList() const { return allWifeList_; }
  const std::map<int, int>& hasTalkWifeDic() const { return hasTalkWifeDic_; }
  Ref<HomeEmptyWIfe> CreateLastOne;
  // How far the yard reaches in behind the hero from its left edge; nobody is placed there.
  float behindHero = 0;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  bool Announcing() const;
  HomeWife& NewSlot(int wifeId);
  // Stands each row's slots side by side, the back row half a step over, and sizes the scrolled content.
  void LayOut();
  Routine MoveToRight();
  Routine RandomWifeSpeak();
  // Whether anybody spoke.
  bool SpeakOnce(float halfWidth);

  Ref<Node> FrontFahter;
  Ref<Node> BackFahter;
  Ref<Node> content;
  Ref<TipBubble> WifeBubble;
  Ref<HomeWife> TemplateWife;
  Ref<HomeEmptyWIfe> LastOne;
  Ref<ScrollView> scrollRect;
  // What a speech bubble must leave uncovered: the hero's title.
  Ref<Node> keepClear;
  // While this shows (the home's announcement), nobody speaks, so that two bubbles never stand together.
  Ref<Node> quietWhile;
  std::vector<Ref<HomeWife>> allWifeList_;
  std::map<int, int> hasTalkWifeDic_;
  bool isPutLastOneInFront = true;
  bool isFirst = true;
};

}  // namespace game
