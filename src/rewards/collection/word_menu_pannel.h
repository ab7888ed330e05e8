#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/windows/window.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

namespace game {

class IdiomWord;

// The player's word book, grouped by first pinyin letter. Only the idioms in the 400-unit bands that the view
// touches have items; the others wait in `wordPool`, so a full book stays light.
class WordMenuPannel : public WindowBaseWithGrayBg {
 public:
  static constexpr const char* UIPATH = "WordMenu/WordMenu";

  struct WordData {
    std::string word;
    Vec2 pos;
    int page = 0;
  };

  static Task<> Show();

  Task<> OnShowAsync(std::any args) override;
  void SortWords();
  void OnScroll();
  void OnClose();

  // The live items, for tests and the level-complete screen's guide.
  const std::map<std::string, Ref<IdiomWord>>& Items() const { return itemCache; }
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  Node& HeaderFor(const std::string& key);
  void Recycle(const std::string& idiom);
  void Bind(const WordData& record);

  Ref<ScrollView> wordScroller;
  Ref<Node> content;
  Ref<Label> numLabel;
  Ref<Node> tips;
  Ref<Label> headerItemRender;
  Ref<IdiomWord> wordItemRender;
  Ref<Node> wordPool;
  std::map<std::string, Ref<Label>> headCache;
  std::map<std::string, Ref<IdiomWord>> itemCache;
  std::map<std::string, WordData> wordDatas;
};

}  // namespace game
