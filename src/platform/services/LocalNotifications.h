#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Color.h"
#include "base/time/TimeSpan.h"

struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    TimeSpan delay;
    std::optional<Color> accent;
};

/// Reminders that the device shows while the game is closed; installed through `Ambient`.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    /// Replaces one that has the same id.
    virtual void Schedule(Notification notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void ClearBadge() = 0;
};

/// A desktop has nothing that would show them, so this only remembers what is scheduled.
class SilentNotifications : public LocalNotifications {
public:
    void Schedule(Notification notification) override { _scheduled[notification.id] = notification; }
    void Cancel(int id) override { _scheduled.erase(id); }
    void CancelAll() override { _scheduled.clear(); }
    void ClearBadge() override {}

    const std::map<int, Notification>& Scheduled() const { return _scheduled; }

private:
    std::map<int, Notification> _scheduled;
};
