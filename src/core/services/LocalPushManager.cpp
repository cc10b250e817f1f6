/*
 * Passes reminders to the platform's `LocalNotifications` and keeps no state of its own, so
 * cancelling needs nothing but the id used when scheduling.
 */
#include "core/services/LocalPushManager.h"

#include "base/Ambient.h"
#include "platform/services/LocalNotifications.h"

void LocalPushManager::SendLocalPushNotification(std::string title, std::string label, int id, int seconds,
                                                 std::optional<Color> accent) {
    // The delay is in whole seconds, so 7200 means two hours. An `accent` that the caller left out
    // goes on as an empty optional.
    Ambient<LocalNotifications>::Get().Schedule({.id = id,
                                                 .title = std::move(title),
                                                 .text = std::move(label),
                                                 .delay = TimeSpan::FromSeconds(seconds),
                                                 .accent = accent});
}

void LocalPushManager::CancelLocalPushNotification(int id) {
    Ambient<LocalNotifications>::Get().Cancel(id);
}

void LocalPushManager::CancelAllLocalPushNotification() {
    Ambient<LocalNotifications>::Get().CancelAll();
}

void LocalPushManager::ClearIconBadgeNumber() {
    Ambient<LocalNotifications>::Get().ClearBadge();
}
