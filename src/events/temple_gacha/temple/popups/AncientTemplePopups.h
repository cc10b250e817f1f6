#pragma once

#include <string>

#include "base/time/TimeSpan.h"
#include "engine/streams/Subscription.h"
#include "ui/popups/AbstractPopup.h"

class Label;

/// Warns that a version of the temple ends within two days, counting down to its end.
class PopupAncientTempleEndWarning : public AbstractPopup {
public:
    void Show() override;
    void OnHide() override;
    /// Whole hours, then the minutes and seconds of the last hour.
    void UpdateTimerText(TimeSpan remaining);

private:
    void Bind() override;
    void StartTimer();
    void OnClickOk();

    Handle<Label> _hours;
    Handle<Label> _minutes;
    Handle<Label> _seconds;
    SubscriptionBag _countdown;
};

/// Tells that a version of the temple is over and its objects have turned into ordinary ones.
class PopupAncientTempleClose : public AbstractPopup {
private:
    void Bind() override;
    void OnClickHelp();
};
