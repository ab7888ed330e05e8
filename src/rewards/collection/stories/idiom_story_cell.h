#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/render/sprite.h"
#include "framework/common.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class IdiomStoryWord;
struct ConfStory;

// One story of the collection: its banner, its four characters, and the reward of a complete story or the
// reader of a rewarded one. It follows the chip store whenever the server's copy replaces it.
class IdiomStoryCell : public Component {
 public:
  void UpdateInfo(const ConfStory& story);
  void UpdateInfo(const std::pair<const int, ConfStory>& entry);
  // The handler of the store's replacement.
  void UpdateInfo(const std::any& payload);
  void UpdateFinishImage();
  void UpdateWords();
  void UpdateCellStatus();
  Task<> ChangeImage(int sid);
  // The banner of a story by its id.
  static std::string BannerPicture(int sid);
  void AddListener();
  void RemoveListener();
  void OnClickShowStoryBtn();
  Task<> OnClickGetPowerBtn();
  void ShowEnergyReward();

  // Null until it is filled.
  const ConfStory* ThisConf() const { return thisConf_.get(); }
  const SpritePtr& banner() const;
  bool rewarded() const { return m_bRewarded; }
  bool finished() const { return m_bFinsih; }
  const std::vector<Ref<IdiomStoryWord>>& words() const { return Words; }
  void Describe(Fields& fields) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void ShowButtons();

  Ref<Image> imgStoty;
  std::vector<Ref<Image>> imgMasks;
  Ref<Button> ShowStoryBtn;
  Ref<Button> GetPowerBtn;
  Ref<Node> TipObj;
  Ref<Image> FinishImage;
  SpritePtr CollectAll;
  SpritePtr GetReward;
  std::vector<Ref<IdiomStoryWord>> Words;
  std::shared_ptr<const ConfStory> thisConf_;
  bool m_bRewarded = false;
  bool m_bFinsih = false;
  Tween GetRewardSequeue;
  bool pulsing_ = false;
};

}  // namespace game
