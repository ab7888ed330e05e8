#pragma once

#include <memory>
#include <string>

#include "framework/windows/window.h"
#include "sandbox/ads/ad_network.h"

namespace game {
class TextEx;
}

namespace sandbox {

// The stand-in's ad: a card that counts three seconds down. Closing it early forgoes a rewarded one's reward.
class AdCard : public game::WindowBaseWithGrayBg {
 public:
  static constexpr char UIPATH[] = "Sandbox/AdCard";

  struct Args {
    std::weak_ptr<AdNetwork> network;
    AdKind kind = AdKind::Rewarded;
    std::string placement;
  };

  engine::Task<> OnShowAsync(std::any args) override;
  void OnBtnCloseClick() { End(false); }
  void Describe(engine::Fields& fields) override;

 private:
  engine::Task<> CountDown();
  void End(bool watched);

  engine::Ref<game::TextEx> labelKind;
  engine::Ref<game::TextEx> labelCountdown;
  engine::Ref<game::TextEx> labelNote;
  Args args_;
  bool ended_ = false;
};

}  // namespace sandbox
