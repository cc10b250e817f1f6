// The events of the mini event and the weekly pass.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "analytics/AppEventManager.h"
#include "analytics/FeatureAppEvents.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "base/Log.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

namespace {

/// The diamonds spent in the running event, if it has a record.
std::optional<int> EventDiamondSpend() {
    const auto event = Global::DataMgr().CurUserEventData();
    // A missing record gives an empty optional and not 0, so callers can tell "no record" from
    // "nothing spent".
    if (!event) return std::nullopt;
    return event->EventDiamondSpend;
}

// The `false` argument is the same one SeasonQuestEvent passes in PassEvents.cpp, for events that
// don't depend on the social platform being ready.
struct MiniEventAppEvent : AppEvent<MiniEventAppEvent, false> {
    static constexpr char APPEVENT_NAME[] = "DRUSVEL_NEW_VERSION_SAVE";

    void Fill(int currentPoint, const std::vector<int>& claimedRewards) {
        Set("Current_Point", currentPoint);
        // Sends the list as one text value: {1, 2, 5} becomes "1,2,5", and an empty list becomes
        // empty text, with the key still set.
        Set("Claimed_Reward", fmt::format("{}", fmt::join(claimedRewards, ",")));
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    }
};

}  // namespace

void PetitEarnedReward::Fill(int rewardStep) {
    SharedKeys::SetProgress(*this);
    Set("EVENT_REWARD_STEP", rewardStep);
    SharedKeys::SetAreaAndCreatures(*this);
    // The step itself is the summed value, so claiming steps 1, 2 and 3 adds up to 6.
    SetValueToSum(static_cast<float>(rewardStep));
}

void PetitGetAllReward::Fill() {
    SharedKeys::SetProgress(*this);
    SharedKeys::SetAreaAndCreatures(*this);
    // The keys above are set either way. Without an event record only the summed value is left
    // unset and a warning is logged, while a record with no spending sums 0.
    if (const auto spent = EventDiamondSpend()) {
        SetValueToSum(static_cast<float>(*spent));
    } else {
        Log::Warning("The mini event's last reward has no event record to sum its diamonds from");
    }
}

void PetitStorePurchasedAnItem::Fill(int currentRewardStep, int beforeDiamond, int priceInDiamonds, int rewardObjectID,
                                     int slotSequence) {
    SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    // The step passed in goes out under the key for the last claimed reward, as it does in
    // PetitVisitShop.
    Set("EVENT_LAST_REWARD_CLAIMED", currentRewardStep);
    Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
    Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
    Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeDiamond);
    Set("ITEM_PRICE_IN_DIAMONDS", priceInDiamonds);
    // The product key carries the reward object's ID.
    Set("PRODUCT_ID_INTERNAL", rewardObjectID);
    Set("SLOT_SEQUENCE", slotSequence);
}

void PetitVisitShop::Fill(int currentRewardStep) {
    SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    Set("EVENT_LAST_REWARD_CLAIMED", currentRewardStep);
    // Without a record the key is left out, not sent as 0, and the rest of the event is still
    // filled.
    if (const auto spent = EventDiamondSpend()) {
        Set("EVENT_DIAMOND_SPENT_ALREADY", *spent);
    } else {
        Log::Warning("The mini event's shop has no event record to tell its diamonds from");
    }
    SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
    SharedKeys::SetAreaAndCreatures(*this);
}

void MileStoneRewardClaim::Fill(int milestoneIndex, bool isPremium, int rewardItemID) {
    // Sent exactly as passed. SeasonQuestCompleteAQuest in PassEvents.cpp adds 1 to its index, so
    // the two numbers differ for the same milestone.
    Set("milestone_step_index", milestoneIndex);
    Set("is_premium", isPremium);
    Set("reward_item_id", rewardItemID);
}

void CreatureSpeedBuff::Fill(int milestoneStep, int buffDuration, const std::vector<int>& creatureChainIDs) {
    Set("milestone_step", milestoneStep);
    Set("buff_duration", buffDuration);
    // Uses the same comma-joined form as the claimed rewards above, so the number of creatures
    // varies without needing more keys.
    Set("buff_creatures_id", fmt::format("{}", fmt::join(creatureChainIDs, ",")));
}

void PurchasePopupView::Fill(std::string_view entryPoint, int totalViewCount) {
    Set("entry_point", entryPoint);
    Set("total_view_count", totalViewCount);
}

void AppEventManager::SendMiniEventNewVersionSave(int currentPoint, const std::vector<int>& claimedRewards) {
    // Arguments go in the order that MiniEventAppEvent::Fill takes them.
    SendFresh<MiniEventAppEvent>(currentPoint, claimedRewards);
}
