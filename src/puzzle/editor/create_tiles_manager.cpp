/*
 * Builds the grid of cells and runs the picking of idioms on it. The group manager holds the
 * layout, the view models copy their characters from tileDatas, and the actors draw those models.
 * A pick or a take-back changes the layout first, then refreshes the cells and replaces the
 * choices, and the step goes out as an event. A preview fills the view models directly and has no
 * group manager.
 */
#include "puzzle/editor/create_tiles_manager.h"

#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "framework/events/event_bus.h"
#include "puzzle/board/cells/tile_actor.h"
#include "puzzle/board/layout_manager.h"
#include "puzzle/editor/editor_record.h"
#include "puzzle/editor/idiom_tile.h"

namespace game {
namespace {

// The choices stand in three rows of three.
constexpr float kChoiceColumn = 215;
constexpr float kChoiceRow = -65;
// Positions are the parent's local ones, and the negative row step sets each further row lower.
constexpr float kChoiceTop = -50;
constexpr int kChoiceColumns = 3;

}  // namespace

REGISTER_COMPONENT(CreateTilesManager);

void CreateTilesManager::StartCreate() {
  // The group manager marks creation as started; a second run would register the events again and
  // replace the layout.
  if (groupManager) return;
  step = 0;
  eventBus->RegisterEvent("pick_idiom", this, &CreateTilesManager::OnPickIdiom);
  eventBus->RegisterEvent("undo_pick", this, &CreateTilesManager::OnUndoPick);
  SetupTiles();
  AlignTiles();
  groupManager =
      std::make_unique<TileCreateGroupManager>(tileDatas, width, height, Engine::Instance().random().Next());
  groupManager->Init();
  GenerateIdioms();
  FireStep();
}

void CreateTilesManager::StartPreview(const ConfFirst& config) {
  SetupTiles();
  AlignTiles();
  // The three lists run in parallel: entry i gives one character with its column and row. The
  // positions index the grid unchecked, hence the need for a checked record.
  for (size_t i = 0; i < config.word.size(); ++i)
    viewDatas[config.posx[i]][config.posy[i]]->SetDefault(config.word[i]);
}

ConfFirst CreateTilesManager::GenerateConfig() const {
  return groupManager ? EditorRecord(*groupManager) : ConfFirst();
}

void CreateTilesManager::SetupTiles() {
  // Filled tiles mean that the grid already stands, so the cells are instantiated once.
  if (!tiles.empty()) return;
  viewDatas.assign(width, std::vector<TileDataPtr>(height));
  tiles.assign(width, std::vector<Ref<TileActor>>(height));
  Node& area = *layoutManager->up;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // Added ahead of its cell, so that the cell comes later among the children and covers it.
      AddSlot(area, x, y);
      viewDatas[x][y] = std::make_shared<TileData>();
      Node& cell = tilePrefab->Instantiate(area);
      cell.name = fmt::format("tile_{}_{}", x, y);
      TileActor& actor = cell.Require<TileActor>();
      actor.eventBus = eventBus;
      actor.data = viewDatas[x][y];
      actor.SetIndex(x, y);
      tiles[x][y] = actor;
      cell.SetActive(true);
    }
  }
}

void CreateTilesManager::AddSlot(Node& area, int x, int y) {
  if (!slotSprite) return;
  Node& slot = area.AddChild(fmt::format("slot_{}_{}", x, y));
  slot.SetSize(tilePrefab->root().size());
  slot.touchable = false;
  slot.Add<Image>().sprite = slotSprite;
}

void CreateTilesManager::AlignTiles() {
  const TileLayoutInfo board = layoutManager->DefaultLayout();
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      // The half step gives the middle of the cell. With board.x at -270 and a size of 60, column
      // 0 lies at -240 and column 8 at 240.
      const Vec2 at{board.x + board.size * (x + 0.5f), board.y + board.size * (y + 0.5f)};
      if (Node* slot = layoutManager->up->Find(fmt::format("slot_{}_{}", x, y))) slot->SetLocalPosition(at);
      tiles[x][y]->node().SetLocalPosition(at);
      tiles[x][y]->SetOriginScale(1);
    }
  }
}

void CreateTilesManager::GenerateIdioms() {
  groupManager->GenerateIdioms(kChoices, idiomsPicked);
  GenerateIdiomsActor();
}

void CreateTilesManager::GenerateIdiomsActor() {
  if (!layoutManager->down) return;
  int column = 0, row = 0;
  for (IdiomJoint& choice : idiomsPicked) {
    Node& button = idiomPrefab->Instantiate(*layoutManager->down);
    // Column 1 is centred on x = 0. The first choice lands at (-215, -50), the fifth, in column 1
    // of row 1, at (0, -115).
    button.SetLocalPosition({column * kChoiceColumn - kChoiceColumn, row * kChoiceRow + kChoiceTop});
    IdiomTile& tile = button.Require<IdiomTile>();
    tile.eventBus = eventBus;
    tile.SetJoint(choice);
    idiomObjects.emplace_back(button);
    if (++column == kChoiceColumns) column = 0, ++row;
  }
  idiomsPicked.clear();
}

void CreateTilesManager::ClearIdioms() {
  for (const Ref<Node>& button : idiomObjects) {
    if (button) button->Destroy();
  }
  idiomObjects.clear();
}

// The editor's cells show their characters, as given cells do.
void CreateTilesManager::ResetTiles() {
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      tiles[x][y]->ResetState();
      TileData& view = *viewDatas[x][y];
      const TileCreateData& cell = tileDatas[x][y];
      cell.state == CreateState::None ? view.SetNone() : view.SetDefault(engine::ToUtf8(cell.word));
      view.SetDirty();
    }
  }
}

// Compares idiom, letter and place with the buttons on screen. Once ClearIdioms has emptied the
// list, a late tap on an old button matches nothing.
bool CreateTilesManager::IsOffered(const IdiomJoint& choice) const {
  return std::ranges::any_of(idiomObjects, [&](const Ref<Node>& button) {
    const IdiomTile* tile = button ? button->Get<IdiomTile>() : nullptr;
    return tile && tile->Joint().words == choice.words && tile->Joint().letter == choice.letter &&
           tile->Joint().place == choice.place;
  });
}

void CreateTilesManager::OnPickIdiom(const std::any& payload) {
  const auto* picked = std::any_cast<IdiomJoint>(&payload);
  if (!picked || step >= kLevelIdioms || !IsOffered(*picked)) return;
  // Copied before ClearIdioms destroys the buttons, so the choice depends on none of them.
  const IdiomJoint choice = *picked;
  ClearIdioms();
  // A refused idiom leaves step and cells as they were; only a new set of choices is drawn.
  if (!groupManager->JointIdiom(choice)) {
    LogWarning("the idiom {} no longer fits", IdiomText(choice.words));
    return GenerateIdioms();
  }
  ++step;
  FireStep();
  ResetTiles();
  // The fifth pick raises step from 4 to 5 and leaves the choices empty.
  if (step < kLevelIdioms) GenerateIdioms();
}

void CreateTilesManager::OnUndoPick(const std::any&) {
  if (step <= 0) return;
  // Popped before new choices are drawn, as they have to cross what remains. Taking back the only
  // idiom empties the layout, and the choices are then random ones.
  groupManager->Pop();
  ClearIdioms();
  ResetTiles();
  GenerateIdioms();
  --step;
  FireStep();
}

void CreateTilesManager::FireStep() { eventBus->FireEvent("create_step_change", step); }

void CreateTilesManager::Describe(Fields& fields) {
  fields.Value("idiomPrefab", idiomPrefab);
  fields.Value("tilePrefab", tilePrefab);
  fields.Value("slotSprite", slotSprite);
  fields.Value("eventBus", eventBus);
  fields.Value("layoutManager", layoutManager);
}

}  // namespace game
