// Bodies to come: enough for the screen to be written against the board.
#include "config/tables/conf_first.h"
#include "engine/scene/fields.h"
#include "framework/events/event_bus.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cells/special_item.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/cells/tile_blocker.h"
#include "puzzle/board/groups/tile_group_manager.h"
#include "puzzle/board/layout_manager.h"
#include "puzzle/board/level_save.h"
#include "puzzle/board/rules/normal_game.h"
#include "puzzle/board/tiles_manager.h"
#include "puzzle/board/widgets/answer_tile.h"
#include "puzzle/board/widgets/hint_bubble.h"

namespace game {

void TileActor::SetOriginScale(float scale) { originScale_ = scale; }
// This and the predicates down to IsOk answer false without reading `data`, so they can be asked
// of a cell that has no model yet.
bool TileActor::IsWaitToHandle() const { return false; }
bool TileActor::IsIdiomPart() const { return false; }
bool TileActor::IsFilled() const { return false; }
bool TileActor::IsFilledByPlayer() const { return false; }
bool TileActor::IsFillRight() const { return false; }
bool TileActor::IsFillWrong() const { return false; }
bool TileActor::IsSeemsRight() const { return false; }
bool TileActor::IsOk() const { return false; }
// An empty string is also the answer for a cell with no candidate, so callers need no separate
// case.
std::string TileActor::PlacedWord() const { return {}; }
// Stores the pair without a range check; the cell's node does not move with it.
void TileActor::SetIndex(int x, int y) {
  indexX = x;
  indexY = y;
}
void TileActor::Fill(AnswerTile&, bool) {}
void TileActor::Clean() {}
void TileActor::ResetState() {}
void TileActor::MarkNormal() {}
void TileActor::MarkWrong() {}
void TileActor::MarkRight() {}
// Leaves `mark` as it was, so no mark builds up for ApplyMark to carry into the model.
void TileActor::MarkState(TileState) {}
void TileActor::ApplyMark() {}
void TileActor::UnBlock(float) {}
// The list comes back just as it was passed in, with earlier entries kept.
void TileActor::Save(std::vector<TileSave>&) const {}
void TileActor::OnClick() {}
void TileActor::PerformState() {}
void TileActor::RightAct(float) {}
void TileActor::WrongAct() {}
// The co_return makes this a coroutine, so an awaiting caller gets a task that finishes with
// nothing to wait for. With an empty body the function would run off its end without returning a
// Task.
Task<> TileActor::OpenRedbag() { co_return; }
void TileActor::ForgetDecorations() {}
SpritePtr TileActor::GetTileSprite(const std::string&) const { return nullptr; }
Task<> TileActor::SpecialAppear(int, Ref<ISpecialItemBase>) { co_return; }
// `onComplete` is dropped without being called, so a caller must not rely on it to go on; only the
// task's end tells that the call is over.
Task<> TileActor::SpecialFlyTo(int, Vec2, std::function<void()>) { co_return; }
Task<> TileActor::SpecialDisappear(int) { co_return; }
void TileActor::Describe(Fields&) {}
void TileActor::OnStart() {}
void TileActor::OnEnable() {}
void TileActor::OnDestroy() {}
void TileActor::OnUpdate() {}
void TileActor::OnItem(const std::string&, int) {}
bool TileActor::IsSelected() const { return false; }
void TileActor::ShowBlocker() {}
void TileActor::ShowRedbag() {}

void TileBlocker::UnBlocking(float) {}
void TileBlocker::ShowBlocking() {}
void TileBlocker::Describe(Fields&) {}
void TipActor::Hide() {}
void TipActor::Describe(Fields&) {}
void TipActor::OnStart() {}

bool TileActorGroup::IsCombo() const { return false; }
std::string TileActorGroup::Words() const { return {}; }
bool TileActorGroup::IsRight() const { return false; }
bool TileActorGroup::Contains(const TileActor*) const { return false; }
void TileActorGroup::UnBlock(const TileActor&) {}
// Zero for whichever group is passed, so a comparison by distance sees a tie between all of them.
float TileActorGroup::Distance(const TileActorGroup&) const { return 0; }
int TileActorGroup::EmptyCount() const { return 0; }
int TileActorGroup::FillCount() const { return 0; }
// Null here and -1 from FirstEmptyIndex say the same thing: no blank in the group. Test for them
// before dereferencing or indexing.
TileActor* TileActorGroup::FirstEmptyTile() const { return nullptr; }
int TileActorGroup::FirstEmptyIndex() const { return -1; }
void TileActorGroup::UpdateMark() {}
void TileActorGroup::UpdateAct() {}
// -1 means not in the group, in step with Contains answering false.
int TileActorGroup::IndexOf(const TileActor*) const { return -1; }

void TileGroupManager::Init(Ref<EventBus>, const BoardGrid<Ref<TileActor>>*, int, int) {}
void TileGroupManager::Setup(const ConfFirst&) {}
void TileGroupManager::MakeVerticalGroup(int, int, int) {}
void TileGroupManager::MakeHorizontalGroup(int, int, int) {}
// Takes the pointer as given, null included, without selecting a cell or telling the previous
// group.
void TileGroupManager::SetCurrentGroup(TileActorGroup* group) { currentGroup_ = group; }
void TileGroupManager::SelectGroup(TileActor*) {}
TileActorGroup* TileGroupManager::SelectGroupInList(const std::vector<TileActorGroup*>&) const {
  return nullptr;
}
// FirstTile and NextTile both end the walk with null, so a loop that stops on null takes no step.
TileActor* TileGroupManager::FirstTile() { return nullptr; }
TileActor* TileGroupManager::NextTile(TileActor*) { return nullptr; }
void TileGroupManager::UpdateGroups() {}
void TileGroupManager::Step(float) {}
void TileGroupManager::CheckEnd() {}
void TileGroupManager::CheckLock() {}
// A plain assignment: no check of which state may follow which, and no work done on entering one.
void TileGroupManager::SetState(CheckState newState) { state_ = newState; }
TileActor* TileGroupManager::GetFirstNotCrossTile(const TileActorGroup&) const { return nullptr; }
bool TileGroupManager::IsTileInNearGroup(const TileActor*, const TileActorGroup*,
                                         const std::vector<TileActorGroup*>&) const {
  return false;
}
// Agrees with GetRightGroupCount's 0: no group is reported right.
bool TileGroupManager::IsAllGroupRight() const { return false; }
int TileGroupManager::GetRightGroupCount() const { return 0; }
// True from the first call, so code that polls this before going on is not held up.
bool TileGroupManager::isOtherSystemFinished() const { return true; }
std::vector<TileActorGroup*> TileGroupManager::GroupsContaining(const TileActor*) const { return {}; }
void TileGroupManager::Clean() {}
void TileGroupManager::OnTileRight(const std::any&) {}
void TileGroupManager::OnGroupRight(const std::any&) {}
TileActor* TileGroupManager::At(int, int) const { return nullptr; }
// The group is passed by value, so ownership ends here and the group is destroyed with the
// parameter. A caller must not keep a raw pointer to it across the call.
void TileGroupManager::KeepIfIdiom(std::unique_ptr<TileActorGroup>, const char*) {}

// Constructing only stores the four arguments; no cell data is read or written until the other
// methods are called.
NormalGame::NormalGame(const ConfFirst& config, TileGroupManager& groupManager, TileDataGrid& tileDatas,
                       BoardGrid<Ref<TileActor>>& tiles)
    : config_(config), groupManager_(groupManager), tileDatas_(tileDatas), tiles_(tiles) {}
// The casts to void count as uses of the members, which keeps compilers from warning that they are
// never read. They have no effect at run time.
void NormalGame::SetupTileDatas() {
  (void)config_;
  (void)groupManager_;
  (void)tileDatas_;
  (void)tiles_;
}
// The empty list means no candidates, and nothing is instantiated under the node.
std::vector<Ref<AnswerTile>> NormalGame::SetupAnswers(const LayoutPtr&, Node&) { return {}; }
void NormalGame::Step(float) {}
void NormalGame::UpdateTiles() {}
// A negative position names no cell, so it has to be tested before it is used as an index.
int NormalGame::RedBagPosition() const { return -1; }

// Changes the stored state alone; nothing is redrawn or animated from here.
void AnswerTile::SetState(AnswerState newState) { state_ = newState; }
// Returns a reference into `data`, so `data` must be set before the call. Copy the word if it has
// to outlive that data, or a later change to it.
const std::string& AnswerTile::Word() const { return data->word; }
void AnswerTile::ActionShow(float) {}
void AnswerTile::OnClick() {}
void AnswerTile::OnPointerDown(const PointerEvent&) {}
void AnswerTile::OnPointerUp(const PointerEvent&) {}
void AnswerTile::Describe(Fields&) {}
void AnswerTile::OnCreate() {}
void AnswerTile::OnEnable() {}

Task<> HintBubble::StartPlay() { co_return; }
void HintBubble::Describe(Fields&) {}
void HintBubble::OnDestroy() {}

// This and isNoneColumn call any line empty without looking at the grid, so the indices may even
// be out of range.
bool LayoutManager::isNoneRow(const TileDataGrid&, int, int) { return true; }
bool LayoutManager::isNoneColumn(const TileDataGrid&, int, int) { return true; }
// Neither the grid nor the two numbers are used: every cell of every board gets the one default
// layout.
TileLayoutInfo LayoutManager::GetTileLayout(const TileDataGrid&, int, int) const { return DefaultLayout(); }
// The values fill TileLayoutInfo by position, so reordering its fields would silently change their
// meaning here. The last three come from the manager's own members.
TileLayoutInfo LayoutManager::DefaultLayout() const { return {-1, 9, defalutX, defalutY, defalutSize}; }
// Value-initialised rather than taken from DefaultLayout, so the manager's default position and
// size do not reach the answers.
TileLayoutInfo LayoutManager::GetAnswerLayout(int) const { return {}; }
void LayoutManager::Describe(Fields&) {}

std::string LevelSave::ToJson() const { return {}; }
// Failure is reported as nullopt, not by an exception, and this is the result for any text, an
// empty one included.
std::optional<LevelSave> LevelSave::Parse(std::string_view) { return std::nullopt; }
bool LevelSave::Matches(const ConfFirst&) const { return false; }

// Only remembers the cell. Neither the one left nor the one chosen is redrawn here, and null is
// stored like any other pointer.
void TilesManager::SetSelectedTile(TileActor* tile) { selectedTile_ = tile; }
// Sets a flag and nothing more, so a second call changes nothing.
void TilesManager::Init() { isInited_ = true; }
void TilesManager::SetupTiles() {}
void TilesManager::LoadLevel(ConfFirst, const std::string&) {}
void TilesManager::LoadChallenge(ConfFirst, const std::string&) {}
// Owns the rules passed to it and lets them go with the parameter, so nothing may refer to them
// afterwards.
void TilesManager::Load(ConfFirst, std::unique_ptr<GameLogic>, const std::string&) {}
void TilesManager::Setup(const std::string&) {}
void TilesManager::AlignTiles() {}
void TilesManager::AlignAnswers() {}
void TilesManager::SelectTile(TileActor&) {}
void TilesManager::PlaceAnswer(AnswerTile&) {}
void TilesManager::CleanTile(TileActor&) {}
bool TilesManager::CanMakeHint() const { return false; }
Task<> TilesManager::MakeHint(Vec2, bool) { co_return; }
void TilesManager::FindRightAnswerAndFill(TileActor&) {}
Task<> TilesManager::Restart() { co_return; }
void TilesManager::ReStartGame(const std::any&) {}
void TilesManager::Recall() {}
void TilesManager::CleanAllWithoutHint() {}
void TilesManager::CleanTiles() {}
void TilesManager::CleanAll() {}
std::string TilesManager::GetSaveString() const { return {}; }
void TilesManager::LoadFromString(const std::string&) {}
void TilesManager::LoadFail() {}
void TilesManager::CheckBlockTip() {}
void TilesManager::OnTipBlock(const std::any&) {}
void TilesManager::OnCleanTip(const std::any&) {}
TileActor* TilesManager::TileAt(int, int) const { return nullptr; }
void TilesManager::Describe(Fields&) {}
void TilesManager::OnUpdate() {}
void TilesManager::OnTileSelect(const std::any&) {}
void TilesManager::OnTileSelectAndClean(const std::any&) {}
void TilesManager::OnAnswer(const std::any&) {}
void TilesManager::OnHint(const std::any&) {}
void TilesManager::DrawRedBag() {}
// Null means no candidate fits, and a caller has to test for it before placing one.
AnswerTile* TilesManager::FindCandidate(const std::string&, bool) const { return nullptr; }

}  // namespace game
