#pragma once

#include <optional>
#include <string>

#include "base/time/DateTime.h"
#include "engine/streams/Subscription.h"
#include "ui/popups/AbstractPopup.h"

class Label;

/// Tells of a coming version of the temple, counting down to its start.
class PopupAncientTempleNotice : public AbstractPopup {
public:
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;

    /// The scheduler gives it right after showing the popup.
    void SetStartTime(DateTime utcStartTime);
    void Show() override;
    void OnHide() override;
    std::optional<TimeSpan> GetRemainTimeUtc() const;
    /// "2 d" from a day up, "23h 59m" below.
    static std::string FormatTimeLeft(TimeSpan remaining, const std::string& day, const std::string& hour,
                                      const std::string& minute);

private:
    void Bind() override;
    void CorvantaAwake() override;
    void StartCountdown();
    void Tick();

    Handle<Label> _timeLeft;
    SubscriptionBag _countdown;
    std::optional<DateTime> _utcStartTime;
    std::string _day, _hour, _minute;
};
