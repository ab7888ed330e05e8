#include "platform_bridge/notify/local_notification.h"

#include "engine/core/singleton.h"

namespace game {
namespace {

struct Installed {
  std::shared_ptr<ReminderService> service = std::make_shared<ReminderService>();
};

ReminderService& Service() { return *engine::Singleton<Installed>().service; }

}  // namespace

void LocalNotification::Install(std::shared_ptr<ReminderService> service) {
  engine::Singleton<Installed>().service = service ? std::move(service) : std::make_shared<ReminderService>();
}

void LocalNotification::Init() { Service().Init(); }

int LocalNotification::SendNotification(const LocalReminder& reminder) {
  Service().Post(reminder);
  return reminder.id;
}

void LocalNotification::ClearNotifications() { Service().Clear(); }

}  // namespace game
