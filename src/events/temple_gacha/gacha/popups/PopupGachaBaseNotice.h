#pragma once

#include <optional>
#include <string>

#include "base/time/DateTime.h"
#include "engine/streams/Subscription.h"
#include "ui/popups/AbstractPopup.h"

class Label;

/// Announces a coming gacha event and counts down to its start; it closes itself when the event begins.
class PopupGachaBaseNotice : public AbstractPopup {
public:
    static constexpr int DayId = 510217;
    static constexpr int HourId = 510222;
    static constexpr int MinuteId = 510223;

    void SetStartTime(DateTime utcStartTime) { _utcStartTime = utcStartTime; }
    /// The time until the start, by the server's clock; none while no start is known.
    std::optional<TimeSpan> GetRemainTimeUtc() const;

protected:
    void Bind() override;
    void OnShow() override;
    void OnHide() override;
    void CorvantaAwake() override;

private:
    void Tick();

    Handle<Label> _textTimeLeft;
    SubscriptionBag _timerDisposable;
    std::optional<DateTime> _utcStartTime;
    std::string _dayStr;
    std::string _hourStr;
    std::string _minuteStr;
};

/// The New Year gacha's notice; its pictures and texts are its template's.
class PopupGachaNewYearNotice final : public PopupGachaBaseNotice {};
