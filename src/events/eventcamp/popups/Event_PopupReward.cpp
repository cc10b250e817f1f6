/*
 * Shows event rewards and hands them over while the popup is being filled, so closing it decides
 * nothing about what the player gets. Closing runs in steps: Hide starts the motion, a short wait
 * follows, and FinishHide does the real hide and then runs the callback.
 */
#include "events/eventcamp/popups/Event_PopupReward.h"

#include <utility>

#include <fmt/format.h>

#include "core/AnimationPlayer.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "engine/scene/ComponentRegistry.h"
#include "events/eventcamp/popups/EventRewardItems.h"
#include "rewards/RewardedManager.h"
#include "ui/lobby/LobbyCamps.h"

REGISTER_COMPONENT(Event_PopupReward);
REGISTER_COMPONENT(Event_PopupReward2);

namespace {

constexpr float CloseSeconds = 0.3f;

}  // namespace

// An ID of 0 or a count below 1 is logged and dropped, so it does not reach the rewarded manager.
void EventRewardPopupBase::Grant(const EventReward& reward) {
    if (reward.RewardObjectID == 0 || reward.Count < 1) {
        SRLog::LogErrorFormat("[Event reward] nothing to give: {} x{}", reward.RewardObjectID, reward.Count);
        return;
    }
    Global::RewardedMgr().AddEventReward(reward);
}

void EventRewardPopupBase::BindBase() {
    _animator = Object().GetComponent<Animator>();
    BindButton("btnOk", &EventRewardPopupBase::OnButtonOk);
    BindButton("close", &EventRewardPopupBase::OnButtonOk);
}

void EventRewardPopupBase::PlayOpen(bool isFinal) {
    if (_animator) AnimationPlayer::PlayMecanim(*_animator, isFinal ? "Popup_Open_Finalreward" : "Popup_Open");
}

void EventRewardPopupBase::OnButtonOk() {
    Hide();
}

void EventRewardPopupBase::Hide() {
    if (IsHide()) return;
    // A second press during the motion restarts the wait instead of adding another, so the
    // callback still runs once.
    _closing.Stop();
    _closing = StartRoutine(Close());
}

Routine EventRewardPopupBase::Close() {
    if (_animator) AnimationPlayer::PlayMecanim(*_animator, "Popup_Close");
    co_await Seconds(CloseSeconds);
    FinishHide();
}

void EventRewardPopupBase::FinishHide() {
    AbstractPopup::Hide();
    // Emptied before the call, so the callback may fill this popup again and keep its new
    // callback.
    if (auto callback = std::exchange(_callback, {})) callback();
}

void Event_PopupReward::Bind() {
    BindBase();
    _slot = Require("slot");
}

void Event_PopupReward::SetInfo(const EventReward& reward, Callback<> callback, bool isLast) {
    EventRewardItems::FillSlot(*_slot, reward.RewardObjectID, reward.Count);
    Grant(reward);
    _callback = std::move(callback);
    _isLast = isLast;
    // Set even if Grant refused the reward, because the popup opens all the same.
    _holding = true;
    PlayOpen(isLast);
}

void Event_PopupReward::OnHide() {
    // Cleared here and not in Hide, which merely starts the closing motion; until then the popup
    // still counts as holding.
    _holding = false;
    EventRewardPopupBase::OnHide();
}

void Event_PopupReward::FinishHide() {
    // After the last tier the event clear is shown before the callback runs, provided a lobby is
    // registered.
    if (_isLast) {
        if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ShowEventClear();
    }
    EventRewardPopupBase::FinishHide();
}

void Event_PopupReward2::Bind() {
    BindBase();
    _slots.clear();
    for (size_t i = 0; i < MaxRewards; ++i) _slots.push_back(Require(fmt::format("slot{}", i)));
}

void Event_PopupReward2::SetInfo(std::vector<EventReward> rewards, Callback<> callback) {
    // Logs without returning: five rewards show three and grant five, and an empty list opens with
    // no slots.
    if (rewards.empty() || rewards.size() > MaxRewards) {
        SRLog::LogErrorFormat("[Event reward] {} rewards; the popup shows 1 to {}", rewards.size(), MaxRewards);
    }
    _callback = std::move(callback);
    // A popup that waits in the queue is filled now and shown later, so the unused slots are hidden here.
    for (size_t i = 0; i < _slots.size(); ++i) {
        const bool used = i < rewards.size();
        _slots[i]->SetActive(used);
        if (used) EventRewardItems::FillSlot(*_slots[i], rewards[i].RewardObjectID, rewards[i].Count);
    }
    for (const EventReward& reward : rewards) Grant(reward);
    PlayOpen(false);
}
