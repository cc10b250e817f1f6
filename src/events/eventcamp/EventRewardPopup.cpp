#include "events/eventcamp/EventRewardPopup.h"

#include <utility>

#include "board/engine/services/EventCampPopups.h"
#include "core/ServiceSlot.h"
#include "events/eventcamp/Event_PopupNotice3.h"

namespace {

/// The event's popups, for the board.
class Popups final : public EventCampPopups {
public:
    void ShowRewards(std::vector<EventReward> rewards, Callback<> onClosed) override {
        EventRewardPopup::Show(std::move(rewards), std::move(onClosed));
    }
    void OpenBalloonNotice() override { Event_PopupNotice3::Open(); }
};

Popups popups;
const ServiceSlot<EventCampPopups>::Binding binding{popups};

}  // namespace
