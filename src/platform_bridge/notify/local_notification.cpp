#include "platform_bridge/notify/local_notification.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/json/json_fields.h"
#include "platform_bridge/native_interface.h"

namespace game {
namespace {

std::string Colour(const std::array<uint8_t, 4>& rgba) {
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", rgba[0], rgba[1], rgba[2], rgba[3]);
}

std::string Encoded(const LocalReminder& reminder) {
  return Json{{"id", reminder.id},
              {"fireDate", reminder.fireDate.Format(DateTime::kFullPattern)},
              {"title", reminder.title},
              {"message", reminder.message},
              {"bgColor", Colour(reminder.bgColor)},
              {"sound", reminder.sound},
              {"vibrate", reminder.vibrate},
              {"lights", reminder.lights},
              {"bigIcon", reminder.bigIcon},
              {"soundName", reminder.soundName ? Json(*reminder.soundName) : Json()},
              {"channel", reminder.channel}}
      .dump();
}

}  // namespace

void LocalNotification::Init() { NativeInterface::callAndroid("InitNotification"); }

int LocalNotification::SendNotification(const LocalReminder& reminder) {
  NativeInterface::callAndroid("SendNotification", Encoded(reminder));
  return reminder.id;
}

void LocalNotification::ClearNotifications() { NativeInterface::callAndroid("ClearNotifications"); }

}  // namespace game
