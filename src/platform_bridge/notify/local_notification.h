#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/time/date_time.h"

namespace game {

// A reminder that the device shows at a set local time, whether the game runs or not.
struct LocalReminder {
  int id = 0;
  DateTime fireDate{DateTime::LocalTime()};
  std::string title;
  std::string message;
  std::array<uint8_t, 4> bgColor{255, 68, 68, 255};  // Red, green, blue, alpha.
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string bigIcon = "app_icon";
  std::optional<std::string> soundName;
  std::string channel = "default";
};

// Where reminders would reach the device. The game binds none, so by default nothing is posted; a test
// installs one that writes down what it was handed.
class ReminderService {
 public:
  virtual ~ReminderService() = default;
  virtual void Init() {}
  virtual void Post(const LocalReminder& /*reminder*/) {}
  virtual void Clear() {}
};

// The device's local reminders.
class LocalNotification {
 public:
  static void Install(std::shared_ptr<ReminderService> service);

  static void Init();
  // Answers the reminder's id.
  static int SendNotification(const LocalReminder& reminder);
  // All of the game's pending reminders.
  static void ClearNotifications();
};

}  // namespace game
