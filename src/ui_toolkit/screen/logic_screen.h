#pragma once

namespace game {

// The screen in the units that layouts are drawn in. The part below the notch always holds the whole design:
// a taller screen gains height and a wider one gains width.
class LogicScreen {
 public:
  static constexpr int kDesignWidth = 640;
  static constexpr int kDesignHeight = 1136;

  // These four notice a change of the screen.
  static int width();
  static int height();
  static int notch();
  // Pixels: half of the safe height that the design leaves over.
  static int FixHeight();

  // Pixels.
  static int rawWidth();
  static int rawHeight();
  static int rawNotch();

  // Rises whenever the metrics are worked out anew.
  static int ver();
  // Makes the next read work them out anew.
  static void Refresh();

  // Off until the app says otherwise. On Android the spare height counts towards the notch, and the home bar
  // does not.
  static void SetAndroid(bool android);
};

}  // namespace game
