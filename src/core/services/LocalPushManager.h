#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/Color.h"
#include "core/Singleton.h"

/// Schedules and cancels the reminders that the device shows while the game is closed. It owns their ids; the callers
/// choose the words and the time.
class LocalPushManager : public Singleton<LocalPushManager> {
public:
    static constexpr int SAMPLE1 = 1;
    static constexpr int SAMPLE2 = 2;
    static constexpr int NEWUSER2HOURS = 3;
    static constexpr int NEWUSER4HOURS = 4;
    static constexpr int NEWUSER24HOURS = 5;
    static constexpr int RORUZEAWAKE = 6;
    static constexpr int EVENT_START_NOTI = 7;
    static constexpr int EVENT_FINISH_NOTI = 8;
    static constexpr int ONAIR_NOTI = 9;
    static constexpr std::array idList{SAMPLE1,     SAMPLE2,          NEWUSER2HOURS,     NEWUSER4HOURS, NEWUSER24HOURS,
                                       RORUZEAWAKE, EVENT_START_NOTI, EVENT_FINISH_NOTI, ONAIR_NOTI};

    /// Replaces the reminder that has this id.
    void SendLocalPushNotification(std::string title, std::string label, int id, int seconds,
                                   std::optional<Color> accent = std::nullopt);
    void CancelLocalPushNotification(int id);
    void CancelAllLocalPushNotification();
    void ClearIconBadgeNumber();

    static void SetTestLocalPush() { Instance(); }
};
