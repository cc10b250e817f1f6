/*
 * Shows the event's reward and notice popups and offers them to the board through the
 * EventCampPopups service, so that board code needs only that interface. Each call asks the
 * PopupManager for a popup and fills it in if one is given. Where a reward popup cannot be shown,
 * the caller's callback runs at once, so that its flow continues.
 */
#include "events/eventcamp/EventRewardPopup.h"

#include <utility>

#include "board/engine/services/EventCampPopups.h"
#include "core/ServiceSlot.h"
#include "core/resources/E_Resource.h"
#include "events/eventcamp/popups/Event_PopupGetReward.h"
#include "events/eventcamp/popups/Event_PopupNotices.h"
#include "events/eventcamp/popups/Event_PopupReward.h"
#include "ui/popups/PopupManager.h"

// The rewards and the callback are moved only in the branch that returns, so both are still intact
// for the fallback below.
void EventRewardPopup::Show(std::vector<EventReward> rewards, Callback<> onClosed) {
    if (const auto popup = PopupManager::Instance().Show<Event_PopupReward2>(E_Resource::Event_PopupReward2)) {
        popup->SetInfo(std::move(rewards), std::move(onClosed));
        return;
    }
    // Without the popup the rewards are still the player's.
    for (const EventReward& reward : rewards) EventRewardPopupBase::Grant(reward);
    if (onClosed) onClosed();
}

namespace {

/// The event's popups, for the board.
class Popups final : public EventCampPopups {
public:
    void ShowRewards(std::vector<EventReward> rewards, Callback<> onClosed) override {
        EventRewardPopup::Show(std::move(rewards), std::move(onClosed));
    }
    void OpenBalloonNotice() override { Event_PopupNotice3::Open(); }
    // The callback may be empty; without a popup it is run here directly, provided it is set.
    void ShowTierReward(const EventTierReward& row, int targetID, bool isLast, Callback<> onClosed) override {
        if (const auto popup = PopupManager::Instance().Show<Event_PopupGetReward>(E_Resource::Event_PopupGetReward)) {
            popup->SetInfo(row, targetID, isLast, std::move(onClosed));
        } else if (onClosed) {
            // The reward object is spent all the same.
            onClosed();
        }
    }
    void OpenGuideNotice() override {
        if (const auto notice = PopupManager::Instance().Show<Event_PopupNotice2>(E_Resource::Event_PopupNotice2)) {
            notice->RefreshInfo();
        }
    }
};

// The object must stand before its binding, which refers to it. Statics of one file are built in
// this order and destroyed in reverse, so the service is never bound to a dead object.
Popups popups;
const ServiceSlot<EventCampPopups>::Binding binding{popups};

}  // namespace
