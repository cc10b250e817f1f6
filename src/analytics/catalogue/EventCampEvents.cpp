// The events of the live-event camp: how the player hears of an event, goes into it, trades there, earns its tiers and
// sees it end.

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/EventCampEnterFrom.h"
#include "analytics/sources/EventCampState.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/config/GameConst.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/player/SUserData.h"

namespace {

// Pads with zeros to at least three characters and cuts nothing off: 7 becomes 007, 42 becomes 042
// and 1234 stays 1234.
std::string ThreeDigits(int id) {
    return fmt::format("{:03}", id);
}

// Maps the way into the event to the text sent as ACCESSED_FROM. A way without a case of its own
// is sent as ETC.
const char* AccessedFrom(E_EVENTENTER_FROM from) {
    switch (from) {
        case E_EVENTENTER_FROM::EVENT_ICON: return "Event Icon";
        case E_EVENTENTER_FROM::SESSON_START_POPUP: return "Startup Ad Popup";
        case E_EVENTENTER_FROM::EVENT_NOTICE: return "Event Notice Popup";
        case E_EVENTENTER_FROM::EVENT_BALLOON: return "Event Balloon Popup";
        default: return "ETC";
    }
}

/// What a seal of the event camp holds.
const char* CategoryOfObject(int id) {
    // Same order of checks as for the seals of the main economy, but with the event's own tree and
    // life essence. Whatever IsObjectID rejects counts as Creature, so this test has to come
    // first.
    if (!Utils::IsObjectID(id)) return "Creature";
    if (Utils::IsEggByObjectID(id)) return "Egg";
    if (Utils::IsNest(id)) return "EggNest";
    if (Utils::IsEventTreeOfLife(id)) return "Tree of Life";
    if (Utils::IsEventLifeEssence(id)) return "Life Essence";
    return "Other Object";
}

/// The saved record of the running event; throws without one.
std::shared_ptr<SEventData> RequireEventData() {
    // The shared pointer keeps the record alive while the caller reads it, even if the manager
    // lets go of it meanwhile. Callers that fetch it as their first step fail before they have set
    // a key.
    auto event = Global::DataMgr().CurUserEventData();
    if (!event) throw std::runtime_error("no saved event record");
    return event;
}

/// What every event of the camp opens with, and the figures that its rows share.
template <typename Event>
struct EventCampEvent : AppEvent<Event> {
    /// The player's progress, then the running event and its skin.
    void FillEvent() {
        // Most events of the camp start with this call. EventEndedAppEvent does not, because it
        // takes the event id from another source.
        SharedKeys::SetProgress(*this);
        FillIds();
    }
    // Both ids come from the data manager's current event, not from the saved record, so this part
    // works without a record.
    void FillIds() {
        this->Set("EVENT_ID", ThreeDigits(Global::DataMgr().GetEventUID()));
        this->Set("EVENT_SKIN_ID", ThreeDigits(Global::DataMgr().GetEventSkinUID()));
    }
    /// The main camp as it stood when the player went into the event.
    void FillSnapshot() {
        // These values come from the stored snapshot, not from live totals. The creature count
        // here is thus a different figure from EVENT_COUNT_CREATURE, which FillCounters takes from
        // the live total. Filling these keys from SharedKeys instead would mix the two.
        const auto& snapshot = ServiceSlot<EventCampState>::Require().MainCampSnapshot();
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", snapshot.playerAreaNumberUnlockableMax);
        this->Set("PLAYER_TOTAL_CREATURE_COUNT", snapshot.playerTotalCreatureCount);
        this->Set("PLAYER_TOTAL_CREATURE_POWER", snapshot.playerTotalCreaturePower);
    }
    // Asks EventCampState for the count of claimed rewards. EventClosePopupEvent fills the same
    // key from the saved record instead and does not come through here.
    void FillLastReward() {
        this->Set("EVENT_LAST_REWARD_CLAIMED", ServiceSlot<EventCampState>::Require().RewardClaimedCount());
    }
    /// The event's counters. `spent` is its diamond spending as reported.
    void FillCounters(const SEventData& event, int spent, int creatures) {
        // spent and creatures are arguments because some events must not report the plain figures:
        // EventDealEvent takes its own price out of the spending, and EventEndedAppEvent counts
        // the creatures of the record.
        this->Set("EVENT_COUNT_HARVEST", event.HavestCnt);
        this->Set("EVENT_COUNT_AREA_UNLOCKED", event.AreaUnlockedCnt);
        this->Set("EVENT_PLAY_TIME_IN_HOURS", event.GetPlayTimeInHours());
        this->Set("EVENT_DIAMOND_SPENT_ALREADY", spent);
        this->Set("EVENT_COUNT_CREATURE", creatures);
    }
    // The usual case: the spending as recorded and the live creature total.
    void FillCounters(const SEventData& event) {
        FillCounters(event, event.EventDiamondSpend, SharedKeys::TotalCreatureCount());
    }
    // Fetches the record itself and so throws when there is none. By then the calling Fill may
    // already have set some keys; a Fill that needs the record for more than this should fetch it
    // first and pass it in.
    void FillCounters() { FillCounters(*RequireEventData()); }
    /// Whether the player is far enough on for events, as the lure and the balloon see it.
    void FillInvitation() {
        const auto user = AppEventUtil::RequireUserData();
        this->SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
        // Both conditions must hold. The level has to exceed EVENT_MIN_LEVEL, so a player exactly
        // at that level is not eligible. For the power the limit itself is enough: 30 passes, 29
        // does not.
        this->SetYesNo("PLAYER_ELIGIBLE_FOR_EVENTS",
                       user->Missionlevel > GameConst::EVENT_MIN_LEVEL && SharedKeys::TotalCreaturePower() >= 30);
        this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
    // Reads the balance at the moment of filling, so the event has to be sent before diamonds
    // change hands. EventStorePurchasedAnItemAppEvent takes the balance from its caller instead.
    void FillDiamonds() { this->Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", AppEventUtil::RequireUserData()->Diamond); }
};

/// The lure object and the balloon that invite the player.
template <typename Event>
struct EventInvitationEvent : EventCampEvent<Event> {
    // Shared by both invitations, which differ just in their names. The creature count is the live
    // one, not the snapshot: the player is being invited and has not gone in through this step.
    void Fill() {
        this->FillEvent();
        this->FillInvitation();
        this->Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        this->FillDiamonds();
    }
};

struct EventNoticeObjectCreatedAppEvent : EventInvitationEvent<EventNoticeObjectCreatedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_NOTICE_OBJECT_CREATED_10";
};

struct EventBalloonObjectCreatedAppEvent : EventInvitationEvent<EventBalloonObjectCreatedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_BALLOON_OBJECT_CREATED_10";
};

/// The player's answer to an invitation's popup.
template <typename Event>
struct EventInvitationAnswerEvent : EventCampEvent<Event> {
    // The concrete event supplies the two answer texts, so each popup can report its own wording.
    // The value is 1 for an acceptance and 0 otherwise: four answers with one acceptance sum to 1,
    // a rate of one in four.
    void FillAnswer(bool accepted, const char* yes, const char* no) {
        this->FillEvent();
        this->Set("INTERACTION", accepted ? yes : no);
        this->FillInvitation();
        this->FillDiamonds();
        this->SetValueToSum(accepted ? 1 : 0);
    }
};

struct EventNoticePopupCVRAppEvent : EventInvitationAnswerEvent<EventNoticePopupCVRAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_NOTICE_POPUP_CVR_10";

    // The order matters: the text for acceptance comes first, the refusal second. Both are const
    // char*, so swapping them compiles and inverts INTERACTION while the summed value stays right.
    void Fill(bool isInterested) { FillAnswer(isInterested, "EXCITED", "NOT INTERESTED"); }
};

struct EventBalloonPopupCVRAppEvent : EventInvitationAnswerEvent<EventBalloonPopupCVRAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_BALLOON_POPUP_CVR_10";

    void Fill(bool isPlayEvent) { FillAnswer(isPlayEvent, "PLAY EVENT", "NO"); }
};

/// Going into the event camp.
template <typename Event>
struct EventEntryEvent : EventCampEvent<Event> {
    // Uses the snapshot, so the snapshot of the main camp has to be taken before either entry
    // event is sent.
    void Fill(E_EVENTENTER_FROM enterFrom) {
        this->FillEvent();
        this->Set("ACCESSED_FROM", AccessedFrom(enterFrom));
        this->FillSnapshot();
    }
};

struct EventStartedAppEvent : EventEntryEvent<EventStartedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_STARTED_10";
};

struct EventEnteredEventMapAppEvent : EventEntryEvent<EventEnteredEventMapAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_ENTERED_EVENTMAP_10";
};

struct EventAreaUnlockedAppEvent : EventCampEvent<EventAreaUnlockedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_AREA_UNLOCKED_10";

    void Fill(int areaNumber, int questID, int silhouetteID) {
        // Fetched before the first key is set, so that a lacking record throws at once, and reused
        // below for the counters and the play time.
        const auto event = RequireEventData();
        FillEvent();
        FillSnapshot();
        Set("EVENT_AREA_NUMBER", areaNumber);
        Set("QUEST_ID", questID);
        Set("SILHOUETTE_OBJECT_ID", silhouetteID);
        FillLastReward();
        FillCounters(*event);
        // Sums hours as a float, so the total divided by the number of rows gives the average play
        // time at an unlock: 1.5 and 2.5 hours average 2.
        SetValueToSum(event->GetPlayTimeInHoursForFloat());
    }
};

struct EventObjectSoldOrDiscardedAppEvent : EventCampEvent<EventObjectSoldOrDiscardedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_OBJECT_SOLD_OR_DISCARDED_10";

    // The counters are taken from the record as it stands, so whether they include this sale
    // depends on when the caller sends the event. The coins received are also the value to sum.
    void Fill(int priceInCoin, int objectID, int objectChainID, std::string_view objectType) {
        FillEvent();
        FillLastReward();
        FillCounters();
        FillSnapshot();
        SharedKeys::SetSoldObject(*this, priceInCoin, objectID, objectChainID, objectType);
        SetValueToSum(static_cast<float>(priceInCoin));
    }
};

struct EventStorePurchasedAnItemAppEvent : EventCampEvent<EventStorePurchasedAnItemAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_STORE_PURCHASED_AN_ITEM_10";

    void Fill(int beforeDiamond, bool isDiamondItem, int itemPriceInDiamond, int eventStoreItemID, int slotSequence,
              int objectID, int objectChainID) {
        FillEvent();
        FillLastReward();
        FillCounters();
        // Just the area number is taken from the snapshot. FillSnapshot would also add the
        // creature count and power, which this event does not carry.
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX",
            ServiceSlot<EventCampState>::Require().MainCampSnapshot().playerAreaNumberUnlockableMax);
        // Handed in by the caller, who knows the balance from before the purchase; reading it now
        // could give the reduced one.
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeDiamond);
        // An item paid in something other than diamonds reports 0, whatever itemPriceInDiamond
        // holds: with 40 passed, a diamond item sends 40 and another item 0.
        Set("PRICE_IN_DIAMONDS", isDiamondItem ? itemPriceInDiamond : 0);
        Set("PRODUCT_ID_INTERNAL", eventStoreItemID);
        Set("SLOT_SEQUENCE", slotSequence);
        Set("OBJECT_ID", objectID);
        Set("OBJECT_CHAIN_ID", objectChainID);
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
    }
};

struct EventVisitShopAppEvent : EventCampEvent<EventVisitShopAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_VISIT_SHOP_10";

    // FillCounters fetches the record, so a visit to the shop also needs a saved event record.
    void Fill() {
        FillEvent();
        FillLastReward();
        FillCounters();
        FillSnapshot();
    }
};

/// A paid deal of the event camp: the counters leave out what this deal spent.
template <typename Event>
struct EventDealEvent : EventCampEvent<Event> {
    // A template because the seal and the chest have separate DEAL enums. The one demand on Deal
    // is an enumerator named Buy. The keys of the object are left to the concrete event, which
    // sets them after this call.
    template <typename Deal>
    void FillDeal(Deal deal, int price) {
        const auto event = RequireEventData();
        const bool bought = deal == Deal::Buy;
        this->SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
        this->FillEvent();
        this->Set("INTERACTION", deal);
        this->Set("PRICE_IN_DIAMONDS", price);
        this->FillLastReward();
        // On a purchase the price is taken off again, so EVENT_DIAMOND_SPENT_ALREADY tells what
        // was spent before this deal: a recorded 120 with a price of 50 is sent as 70. The caller
        // must therefore book the spending before it sends the event; otherwise 50 would be taken
        // from a total that does not contain it. Without a purchase the recorded 120 is sent as it
        // is.
        this->FillCounters(*event, bought ? event->EventDiamondSpend - price : event->EventDiamondSpend,
                           SharedKeys::TotalCreatureCount());
        this->SetValueToSum(bought ? 1 : 0);
    }
};

struct EventDealWithMysteriousAppEvent : EventDealEvent<EventDealWithMysteriousAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_DEAL_WITH_MYSTERIOUS_SEAL_10";

    // FillDeal comes first and throws without a saved record, so none of the object keys is set
    // then. containedID is the content of the seal and may belong to a creature.
    void Fill(EventDealWithMysterious::DEAL deal, int price, int containedID) {
        FillDeal(deal, price);
        Set("CATEGORY_OF_OBJECT", CategoryOfObject(containedID));
        Set("OBJECT_ID", containedID);
        SharedKeys::SetObjectChain(*this, containedID);
    }
};

struct DealWithChestEventAppEvent : EventDealEvent<DealWithChestEventAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_DEAL_WITH_PAID_CHEST_10";

    // Unlike the seal, the chest reports its own id and not its contents. The power is the live
    // total, as this event does not fill the snapshot.
    void Fill(DealWithChestEvent::DEAL deal, int price, int chestID) {
        FillDeal(deal, price);
        Set("OBJECT_ID", chestID);
        SharedKeys::SetObjectChain(*this, chestID);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

struct EventEarnedRewardAppEvent : EventCampEvent<EventEarnedRewardAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_EARNED_REWARD_10";

    void Fill(int rewardStep) {
        FillEvent();
        Set("EVENT_REWARD_STEP", rewardStep);
        FillCounters();
        FillSnapshot();
        // Sums the step numbers, not the rewards: reaching steps 1, 2 and 3 adds up to 6. Count
        // the rows to count the rewards.
        SetValueToSum(static_cast<float>(rewardStep));
    }
};

struct EventGetAllRewardVtsDiamondAppEvent : EventCampEvent<EventGetAllRewardVtsDiamondAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_GET_ALL_REWARD_VTS_DIAMOND_10";

    // The diamonds spent over the event go out both as a counter and as the value to sum, from the
    // same record, so the two agree.
    void Fill() {
        const auto event = RequireEventData();
        FillEvent();
        FillCounters(*event);
        FillSnapshot();
        SetValueToSum(static_cast<float>(event->EventDiamondSpend));
    }
};

/// Names the event of the saved record, which may be over while the server announces the next.
struct EventEndedAppEvent : EventCampEvent<EventEndedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_ENDED_10";

    void Fill() {
        // The end of an event can be reported just while its record is still there; clearing the
        // record first would make this throw.
        const auto event = RequireEventData();
        SharedKeys::SetProgress(*this);
        // Taken from the record and not through FillIds, whose id is the data manager's current
        // event and may already be the next one. The skin still comes from the data manager.
        Set("EVENT_ID", ThreeDigits(event->EventUID));
        Set("EVENT_SKIN_ID", ThreeDigits(Global::DataMgr().GetEventSkinUID()));
        const int lastReward = ServiceSlot<EventCampState>::Require().RewardClaimedCount();
        Set("EVENT_LAST_REWARD_CLAIMED", lastReward);
        // Counts the creatures stored in the record instead of the live total, so the figure
        // belongs to the event that ended whichever camp is being played.
        FillCounters(*event, event->EventDiamondSpend, static_cast<int>(event->Creatures.size()));
        FillSnapshot();
        SetValueToSum(static_cast<float>(lastReward));
    }
};

/// The close popup. Without a saved record the counters of the previous send stay.
template <typename Event>
struct EventClosePopupEvent : EventCampEvent<Event> {
    void Fill() {
        this->FillEvent();
        // Asks for the record directly and not through RequireEventData, because the popup may
        // appear without one. Fill then returns normally with the progress and the ids set, where
        // the other events would throw.
        const auto event = Global::DataMgr().CurUserEventData();
        if (!event) return;
        // Comes from the record like the counters, so this event does not need EventCampState.
        this->Set("EVENT_LAST_REWARD_CLAIMED", event->LastRewardClaimedTier);
        this->FillCounters(*event);
    }
};

struct EventPopupCloseImpressionAppEvent : EventClosePopupEvent<EventPopupCloseImpressionAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_POPUP_CLOSE_IMPRESSION_10";
};

struct EventPopupCloseConversionAppEvent : EventClosePopupEvent<EventPopupCloseConversionAppEvent> {
    static constexpr char APPEVENT_NAME[] = "EVENT_POPUP_CLOSE_CONVERSION_10";
};

}  // namespace

void AppEventManager::EventNoticeObjectCreated() {
    SendKept<EventNoticeObjectCreatedAppEvent>();
}

void AppEventManager::EventNoticePopupCVR(bool isInterested) {
    SendKept<EventNoticePopupCVRAppEvent>(isInterested);
}

void AppEventManager::EventBalloonObjectCreated() {
    SendKept<EventBalloonObjectCreatedAppEvent>();
}

void AppEventManager::EventBalloonPopupCVR(bool isPlayEvent) {
    SendKept<EventBalloonPopupCVRAppEvent>(isPlayEvent);
}

void AppEventManager::EventStarted(E_EVENTENTER_FROM enterFrom) {
    SendKept<EventStartedAppEvent>(enterFrom);
}

void AppEventManager::EventEnteredEventMap(E_EVENTENTER_FROM enterFrom) {
    SendKept<EventEnteredEventMapAppEvent>(enterFrom);
}

// The kind of unlock and the position are accepted for the callers' sake but not sent; the event
// names the area, the quest and the silhouette.
void AppEventManager::EventAreaUnlocked(int areaNumber, std::string_view /*unlockType*/, int /*x*/, int /*y*/,
                                        int questID, int silhouetteID) {
    SendKept<EventAreaUnlockedAppEvent>(areaNumber, questID, silhouetteID);
}

// The chain's name is not passed on; the event gets the chain by its id.
void AppEventManager::EventObjectSoldOrDiscarded(int priceInCoin, int objectID, int objectChainID,
                                                 std::string_view /*objectChainName*/, std::string_view objectType) {
    SendKept<EventObjectSoldOrDiscardedAppEvent>(priceInCoin, objectID, objectChainID, objectType);
}

void AppEventManager::EventVisitShop() {
    SendKept<EventVisitShopAppEvent>();
}

// The chain's name is dropped here because the event's Fill looks it up from objectID. The name
// sent therefore follows the id, not the text that the caller holds.
void AppEventManager::EventStorePurchasedAnItem(int beforeDiamond, bool isDiamondItem, int itemPriceInDiamond,
                                                int eventStoreItemID, int slotSequence, int objectID, int objectChainID,
                                                std::string_view /*objectChainName*/) {
    SendKept<EventStorePurchasedAnItemAppEvent>(beforeDiamond, isDiamondItem, itemPriceInDiamond, eventStoreItemID,
                                                slotSequence, objectID, objectChainID);
}

// Send a purchase after the price has been booked as event spending, since the event subtracts it
// again. The same holds for DealWithChestEvent below.
void AppEventManager::EventDealWithMysterious(EventDealWithMysterious::DEAL deal, int price, int containedID) {
    SendKept<EventDealWithMysteriousAppEvent>(deal, price, containedID);
}

void AppEventManager::DealWithChestEvent(DealWithChestEvent::DEAL deal, int price, int chestID) {
    SendKept<DealWithChestEventAppEvent>(deal, price, chestID);
}

// The points needed for the step are not sent; the step number alone identifies the reward.
void AppEventManager::EventEarnedReward(int /*pointRequired*/, int rewardStep) {
    SendKept<EventEarnedRewardAppEvent>(rewardStep);
}

void AppEventManager::EventGetAllRewardVtsDiamond() {
    SendKept<EventGetAllRewardVtsDiamondAppEvent>();
}

void AppEventManager::EventEnded() {
    SendKept<EventEndedAppEvent>();
}

// Impression and conversion carry the same keys and differ by name, so conversions can be set
// against impressions directly.
void AppEventManager::EventPopupCloseImpression() {
    SendKept<EventPopupCloseImpressionAppEvent>();
}

void AppEventManager::EventPopupCloseConversion() {
    SendKept<EventPopupCloseConversionAppEvent>();
}
