#include "platform_bridge/notify/notify.h"

#include "config/config_mgr.h"
#include "config/online_conf.h"
#include "data/player_data.h"
#include "framework/events/game_global.h"
#include "framework/time/time_util.h"
#include "platform_bridge/notify/local_notification.h"
#include "platform_bridge/notify/reminders.h"

namespace game {

void Notify::OnCreate() {
  if (PlayerData::Instance().allowNotify) LocalNotification::Init();
  LocalNotification::ClearNotifications();
}

void Notify::OnUpdate() { NotifyOnNextDay(); }

void Notify::OnPause(bool paused) {
  if (!paused) {
    LocalNotification::ClearNotifications();
    return;
  }
  NotifyEnergy();
  NotifyDaily();
}

void Notify::NotifyOnNextDay() {
  const int64_t now = TimeUtil::ServerTime();
  if (now < timeNextDay) return;
  Events().OnNextDay.Raise();
  timeNextDay = Reminders::NextMidnight(now);
}

// At the refill's own pace: a member fills twice as fast, and a reminder on the slower clock would come long
// after the energy was full.
void Notify::NotifyEnergy() {
  const PlayerData& player = PlayerData::Instance();
  const auto reminder =
      Reminders::Energy(player.energy, ConfigMgr::Instance().GetOnlineConf().maxE, player.GetEnergyRecoverT(),
                        player.lastUEnergyT, TimeUtil::ServerTime(), DateTime::Now());
  if (reminder) LocalNotification::SendNotification(*reminder);
}

void Notify::NotifyDaily() {
  for (const LocalReminder& reminder : Reminders::Study(DateTime::Now()))
    LocalNotification::SendNotification(reminder);
}

}  // namespace game
