/*
 * Builds the grid of cells once, then loads level records onto it together with rules for the kind
 * of board. LoadLevel and LoadChallenge choose the rules, Load checks and stores the record, and
 * Setup fills the cells, lays them out, makes the candidates and either starts afresh or restores
 * a save. The rules hold references to the grids and the group manager a pointer to the cells, so
 * they work on the same board. Setup does not empty the board itself; ReStartGame runs CleanAll
 * before it.
 */
#include "puzzle/board/tiles_manager.h"

#include "data/player_data.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "framework/events/event_bus.h"
#include "framework/events/game_global.h"
#include "framework/prefs/prefs_manager.h"
#include "puzzle/board/board_links.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/layout_manager.h"
#include "puzzle/board/rules/normal_game.h"
#include "puzzle/board/widgets/answer_tile.h"

// Making the board, loading levels on it and laying them out. Play, clearing and the save have files of their
// own.
namespace game {
namespace {

constexpr char kRedBagIndexKey[] = "redBagIndex";

bool Asks(const std::function<bool()>& link) { return link && link(); }

// A record that would put a cell off the board or point past its cells cannot be shown at all.
bool FitsBoard(const ConfFirst& level, int width, int height) {
  const size_t cells = level.word.size();
  if (level.posx.size() != cells || level.posy.size() != cells) return false;
  for (size_t i = 0; i < cells; ++i) {
    if (level.posx[i] < 0 || level.posx[i] >= width || level.posy[i] < 0 || level.posy[i] >= height)
      return false;
  }
  // With 30 characters the valid indices are 0 to 29; a negative one is refused before the cast
  // could turn it into a huge number.
  const auto inside = [cells](int index) { return index >= 0 && static_cast<size_t>(index) < cells; };
  return std::ranges::all_of(level.answer, inside) && std::ranges::all_of(level.barrier, inside);
}

}  // namespace

REGISTER_COMPONENT(TilesManager);

// Only the newly selected cell is marked here; SelectTile and OnHint mark the one that loses the
// selection before they call this.
void TilesManager::SetSelectedTile(TileActor* tile) {
  selectedTile_ = tile;
  if (tile) tile->data->SetDirty();
}

// Null off the board and before the cells exist, so a saved selection of -1 and -1 comes back as
// none.
TileActor* TilesManager::TileAt(int x, int y) const {
  if (x < 0 || x >= width || y < 0 || y >= height || tiles.empty()) return nullptr;
  return tiles[x][y].get();
}

void TilesManager::Init() {
  // A second pass would register the handlers twice and replace the cells that the group manager
  // points at.
  if (isInited_) return;
  isInited_ = true;
  if (!eventBus) eventBus = node().GetInParents<EventBus>();
  eventBus->RegisterEvent("game_tile_select", this, &TilesManager::OnTileSelect);
  eventBus->RegisterEvent("game_tile_select_and_clean", this, &TilesManager::OnTileSelectAndClean);
  eventBus->RegisterEvent("tip_block_tile", this, &TilesManager::OnTipBlock);
  eventBus->RegisterEvent("game_action", this, &TilesManager::OnCleanTip);
  eventBus->RegisterEvent("game_answer", this, &TilesManager::OnAnswer);
  eventBus->RegisterEvent("game_tile_hint", this, &TilesManager::OnHint);
  eventBus->RegisterEvent("click_restart", this, &TilesManager::ReStartGame);
  SetupTiles();
  groupManager.Init(eventBus, &tiles, width, height);
}

void TilesManager::SetupTiles() {
  tileDatas.assign(width, std::vector<TileDataPtr>(height));
  tiles.assign(width, std::vector<Ref<TileActor>>(height));
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Grid and actor point at one model, so what the rules write through tileDatas reaches the
      // cell.
      tileDatas[x][y] = std::make_shared<TileData>();
      TileActor& tile = tilePrefab->Instantiate(*layoutManager->up).Require<TileActor>();
      tile.manager = this;
      tile.eventBus = eventBus;
      tile.data = tileDatas[x][y];
      tile.SetIndex(x, y);
      tile.node().SetActive(true);
      tiles[x][y] = tile;
    }
  }
}

void TilesManager::LoadLevel(ConfFirst level, const std::string& saveStr) {
  Init();
  // The rules are bound to config_ while it still holds the previous record; Load replaces it
  // before Setup calls them.
  auto rules = std::make_unique<NormalGame>(config_, groupManager, tileDatas, tiles);
  Load(std::move(level), std::move(rules), saveStr);
}

void TilesManager::LoadChallenge(ConfFirst level, const std::string& saveStr) {
  Init();
  const auto& make = BoardLinks::Instance().challengeRules;
  if (!make) {
    LogError("no rules for a challenge board");
    return;
  }
  Load(std::move(level), make(config_, groupManager, tileDatas, tiles), saveStr);
}

void TilesManager::Load(ConfFirst level, std::unique_ptr<GameLogic> rules, const std::string& saveStr) {
  Init();
  if (!FitsBoard(level, width, height)) {
    LogError("level {} does not fit the board", level.id);
    // Only id and mod survive, so the set-up runs on with no characters to place.
    level = ConfFirst{.id = level.id, .mod = level.mod};
  }
  // The rules keep a reference to the record, so it changes only while no rules are loaded.
  game_.reset();
  config_ = std::move(level);
  game_ = std::move(rules);
  Setup(saveStr);
}

void TilesManager::Setup(const std::string& saveStr) {
  isSetuped = false;
  if (!preview) Events().OnStartLoadLevel.Raise();
  // Drawn before SetupTileDatas, which reads the stored position back; a restored level keeps the
  // one already stored.
  if (saveStr.empty() && !preview) DrawRedBag();
  game_->SetupTileDatas();
  // The rules may have marked the running level's stored position on the preview, so the marks
  // come off again.
  if (preview) {
    for (auto& column : tiles)
      for (const Ref<TileActor>& tile : column) tile->OnRedBag(false);
  }
  AlignTiles();
  if (layoutManager->down) {
    answers = game_->SetupAnswers(answerPrefab, *layoutManager->down);
    AlignAnswers();
  }
  groupManager.Setup(config_);
  if (saveStr.empty()) {
    SetSelectedTile(groupManager.FirstTile());
  } else {
    LoadFromString(saveStr);
  }
  // Comes after the selection: restoring a save can end in SelectTile, whose "game_action" is
  // heard by OnCleanTip and would hide a tip shown earlier.
  CheckBlockTip();
  isSetuped = true;
  if (!preview) Events().OnLevelLoaded.Raise();
}

void TilesManager::DrawRedBag() {
  if (!game_->IsNormal() || !Asks(BoardLinks::Instance().redBagsOpen)) return;
  if (!PlayerData::Instance().GetLevelRedBagInfo()) return;
  const int blanks = static_cast<int>(config_.answer.size());
  PrefsManager::SetInt(kRedBagIndexKey, Engine::Instance().random().Int(0, blanks));
}

void TilesManager::OnUpdate() {
  if (game_) game_->Step(Engine::Instance().time().delta());
}

void TilesManager::Describe(Fields& fields) {
  fields.Value("tilePrefab", tilePrefab);
  fields.Value("answerPrefab", answerPrefab);
  fields.Value("hintPrefab", hintPrefab);
  fields.Value("blockTipPrefab", blockTipPrefab);
  fields.Part("layoutManager", layoutManager);
  fields.Value("eventBus", eventBus);
  fields.Value("preview", preview);
  fields.OptionalPart("groupSpecial", groupSpecial);
}

}  // namespace game
