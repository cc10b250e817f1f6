// The events of the ancient temple and of the card collection. They report whether or not the social platform is
// ready, and each send starts from an empty event.

#include "analytics/AppEventManager.h"
#include "analytics/FeatureAppEvents.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/AncientTempleAcquisitionSource.h"
#include "analytics/sources/AncientTempleEventEndData.h"
#include "core/ServiceSlot.h"
#include "core/board/CreatureRoster.h"

namespace {

/// The temple's events. Its announcement and opening tell the mission and the creatures' power.
template <typename Event>
struct AncientTempleEvent : AppEvent<Event, false> {
    // `this->` is needed because `Set` belongs to a base that depends on `Event`. The helper keeps
    // the key the same in the two events that call it.
    void FillPower() { this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower()); }
};

struct ShowNotice : AncientTempleEvent<ShowNotice> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_Teaser_Show";

    void Fill() {
        SetParam(AppEvtParamType::MISSION_NUMBER);
        FillPower();
    }
};

struct OpenEvent : AncientTempleEvent<OpenEvent> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_Open";

    // The version goes out as "event_id", the key that the end summary also uses, so an opening
    // can be matched with its end as long as both are given the same version.
    void Fill(int version) {
        SetParam(AppEvtParamType::MISSION_NUMBER);
        Set("event_id", version);
        FillPower();
    }
};

struct AddCurrency : AncientTempleEvent<AddCurrency> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_Key_Acquire";

    // Tells the total and not the amount gained. A gain has to be worked out from two events:
    // totals of 5 and then 8 mean 3 new keys, if none were spent in between.
    void Fill(AncientTempleAcquisitionSource acquisition, int totalCurrency) {
        Set("acquisition_source", acquisition);
        Set("total_key_count", totalCurrency);
    }
};

struct OpenChest : AncientTempleEvent<OpenChest> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_Chest_Open";

    // The session is reported as "round_count", as in the final reward and the end summary. The
    // three have to keep the same key for a round to be followed through them.
    void Fill(int chestType, int chestStep, int session, bool isOptional) {
        Set("chest_type", chestType);
        Set("chest_step", chestStep);
        Set("round_count", session);
        Set("is_optional", isOptional);
    }
};

struct ClickFinalReward : AncientTempleEvent<ClickFinalReward> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_Temple_Complete";

    // The time is passed on unconverted under a key that ends in "sec", so the caller must give
    // seconds: two minutes have to arrive as 120.
    void Fill(int session, int playTime) {
        Set("round_count", session);
        Set("time_to_complete_sec", playTime);
    }
};

struct AddRelic : AncientTempleEvent<AddRelic> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_Relic_Claim";

    // The flag is sent as "is_purchase_unlock", so by its key true marks a relic that was unlocked
    // by a purchase.
    void Fill(int relicId, bool isUnlock) {
        Set("relic_id", relicId);
        Set("is_purchase_unlock", isUnlock);
    }
};

struct EquipRelic : AncientTempleEvent<EquipRelic> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_Relic_Equip";

    // Uses the same "relic_id" key as the claim, which lets a relic be followed from the claim to
    // the creature chain that wears it.
    void Fill(int relicId, int creatureChainId) {
        Set("relic_id", relicId);
        Set("creature_chain_id", creatureChainId);
    }
};

struct EndEvent : AncientTempleEvent<EndEvent> {
    static constexpr char APPEVENT_NAME[] = "Temple_Event_End_Summary";

    // Copies the finished summary field by field and computes nothing, so the counts must be final
    // when the caller fills `endData`. The currency left over goes out as "remaining_keys". Levels
    // 1 to 6 each have a key of their own; a seventh would need both a new field and a new line
    // here, or its count would be missing from the event.
    void Fill(const AncientTempleEventEndData& endData) {
        Set("event_id", endData.Version);
        Set("round_count", endData.Session);
        Set("remaining_keys", endData.Currency);
        Set("max_temple_level", endData.MaxLevel);
        Set("temple_lv1_count", endData.Lv1Count);
        Set("temple_lv2_count", endData.Lv2Count);
        Set("temple_lv3_count", endData.Lv3Count);
        Set("temple_lv4_count", endData.Lv4Count);
        Set("temple_lv5_count", endData.Lv5Count);
        Set("temple_lv6_count", endData.Lv6Count);
    }
};

struct CollectionCardAcquire : AppEvent<CollectionCardAcquire, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_Card_Acquire";

    // Whether the card is new is decided by the caller; nothing here looks into the collection.
    void Fill(int cardID, int themeID, bool isNew) {
        Set("card_id", cardID);
        Set("theme_id", themeID);
        Set("is_new", isNew);
    }
};

struct CollectionCardPackOpen : AppEvent<CollectionCardPackOpen, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_CardPack_Open";

    // Describes the pack only. The cards that come out of it are reported one by one through
    // `CollectionCardAcquire`.
    void Fill(int packGrade, std::string_view acquireSource) {
        Set("pack_grade", packGrade);
        Set("acquire_source", acquireSource);
    }
};

struct CollectionEnter : AppEvent<CollectionEnter, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_Enter";

    void Fill(std::string_view enterRoute, int currentSeasonID) {
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        Set("enter_route", enterRoute);
        Set("current_season_id", currentSeasonID);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        // Without a roster in the slot the two creature totals are not asked for and go out as 0.
        // A 0 can therefore mean that there was no roster as well as that there were no creatures.
        const bool hasCreatures = ServiceSlot<CreatureRoster>::Get() != nullptr;
        Set("PLAYER_TOTAL_CREATURE_COUNT", hasCreatures ? SharedKeys::TotalCreatureCount() : 0);
        Set("PLAYER_TOTAL_CREATURE_POWER", hasCreatures ? SharedKeys::TotalCreaturePower() : 0);
    }
};

struct CollectionRewardClaim : AppEvent<CollectionRewardClaim, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_Reward_Claim";

    void Fill(std::string_view rewardType, int themeID) {
        Set("reward_type", rewardType);
        Set("theme_id", themeID);
    }
};

struct CollectionSeasonEnd : AppEvent<CollectionSeasonEnd, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_Season_End";

    // Sends two plain totals and no season id, so the event alone does not tell which season
    // ended.
    void Fill(int completedThemeCount, int totalCardsCollected) {
        Set("completed_theme_count", completedThemeCount);
        Set("total_cards_collected", totalCardsCollected);
    }
};

struct CollectionSetComplete : AppEvent<CollectionSetComplete, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_Set_Complete";

    // The value is in seconds, as the parameter of `LogSetComplete` says; the key itself names no
    // unit.
    void Fill(int themeID, int timeToComplete) {
        Set("theme_id", themeID);
        Set("time_to_complete", timeToComplete);
    }
};

struct CollectionStarAccumulate : AppEvent<CollectionStarAccumulate, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_Star_Accumulate";

    // The gain and the new total are both given by the caller and are not checked against each
    // other. A card that adds 2 stars to 10 is reported as 2 and 12.
    void Fill(int cardID, int gainedStars, int totalStars) {
        Set("card_id", cardID);
        Set("gained_stars", gainedStars);
        Set("total_stars", totalStars);
    }
};

struct CollectionStarShopOpenBox : AppEvent<CollectionStarShopOpenBox, false> {
    static constexpr char APPEVENT_NAME[] = "Collection_StarShop_OpenBox";

    // By its key, "remaining_stars" is the balance after the box has been paid for: a box of 10
    // stars bought from 25 is reported as 10 and 15.
    void Fill(int boxID, int consumedStars, int remainingStars) {
        Set("box_id", boxID);
        Set("consumed_stars", consumedStars);
        Set("remaining_stars", remainingStars);
    }
};

// `LumoraCollectionAppEvent` is a class apart from `AppEventManager`, so its methods reach
// `SendFresh` through the instance. `Event` is named at the call and the argument types are
// deduced. The arguments must stand in the order of that event's `Fill`: two swapped integers
// would still compile and would be reported under each other's keys.
template <typename Event, typename... Args>
void SendCollection(Args&&... args) {
    AppEventManager::Instance().SendFresh<Event>(std::forward<Args>(args)...);
}

}  // namespace

// As in the sends below, the type given to `SendFresh` decides both the event's name and which
// `Fill` receives the arguments.
void AppEventManager::SendAncientTempleShowNotice() {
    SendFresh<ShowNotice>();
}

void AppEventManager::SendAncientTempleOpenEvent(int version) {
    SendFresh<OpenEvent>(version);
}

void AppEventManager::SendAncientTempleAddCurrency(AncientTempleAcquisitionSource acquisition, int totalCurrency) {
    SendFresh<AddCurrency>(acquisition, totalCurrency);
}

void AppEventManager::SendAncientTempleOpenChest(int chestType, int chestStep, int session, bool isOptional) {
    SendFresh<OpenChest>(chestType, chestStep, session, isOptional);
}

void AppEventManager::SendAncientTempleClickFinalReward(int session, int playTime) {
    SendFresh<ClickFinalReward>(session, playTime);
}

void AppEventManager::SendAncientTempleAddRelic(int relicId, bool isUnlock) {
    SendFresh<AddRelic>(relicId, isUnlock);
}

void AppEventManager::SendAncientTempleEquipRelic(int relicId, int creatureChainId) {
    SendFresh<EquipRelic>(relicId, creatureChainId);
}

void AppEventManager::SendAncientTempleEndEvent(const AncientTempleEventEndData& endData) {
    SendFresh<EndEvent>(endData);
}

// Only forwards to `LogEnter`, so either call sends the same event. One visit should use one of
// them, or it is counted twice.
void AppEventManager::SendLumoraCollectionEnter(std::string_view from, int seasonID) {
    LumoraCollectionAppEvent::LogEnter(from, seasonID);
}

void LumoraCollectionAppEvent::LogCardPackOpen(int packGrade, std::string_view acquireSource) {
    SendCollection<CollectionCardPackOpen>(packGrade, acquireSource);
}

void LumoraCollectionAppEvent::LogCardAcquire(int cardID, int themeID, bool isNew) {
    SendCollection<CollectionCardAcquire>(cardID, themeID, isNew);
}

void LumoraCollectionAppEvent::LogStarAccumulate(int cardID, int gainedStars, int totalStars) {
    SendCollection<CollectionStarAccumulate>(cardID, gainedStars, totalStars);
}

void LumoraCollectionAppEvent::LogSetComplete(int themeID, int timeToCompleteSeconds) {
    SendCollection<CollectionSetComplete>(themeID, timeToCompleteSeconds);
}

void LumoraCollectionAppEvent::LogRewardClaim(std::string_view rewardType, int themeID) {
    SendCollection<CollectionRewardClaim>(rewardType, themeID);
}

void LumoraCollectionAppEvent::LogStarShopOpenBox(int boxID, int consumedStars, int remainingStars) {
    SendCollection<CollectionStarShopOpenBox>(boxID, consumedStars, remainingStars);
}

void LumoraCollectionAppEvent::LogEnter(std::string_view enterRoute, int currentSeasonID) {
    SendCollection<CollectionEnter>(enterRoute, currentSeasonID);
}

// Both totals are the caller's own count, so they have to be taken while the ended season's cards
// can still be counted.
void LumoraCollectionAppEvent::LogSeasonEnd(int completedThemeCount, int totalCardsCollected) {
    SendCollection<CollectionSeasonEnd>(completedThemeCount, totalCardsCollected);
}
