/*
 * Works out from the live scene what is drawn and what a tap at a point would meet. VisibleTexts
 * filters the placed graphics down to labels with visible ink; AimAt searches those labels and the
 * scene's nodes for a target and checks candidates, front first, for something in the way. Nothing
 * is kept between calls, so an answer holds just for the scene as it was when asked.
 */
#include "playtest/sight.h"

#include <algorithm>
#include <ranges>

#include "engine/input/input.h"
#include "engine/render/placement.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace playtest {
namespace {

using namespace engine;

// Compared with the product of the placement's and the label's alpha: 0.2 and 0.2 give 0.04, which
// counts as invisible, while 0.5 and 0.2 give 0.1 and are seen.
constexpr float kFaintest = 0.05f;

struct Candidate {
  Node* node;
  Vec2 position;
};

std::vector<Placement> Placements() {
  std::vector<Placement> placements;
  PlaceGraphics(Scene::Instance().root(), placements);
  return placements;
}

Rect VisibleInk(const Placement& placement, Label& label) {
  const Label::Mesh& mesh = label.mesh();
  // The empty mesh must be turned away first, as the bounds below start from the first quad's
  // corner.
  if (mesh.empty() || placement.alpha * label.color.a < kFaintest) return {};
  Rect ink{mesh[0].corners[0], mesh[0].corners[0]};
  for (const Quad& quad : mesh) ink = ink.Including(quad.corners[0]).Including(quad.corners[2]);
  // The ink is measured in the label's own space, so it has to be mapped to the world before it
  // can be cut by the clip.
  return placement.toWorld.MapBounds(ink).Intersection(placement.clip);
}

// Front first.
std::vector<Candidate> FindCandidates(const std::string& target) {
  std::vector<Candidate> exact;
  std::vector<Candidate> partial;
  for (const SeenText& seen : VisibleTexts()) {
    if (seen.text.find(target) != std::string::npos)
      (seen.text == target ? exact : partial).push_back({seen.node, seen.position});
  }
  // Nodes are searched when no label has exactly this text, and partial matches are used when that
  // finds nothing either.
  if (exact.empty()) {
    for (Node* node : Scene::Instance().root().Subtree(Among::Active)) {
      // The slash put before both sides makes whole names match: "Close" fits the path
      // "Panel/Close" but not "Panel/btnClose".
      if (("/" + node->path()).ends_with("/" + target)) exact.push_back({node, node->worldBounds().center()});
    }
  }
  std::vector<Candidate>& found = exact.empty() ? partial : exact;
  // Both searches collect in scene order, so the list is turned round to put the front first.
  std::ranges::reverse(found);
  return found;
}

// Whether something that is drawn over the node would take the touch instead.
const Node* FindCover(const Candidate& candidate) {
  const std::vector<Placement> placements = Placements();
  for (const Placement& placement : placements | std::views::reverse) {
    const Node& node = placement.graphic->node();
    // The walk runs from front to back, so on meeting the candidate's own graphics it can stop:
    // what follows lies behind them.
    if (node.IsWithin(*candidate.node)) return nullptr;
    if (placement.touchable && placement.graphic->touchable && placement.Contains(candidate.position))
      return &node;
  }
  return nullptr;
}

std::string FindObstacle(const Candidate& candidate) {
  if (!Input::Instance().enabled) return "touch is blocked";
  const Node* receiver = Input::TapTarget(candidate.position);
  const Node* cover = FindCover(candidate);
  // A button's caption may lie under another graphic of the same button. The tap still goes to the
  // control that holds the caption, so such a cover is no obstacle.
  const bool sameControl = receiver && candidate.node->IsWithin(*receiver);
  if (cover && !sameControl) return "it is covered by " + cover->path();

  // A plain caption may lie over whatever takes the tap, but a control must take it itself.
  const bool isControl = candidate.node->GetInParents<PointerHandler>();
  const bool reached =
      isControl ? sameControl || (receiver && receiver->IsWithin(*candidate.node)) : receiver != nullptr;
  return reached ? "" : "it takes no taps there";
}

}  // namespace

std::vector<SeenText> VisibleTexts() {
  std::vector<SeenText> texts;
  for (const Placement& placement : Placements()) {
    auto* label = dynamic_cast<Label*>(placement.graphic);
    if (!label) continue;
    const Rect ink = VisibleInk(placement, *label);
    // Ink less than one world unit wide or high is treated as unseen.
    if (ink.width() >= 1 && ink.height() >= 1)
      texts.push_back({label->PlainText(), &label->node(), ink.center()});
  }
  return texts;
}

Aim AimAt(const std::string& target) {
  std::optional<Aim> foremost;
  for (const Candidate& candidate : FindCandidates(target)) {
    const Aim aim{candidate.position, FindObstacle(candidate)};
    if (aim.obstacle.empty()) return aim;
    // If no candidate can be reached, the obstacle reported is that of the first one, which is the
    // foremost.
    if (!foremost) foremost = aim;
  }
  return foremost.value_or(Aim{{}, "there is no such text or node on the screen"});
}

}  // namespace playtest
