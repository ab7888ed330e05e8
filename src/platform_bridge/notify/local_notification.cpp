/*
 * Passes each call on to the current ReminderService, so a service has to be installed before the
 * calls that are meant for it.
 */
#include "platform_bridge/notify/local_notification.h"

#include "framework/util/replaceable_service.h"

namespace game {
namespace {

using Service = ReplaceableService<ReminderService>;

}  // namespace

void LocalNotification::Install(std::shared_ptr<ReminderService> service) {
  Service::Install(std::move(service));
}

void LocalNotification::Init() { Service::Get().Init(); }

int LocalNotification::SendNotification(const LocalReminder& reminder) {
  Service::Get().Post(reminder);
  // Post returns nothing, so the id answered is the caller's own and does not tell whether the
  // reminder was accepted.
  return reminder.id;
}

void LocalNotification::ClearNotifications() { Service::Get().Clear(); }

}  // namespace game
