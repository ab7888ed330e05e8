#pragma once

#include <string>

#include "framework/common.h"

namespace game {

class TextEx;

// The player's display id on a text of the home screen, marked with "!" while the account is only on the
// device. It reads again after every sync with the server.
class IDentifyLabel : public Component {
 public:
  static constexpr float kNotchShiftX = -30;
  static constexpr float kNotchShiftY = -10;

  static std::string Text(int64_t fakeId, int64_t uid);
  void ShowID();

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace game
