#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

struct EventTierReward;

/// Shows the reward of a tier of the event's points that was just won.
class Event_PopupGetReward : public AbstractPopup {
public:
    // TODO(events/eventcamp)
    void SetInfo(const EventTierReward& /*row*/, int /*targetID*/, bool /*isLast*/, Callback<> /*onClose*/) {}
};
