#pragma once

#include <vector>

#include "framework/common.h"

namespace game {

class PoemSentenceData;
class PoemTileItem;

// One line of the poem: a row of slot views, as wide as its characters.
class PoemSentenceItem : public Component {
 public:
  // Binds the line of that index of the live level.
  Task<> SetSentenceData(int x);
  Task<> InitTile(int count);

  const std::vector<Ref<PoemTileItem>>& tiles() const { return listTiles; }
  void Describe(Fields& fields) override;

 private:
  Task<> SetupTile(int x);

  Ref<Node> groupContent;
  std::vector<Ref<PoemTileItem>> listTiles;
};

}  // namespace game
