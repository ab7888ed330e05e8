/*
 * Builds the poem's panel and runs its animations. SetupSentence first matches the number of line
 * views to the live level, then binds them one by one, and the animations walk whatever views that
 * left. The panel slides as a whole node, a recited character fades on its tile's canvas, and a
 * solved character pops on the tile's own node. Level data is looked up anew for each animation
 * rather than kept here.
 */
#include "modes/poem/views/poem_group_question.h"

#include <string>

#include "engine/animation/tweens.h"
#include "engine/scene/fields.h"
#include "framework/events/game_global.h"
#include "framework/sound/sound_effect_manager.h"
#include "modes/poem/model/poem_level_data.h"
#include "modes/poem/views/level_lookup.h"
#include "modes/poem/views/poem_sentence_item.h"
#include "modes/poem/views/poem_tile_item.h"
#include "modes/poem/views/view_pool.h"

namespace game {
namespace {

constexpr char kLineTemplate[] = "Assets/Res/UI/Festival/PoemSentenceItem.ui";
constexpr float kHiddenY = 500;
// The resting height is a fraction of the parent's, so a parent 1000 high puts the panel at y
// -250.
constexpr float kShownFraction = -0.25f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kFirstFade = 0.5f;
constexpr float kFadeApart = 0.3f;
constexpr float kPopScale = 1.5f;
constexpr float kPopSeconds = 0.2f;
constexpr float kPopApart = 0.1f;

}  // namespace

REGISTER_COMPONENT(PoemGroupQuestion);

float PoemGroupQuestion::ParentHeight() const { return node().parent() ? node().parent()->size().y : 0; }

// Visits the tiles line by line and left to right, skipping empty handles. FadeInTipTileItem
// counts its delays in this order, so changing it would change the recital.
template <class Each>
void PoemGroupQuestion::ForEachTileView(Each each) const {
  for (const Ref<PoemSentenceItem>& line : listSentence) {
    if (!line) continue;
    for (const Ref<PoemTileItem>& tile : line->tiles()) {
      if (tile) each(*tile);
    }
  }
}

void PoemGroupQuestion::Init() { node().SetLocalPosition({0, kHiddenY}); }

// The level is not touched after the first wait; each line view looks its data up by index. The
// loop runs over the views that exist, which may be fewer than count when the template did not
// load.
Task<> PoemGroupQuestion::SetupSentence() {
  const PoemLevelData* level = LiveLevel();
  if (!level) co_return;
  const int count = static_cast<int>(level->poem.size());
  co_await InitGroupQuestion(count);
  for (int i = 0; i < static_cast<int>(listSentence.size()); ++i) {
    if (listSentence[i]) co_await listSentence[i]->SetSentenceData(i);
  }
}

Task<> PoemGroupQuestion::InitGroupQuestion(int count) {
  co_await MatchViews(*this, &listSentence, count, kLineTemplate, groupContent);
}

void PoemGroupQuestion::Appear() {
  // A slide still under way is dropped first, or two tweens would pull the same position to
  // different ends.
  KillTweens(node());
  MoveLocalTo(node(), {0, kShownFraction * ParentHeight()}, kMoveSeconds).SetEase(Ease::OutCubic);
}

void PoemGroupQuestion::Disappear() {
  KillItemTween();
  KillTweens(node());
  MoveLocalTo(node(), {0, kHiddenY}, kMoveSeconds).SetEase(Ease::InCubic);
}

// A fade stopped midway leaves its tile partly transparent, so the alpha is put back to 1 by hand.
void PoemGroupQuestion::KillItemTween() {
  ForEachTileView([](PoemTileItem& tile) {
    KillTweens(tile.canvas());
    tile.canvas().alpha = 1;
  });
}

// The question line shows at once; the others appear as the opponent recites them, in reading order.
void PoemGroupQuestion::FadeInTipTileItem() {
  KillItemTween();
  const PoemLevelData* level = LiveLevel();
  if (!level) return;
  int k = 0;
  ForEachTileView([&](PoemTileItem& tile) {
    // Skipped tiles do not advance k, so the question line leaves no pause in the recital.
    if (tile.pos().first == level->idxQuestion) return;
    const PoemTileData* slot = SlotAt(tile.pos());
    if (!slot) return;
    tile.canvas().alpha = 0;
    // Delays run 0.5, 0.8, 1.1 s and so on. The character is copied into the callback, which
    // therefore needs neither the slot nor the level later.
    FadeTo(tile.canvas(), 1, kFadeSeconds)
        .SetDelay(kFirstFade + kFadeApart * static_cast<float>(k++))
        .OnComplete([character = slot->tile] { Events().OnPoemShowTip.Raise(character); });
  });
}

void PoemGroupQuestion::ShowEndCurLevelAni() {
  SoundEffectManager::instance().PlaySoundEffect("right", 1);
  KillItemTween();
  for (const Ref<PoemSentenceItem>& view : listSentence) {
    if (!view || view->tiles().empty()) continue;
    const PoemSentenceData* line = LineAt(view->tiles().front()->pos().first);
    if (!line || !line->isCorrect()) continue;
    for (size_t i = 0; i < view->tiles().size(); ++i) {
      if (!view->tiles()[i]) continue;
      Node& tile = view->tiles()[i]->node();
      // Character i waits 0.1 * i seconds, so the third starts at 0.2 s, is largest at 0.4 s and
      // is back to size at 0.6 s. Solved lines ripple side by side, since i starts again at 0 for
      // each.
      Sequence(tile)
          .AppendInterval(kPopApart * static_cast<float>(i))
          .Append(ScaleTo(tile, kPopScale, kPopSeconds))
          .Append(ScaleTo(tile, 1, kPopSeconds));
    }
  }
}

void PoemGroupQuestion::Describe(Fields& fields) { fields.Part("groupContent", groupContent); }

}  // namespace game
