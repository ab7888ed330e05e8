/*
 * Walks the player through one answer on a level: it points at the candidate that finishes a known
 * idiom, then leaves a plain tip up until the finish layer appears. While it points, the cells and
 * the candidate are moved under the guide's own node, and `borrowed_` remembers where each
 * belongs. Run drives the steps, while OnUpdate sets visibility and touch each frame from
 * `shown_`, `pointing_` and the level screen's state. Every way out of the pointing has to pass
 * through GiveBack, or the board would lose its pieces.
 */
#include "tutorial/guides/level/guide_play.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>

#include "cash_bag/bags/tile_redbag.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/level/game_controller.h"
#include "puzzle/level/in_game.h"
#include "puzzle/level/toolbar.h"
#include "rewards/finish/finish_layer.h"
#include "tutorial/guides/guide_shape.h"
#include "tutorial/pointer/pointing_hand.h"
#include "ui_toolkit/tip_bubble.h"

namespace game {
namespace {

// The idiom that the candidate finishes.
constexpr std::array<std::string_view, 3> kLit{"万", "马", "奔"};
// Keeps the tip off the screen's lower edge.
constexpr float kScreenBottom = -568;
constexpr float kEdge = 10;

// Goes by the cell's word, not by its idiom or place on the board.
bool Lit(const TileActor& cell) {
  return cell.data && cell.data->State() != TileState::None &&
         std::ranges::find(kLit, cell.data->word) != kLit.end();
}

}  // namespace

// Stays invisible until a step sets `shown_`, from which OnUpdate derives the alpha.
void GuidePlay::OnCreate() { node().alpha = 0; }

void GuidePlay::OnStart() { Run(); }

Routine GuidePlay::Run() {
  root_ = FindUnderRoot<InGame>();
  if (!root_) {
    node().Destroy();
    co_return;
  }
  toolBar_ = root_->node().GetInChildren<Toolbar>(Among::All);
  btnHome_ = root_->node().FindDescendant("btnHome");
  ShowControls(false);
  co_await NextFrame();
  co_await PointAtAnswer();
  FreePlay();
  co_await Until([] { return FindUnderRoot<FinishLayer>() != nullptr; });
  ShowControls(true);
  node().Destroy();
}

// Returns when the answer is tapped, used or missing, or the level is gone; Run then goes on to
// the free play. Only a level screen sent away makes it go round again.
Task<> GuidePlay::PointAtAnswer() {
  // A level screen sent away while the hand points takes its pieces back; the hand comes back with it, on
  // the candidate of the board it then shows.
  for (;;) {
    co_await Until([this] { return !root_ || root_->node().activeInHierarchy(); });
    if (!root_) co_return;
    const Ref<AnswerTile> answer = Answer();
    const Ref<Button> button = answer ? Ref<Button>(answer->node().Get<Button>()) : Ref<Button>();
    if (!answer || !button) co_return;
    std::vector<Ref<Node>> pieces = Pieces();
    const auto moving = [&] {
      return (root_ && IsTweening(root_->node())) || (answer && IsTweening(answer->node())) ||
             std::ranges::any_of(pieces, [](const Ref<Node>& piece) { return piece && IsTweening(*piece); });
    };
    while (moving()) co_await NextFrame();
    // The wait may have outlived what was looked up before it, so start over; the top of the loop
    // sorts out which of them is gone.
    if (!answer || !root_ || Away()) continue;
    const Vec2 at = answer->node().worldPosition();
    PointHand(*hand, answer->node().worldBounds().center(), kHandOffset);
    // The lowest height for the tip's centre: a tip 100 high stops at -568 + 10 + 50 = -508.
    const float lowest = kScreenBottom + kEdge + tip->node().size().y * 0.5f;
    PlaceTipWithin(*tip, {0, std::max(at.y - kTipBelow, lowest)}, at.x);
    shown_ = true;
    if (!answer->Isvalid()) co_return;
    // A piece inside one already borrowed has moved along with it; borrowing it again would tear
    // it out of its parent. Cells come before bags in the list, so a bag within a listed cell is
    // skipped here.
    for (const Ref<Node>& piece : pieces) {
      if (piece && !std::ranges::any_of(
                       borrowed_, [&](const Borrowed& b) { return b.node && piece->IsWithin(*b.node); })) {
        Borrow(*piece);
      }
    }
    Borrow(answer->node());
    // Has to follow the borrowing, so that `top` lies over the pieces just moved in.
    top->SetAsLastSibling();
    // A level screen shown again comes up over the guide.
    if (root_->node().parent() == node().parent() && root_->node().siblingIndex() > node().siblingIndex())
      node().SetAsLastSibling();
    pointing_ = true;
    // A second round may find the same button, which must not be hooked twice.
    if (hooked_.get() != button.get()) {
      hooked_ = button;
      HookButton(*button, [this] {
        tapped_ = true;
        // The pieces go back within the tap itself, not at the next poll of the wait below; the
        // GiveBack after that wait then finds nothing left.
        GiveBack();
      });
    }
    // The candidate going, or used some other way, leaves nothing to tap: the mask must not stay.
    const auto gone = [&] { return !answer || answer->node().doomed() || !answer->Isvalid(); };
    co_await Until([&] { return tapped_ || gone() || Away(); });
    GiveBack();
    pointing_ = false;
    if (tapped_ || gone() || !root_) co_return;
  }
}

Ref<AnswerTile> GuidePlay::Answer() const {
  for (AnswerTile* candidate : root_->node().GetAllInChildren<AnswerTile>()) {
    if (candidate->Word() == kAnswer) return Ref<AnswerTile>(candidate);
  }
  return {};
}

std::vector<Ref<Node>> GuidePlay::Pieces() const {
  std::vector<Ref<Node>> pieces;
  // Without a board nothing is selected, and no cell matches null.
  TileActor* selected = root_->gameController && root_->gameController->tilesManager
                            ? root_->gameController->tilesManager->SelectedTile()
                            : nullptr;
  for (TileActor* cell : root_->node().GetAllInChildren<TileActor>()) {
    if (Lit(*cell) || cell == selected) pieces.emplace_back(cell->node());
  }
  for (TileRedbag* bag : root_->node().GetAllInChildren<TileRedbag>()) pieces.emplace_back(bag->node());
  return pieces;
}

bool GuidePlay::Away() const { return !root_ || !root_->node().activeInHierarchy(); }

// The index is read before the move, which changes it. A piece without a parent stays put, as
// there would be no place to return it to.
void GuidePlay::Borrow(Node& piece) {
  if (!piece.parent()) return;
  borrowed_.push_back({Ref<Node>(piece), Ref<Node>(*piece.parent()), piece.siblingIndex()});
  piece.SetParent(node(), Keep::World);
}

// Take A and then B from A, B, C: both note index 0. B returns to 0 and then A to 0, which
// restores A, B, C; the other way round would give B, A, C. A piece whose old parent is gone or
// going is destroyed rather than left under the guide.
void GuidePlay::GiveBack() {
  // Latest first, so that each goes back to the index it left.
  for (const auto& piece : std::views::reverse(borrowed_)) {
    Node* borrowed = piece.node.get();
    if (!borrowed) continue;
    if (Node* parent = piece.parent.get(); parent && !parent->doomed()) {
      borrowed->SetParent(*parent, Keep::World);
      borrowed->SetSiblingIndex(piece.index);
    } else {
      borrowed->Destroy();
    }
  }
  borrowed_.clear();
}

void GuidePlay::FreePlay() {
  pointing_ = false;
  GiveBack();
  mask->SetActive(false);
  hand->SetActive(false);
  tip->SetText(kStep2Text);
  // It asks for the whole board, so it points at nothing.
  if (tip->arrImg) tip->arrImg->node().SetActive(false);
  // PointAtAnswer may have returned before it showed anything, so this step must not count on it.
  shown_ = true;
  TrackGuideStep(1);
}

void GuidePlay::ShowControls(bool show) {
  // Passes only a real change: showing does nothing unless this guide hid the controls, and hiding
  // twice acts once. OnDestroy can therefore call it after Run already has.
  if (show != hidControls_) return;
  hidControls_ = !show;
  if (toolBar_) toolBar_->node().SetActive(show);
  if (btnHome_) btnHome_->SetActive(show);
}

void GuidePlay::OnUpdate() {
  // A level screen that was found and has since gone ends the guide; one that was never set only
  // makes the update return below.
  if (root_.dangling()) {
    node().Destroy();
    return;
  }
  if (!root_) return;
  // A level screen sent away takes its pieces back, and the guide waits out of sight.
  const bool away = Away();
  if (away && pointing_) {
    GiveBack();
    pointing_ = false;
  }
  // The guide takes touches only while it points, so the free play leaves them to the board.
  node().touchable = !away && pointing_;
  node().alpha = !away && shown_ ? 1 : 0;
}

void GuidePlay::OnDestroy() {
  GuideBase::OnDestroy();
  // However the guide ends, pieces still under its node would be destroyed along with it.
  GiveBack();
  ShowControls(true);
}

void GuidePlay::Describe(Fields& fields) {
  fields.Part("mask", mask);
  fields.Part("hand", hand);
  fields.Part("tip", tip);
  fields.Part("top", top);
}

REGISTER_COMPONENT(GuidePlay);

}  // namespace game
