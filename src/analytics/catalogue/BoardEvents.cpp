// The events of the board: areas, discoveries, merges, missions, and what is bought, sold and upgraded there.

#include <cstdint>
#include <string>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/FloatingObjectCounts.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/utils/Ids.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "data/specs/strings/ObjectNames.h"

namespace {

/// The bubbles that the player can pop: plain ones and those that hold a reward.
int CountBubbles() {
    // Plain and reward bubbles are counted by two separate calls and added, so 3 plain ones and 2
    // with a reward give 5. The counter is fetched with Require, so it has to be in its slot
    // before a bubble event is filled.
    const auto& floating = ServiceSlot<FloatingObjectCounts>::Require();
    return floating.CountFloatingObjectType(eFloatingObjType::BUBBLE) +
           floating.CountFloatingObjectType(eFloatingObjType::BUBBLE_REWARD);
}

// Days in the float form that SetValueToSum is given here. Since an event adds this once, the sum
// divided by the number of events gives the average age of the install at that moment.
float DaysSinceInstall() {
    return static_cast<float>(AppEventUtil::GetDaysSinceInstall());
}

// Turns the number of merged pieces into one of three labels. A merge of 4 still counts as "Merge
// 3", exactly 5 gives "Merge 5", and 6 or more gives "Merge More". Counts below 3 are not told
// apart either and also come out as "Merge 3".
std::string MergeLabel(int mergeCount) {
    if (mergeCount <= 4) return "Merge 3";
    return mergeCount == 5 ? "Merge 5" : "Merge More";
}

// Accepts both kinds of id. An object id is answered from the object names; any other id is looked
// up as a creature, whose chain name is the English string of its spec. An id that is neither
// gives "UNKNOWN", so the key is still filled.
std::string CreatureChainName(int id) {
    if (Utils::IsObjectID(id)) return Utils::GetObjectChainName(id);
    const SpecManager& specs = Global::SpecMgr();
    // The lookup may find nothing, so the spec is tested before its string id is read.
    if (const auto creature = specs.TryGetCreatureSpec(id)) return specs.GetEnglishString(creature->StrIdChainName);
    return "UNKNOWN";
}

// Each test relies on the ones above it having failed, so the limits must stay in rising order. A
// label names the lower edge of its band: 99 is "OK", 100 and 499 are "100+", 500 is "500+", and
// 5000 is "5000+". Zero and below give "NONE".
std::string BubbleBand(int count) {
    if (count <= 0) return "NONE";
    if (count < 100) return "OK";
    if (count < 500) return "100+";
    if (count < 1000) return "500+";
    if (count < 5000) return "1000+";
    return "5000+";
}

// Gem stones are reported as "Diamond", the word that the other purchase events also use. A
// currency type without a case of its own falls through to "Coin", so a newly added currency needs
// a case here or it is counted as coins.
std::string ShopCurrencyLabel(eCurrencyType type) {
    switch (type) {
        case eCurrencyType::UNKNOWN: return "Unknown";
        case eCurrencyType::PEARL: return "Pearl";
        case eCurrencyType::GEM_STONE: return "Diamond";
        default: return "Coin";
    }
}

/// The heal amount of an auto-generated mission, kept to its leading digit: 4567 gives 4000, and -45 gives 0 (the sign
/// counts as a digit).
int GetTrimmedHealAmount(int totalHeal) {
    // The length of the text includes a minus sign, which makes the place ten times larger than
    // the leading digit of a negative number and so brings the result to 0.
    const auto digits = std::to_string(totalHeal).size();
    // Wide enough for the eleven characters of the lowest int.
    std::int64_t place = 1;
    // Starts at 1 because a one-digit number needs no scaling: 7 leaves the place at 1 and stays
    // 7, while 820 runs the loop twice and reaches 100.
    for (std::size_t i = 1; i < digits; ++i) place *= 10;
    // The integer division drops the lower digits and the multiplication restores the size: 820 /
    // 100 is 8, and 8 * 100 is 800. Both run in 64 bits because of place. The result is never
    // further from zero than the input, so the cast back to int loses nothing.
    return static_cast<int>(totalHeal / place * place);
}

// Only the area number comes from the caller. The creature totals, the session flag and the days
// are read while Fill runs, so the event describes the player at the moment of the send, not at
// some earlier point of the unlock.
struct AreaUnlockedEvent : AppEvent<AreaUnlockedEvent> {
    static constexpr char APPEVENT_NAME[] = "CAMP_AREA_UNLOCKED_10";

    void Fill(int areaNumber) {
        SharedKeys::SetProgress(*this);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("AREA_NUMBER", areaNumber);
        SetValueToSum(DaysSinceInstall());
    }
};

// The chain id, chain name and level are all looked up from the one object id, so they cannot
// disagree with each other through a caller's mistake. The id goes straight to the object lookups,
// without the creature fallback that CreatureChainName offers.
struct BegaviorDiscoverNewObjectEvent : AppEvent<BegaviorDiscoverNewObjectEvent> {
    static constexpr char APPEVENT_NAME[] = "BEHAVIOR_DISCOVER_NEW_OBJECT_10";

    void Fill(int objectID) {
        SharedKeys::SetProgress(*this);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("OBJECT_ID", objectID);
        Set("OBJECT_CHAIN_ID", Utils::GetObjectChainID(objectID));
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
        Set("OBJECT_LEVEL", Utils::GetObjectLevel(objectID));
        SetValueToSum(DaysSinceInstall());
    }
};

// Reports a merge of creatures or of their eggs. The id may therefore belong to an object or to a
// creature, which decides how its chain name is found. The level and the counts are taken from the
// caller as they are.
struct BehaviorRoruzeMergedEvent : AppEvent<BehaviorRoruzeMergedEvent> {
    static constexpr char APPEVENT_NAME[] = "BEHAVIOR_CREATURE_MERGED_10";

    void Fill(int objectID, std::string_view where, int resultCount, int resultLevel, int mergeCount) {
        SharedKeys::SetProgress(*this);
        Set("WHERE", where);
        SetYesNo("DID_MERGE_EGGS", Utils::IsEggByObjectID(objectID));
        Set("RESULT_COUNT", resultCount);
        // The label comes from the number of pieces that went into the merge, not from the number
        // that came out, which has its own key just above.
        Set("MERGE_TYPE", MergeLabel(mergeCount));
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("CREATURE_ID", objectID);
        Set("CREATURE_CHAIN_ID", Utils::ParseObjectID(objectID).chainID);
        // GetObjectChainName alone would not do here, because the id can be a creature's.
        // CreatureChainName sorts out the two kinds and has a text for an unknown id.
        Set("CREATURE_CHAIN_NAME", CreatureChainName(objectID));
        Set("CREATURE_LEVEL", resultLevel);
        SetValueToSum(DaysSinceInstall());
    }
};

// Covers eggs and nests alike, with a key that tells them apart. All three prices are sent,
// including those that are 0, and the currency is worked out from them instead of being passed in.
struct BehaviorEggPurchasedEvent : AppEvent<BehaviorEggPurchasedEvent> {
    static constexpr char APPEVENT_NAME[] = "BEHAVIOR_EGG_PURCHASED_10";

    void Fill(int objectID, std::string_view where, int priceInDiamond, int priceInCoin, int priceInPearl) {
        SharedKeys::SetProgress(*this);
        Set("WHERE", where);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("IS_EGG_OR_NEST", Utils::IsNest(objectID) ? "Nest" : "Egg");
        // The first price that is not 0 decides, with coins tested before pearls. Prices of 0
        // diamonds, 500 coins and 0 pearls give "Coin"; 0, 0 and 20 give "Pearl". Diamonds are
        // what remains, so a purchase with all three at 0 is also labelled "Diamond".
        Set("CURRENCY_TYPE", priceInCoin != 0 ? "Coin" : priceInPearl != 0 ? "Pearl" : "Diamond");
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("OBJECT_ID", objectID);
        Set("OBJECT_CHAIN_ID", Utils::GetObjectChainID(objectID));
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
        Set("PRICE_IN_DIAMONDS", priceInDiamond);
        Set("PRICE_IN_COIN", priceInCoin);
        Set("PRICE_IN_PEARLS", priceInPearl);
        SetValueToSum(DaysSinceInstall());
    }
};

/// What the tier-2 nest and the special object report when one is made.
template <typename Event>
struct ObjectMadeEvent : AppEvent<Event> {
    // The base class depends on the template parameter, so its members are found only through
    // this->. Without it the compiler would look up Set and SetYesNo before the base is known and
    // reject the calls.
    void FillMade(int objectID, bool isFirstDiscover) {
        this->SetYesNo("IS_FIRST_TIME", isFirstDiscover);
        this->Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
        this->Set("OBJECT_ID", objectID);
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        SharedKeys::SetProgress(*this);
    }
};

struct Tier2EggNestCreated : ObjectMadeEvent<Tier2EggNestCreated> {
    static constexpr char APPEVENT_NAME[] = "TIER2_EGG_NEST_CREATED_10";

    void Fill(int objectID, bool isFirstDiscover) {
        FillMade(objectID, isFirstDiscover);
        // Adding 1 for each event makes the summed value a plain count of the nests made.
        SetValueToSum(1);
    }
};

// Shares its keys with the nest event through FillMade but sets no value to sum.
struct LumoraCreated : ObjectMadeEvent<LumoraCreated> {
    static constexpr char APPEVENT_NAME[] = "LUMORA_CREATED_10";

    void Fill(int objectID, bool isFirstDiscover) { FillMade(objectID, isFirstDiscover); }
};

/// A mission that starts or is cleared; a bonus mission goes out under its own name.
class MissionEvent : public AppEventBase {
public:
    // The two names are kept as bare pointers and not copied, so they must outlive the event. The
    // subclasses pass string literals, which last for the whole run.
    MissionEvent(const char* name, const char* bonusName) : _name(name), _bonusName(bonusName) {}

    /// False when the social platform is not ready and nothing went out.
    bool MakeAndFlushEvent(int missionID, bool isBonusMission, bool isAuto, int templateID, int totalHeal) {
        // Tested before the first Set, so a call that cannot be sent leaves the event's keys
        // untouched.
        if (!IsSocialReady()) return false;
        Set("MISSION_NUMBER", missionID);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        SetYesNo("IS_AUTO_GENERATED", isAuto);
        Set("TEMPLATE_NUMBER", templateID);
        Set("TOTAL_LIFE_ESSENCE_NEEDED", isAuto ? GetTrimmedHealAmount(totalHeal) : -1);
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        // The name is chosen only now, at the send, so one event object serves both plain and
        // bonus missions with the same keys.
        SendAppEvent(isBonusMission ? _bonusName : _name);
        return true;
    }

private:
    const char* _name;
    const char* _bonusName;
};

// This type and the cleared one differ only in their pair of names. They are separate types
// because Kept is asked for an event by its type.
struct MissionApperedAppEvent : MissionEvent {
    MissionApperedAppEvent() : MissionEvent("MISSION_APPEARED_10", "BONUS_MISSION_APPEARED_10") {}
};

struct MissionClearedAppEvent : MissionEvent {
    MissionClearedAppEvent() : MissionEvent("MISSION_CLEARED_10", "BONUS_MISSION_CLEARED_10") {}
};

// Handles sales and discards under one name. The sold object's keys are written by the shared
// helper, and the coin price is used twice: once there and once as the value to sum.
struct ObjectSoldOrDiscardedAppEvent : AppEvent<ObjectSoldOrDiscardedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "OBJECT_SOLD_OR_DISCARDED_10";

    void Fill(int priceInCoin, int objectID, int objectChainID, std::string_view /*objectChainName*/,
              std::string_view objectType) {
        SharedKeys::SetProgress(*this);
        SharedKeys::SetAreaAndCreatures(*this);
        SharedKeys::SetSoldObject(*this, priceInCoin, objectID, objectChainID, objectType);
        // A float holds whole numbers exactly up to 16,777,216; a larger price is rounded in the
        // sum.
        SetValueToSum(static_cast<float>(priceInCoin));
    }
};

// The currency, product id and object id come from the shop spec, whereas the slot, the price and
// the balance come from the caller. The balance has to be taken before the price is deducted, as
// its key says.
struct ObjectStorePurchasedAnItem : AppEvent<ObjectStorePurchasedAnItem> {
    static constexpr char APPEVENT_NAME[] = "OBJECT_STORE_PURCHASED_AN_ITEM_10";

    void Fill(const ObjectShopSpec& spec, int slotSequence, int beforeDiamondCount, int priceInDiamond) {
        SharedKeys::SetProgress(*this);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeDiamondCount);
        Set("CURRENCY_TYPE", ShopCurrencyLabel(spec.currencyType));
        Set("PRICE_IN_DIAMONDS", priceInDiamond);
        Set("PRODUCT_ID_INTERNAL", spec.id);
        Set("SLOT_SEQUENCE", slotSequence);
        Set("OBJECT_ID", spec.objectID);
        // The chain id is parsed out of the object id itself, while the chain name needs a lookup.
        Set("OBJECT_CHAIN_ID", Utils::ParseObjectID(spec.objectID).chainID);
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(spec.objectID));
    }
};

// Everything but the area number, the progress and the chain name is passed in, so the caller has
// to see to it that the level and the chain id belong to the given object.
struct ObjectUpgraded : AppEvent<ObjectUpgraded> {
    static constexpr char APPEVENT_NAME[] = "OBJECT_UPGRADED_10";

    void Fill(bool isDiamond, int price_in_diamond, int beforeDiamondCount, int objectID, int objectLevel,
              int chainID) {
        SharedKeys::SetProgress(*this);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeDiamondCount);
        // The flag knows two currencies only, unlike ShopCurrencyLabel. An upgrade paid in
        // anything but diamonds is reported as "Coin".
        Set("CURRENCY_TYPE", isDiamond ? "Diamond" : "Coin");
        Set("PRICE_IN_DIAMONDS", price_in_diamond);
        Set("OBJECT_ID", objectID);
        Set("OBJECT_LEVEL", objectLevel);
        Set("OBJECT_CHAIN_ID", chainID);
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
    }
};

struct FloatingMagnet : AppEvent<FloatingMagnet> {
    static constexpr char APPEVENT_NAME[] = "PLAYER_FLOATING_MAGNET";

    void Fill(int objectID, int overlap, int overlapCount) {
        // Counted once and used for both the key and the sum, so the two figures agree within one
        // event.
        const int bubbles = CountBubbles();
        Set("OBJECT_ID", objectID);
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
        Set("OBJECT_OVERLAP", overlap);
        Set("OBJECT_OVERLAP_COUNT", overlapCount);
        Set("PLAYER_COUNT_BUBBLES", bubbles);
        // The power is asked for only when a creature roster is in its slot; otherwise 0 is sent.
        // The other events here call TotalCreaturePower without this test, so this one can also be
        // filled while there is no roster.
        Set("PLAYER_TOTAL_CREATURE_POWER", ServiceSlot<CreatureRoster>::Get() ? SharedKeys::TotalCreaturePower() : 0);
        SetParam(AppEvtParamType::MISSION_NUMBER);
        SetValueToSum(static_cast<float>(bubbles));
    }
};

// Sends the exact count, its band and the value to sum from one reading: 120 bubbles give 120,
// "100+" and a sum of 120.
struct PlayerBubbleCnt : AppEvent<PlayerBubbleCnt> {
    static constexpr char APPEVENT_NAME[] = "PLAYER_BUBBLE_COUNT_10";

    void Fill() {
        const int bubbles = CountBubbles();
        SharedKeys::SetProgress(*this);
        Set("PLAYER_COUNT_BUBBLES", bubbles);
        Set("PLAYER_BUBBLE_STATE", BubbleBand(bubbles));
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
        SetValueToSum(static_cast<float>(bubbles));
    }
};

// The button's state is sent exactly as the caller words it, so each spelling becomes a value of
// its own in the reports.
struct QuestStatueButtonAppEvent : AppEvent<QuestStatueButtonAppEvent> {
    static constexpr char APPEVENT_NAME[] = "TAP_QUEST_STATUE_BUTTON_10";

    void Fill(std::string_view buttonStatus) {
        SharedKeys::SetProgress(*this);
        Set("CURRENT_STATE", buttonStatus);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
    }
};

/// No feature switches the season yet.
struct SeasonChangedAppEvent : AppEvent<SeasonChangedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "SEASON_CHANGED";

    void Fill(int totalChangeCount, bool isSummer) {
        Set("CHANGED_HOW_MANY_TIME", totalChangeCount);
        Set("SEASON_CHANGED_TO", isSummer ? "Summer" : "Winter");
    }
};

// Whether the pack counts as Lumora is the caller's word; it is not worked out from the object id.
struct CreationPackEarned : AppEvent<CreationPackEarned> {
    static constexpr char APPEVENT_NAME[] = "CREATION_PACK_EARNED_10";

    void Fill(int objectID, bool isLumora) {
        SharedKeys::SetProgress(*this);
        SetYesNo("IS_LUMORA", isLumora);
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
        Set("OBJECT_ID", objectID);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

// Both the price and the balance before paying are sent, so the balance afterwards can be worked
// out: 50 pearls before and a price of 12 leave 38. The caller must read the balance before it
// takes the pearls.
struct SummonedMissionIslandNowAppEvent : AppEvent<SummonedMissionIslandNowAppEvent> {
    static constexpr char APPEVENT_NAME[] = "SUMMONED_MISSION_ISLAND_NOW_10";

    void Fill(int /*remainTime*/, int usePearl, int prevPearl) {
        SharedKeys::SetProgress(*this);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("PRICE_IN_PEARLS", usePearl);
        Set("PLAYER_PEARL_BALANCE_BEFORE_EVENT", prevPearl);
    }
};

// Sends the required and the current power side by side, so the shortfall can be read off: 300
// required and 220 present means 80 missing. Its keys are in mixed case, unlike most keys here,
// and must stay so to match what was already reported under them.
struct AreaLockToastEvent : AppEvent<AreaLockToastEvent> {
    static constexpr char APPEVENT_NAME[] = "CLICK_LOCKED_AREA_POWER";

    void Fill(int areaId, int requiredPower, int currentPower) {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        Set("Area_Id", areaId);
        Set("Required_Power", requiredPower);
        Set("Current_Power", currentPower);
    }
};

/// The main camp's milestones: who is on the board, and what was reached.
template <typename Event>
struct MilestoneEvent : AppEvent<Event> {
    // Leaves out the progress keys, so each Fill that uses it calls SetProgress itself before
    // adding its own keys.
    void FillBoard() {
        this->Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        this->Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
    }
};

struct AllCreatureSleep : MilestoneEvent<AllCreatureSleep> {
    static constexpr char APPEVENT_NAME[] = "BEHAVIOR_ALL_CREATURES_ASLEEP_10";

    void Fill() {
        SharedKeys::SetProgress(*this);
        FillBoard();
    }
};

struct EarnChestIslandChest : MilestoneEvent<EarnChestIslandChest> {
    static constexpr char APPEVENT_NAME[] = "EARN_CHEST_ISLAND_CHEST_10";

    void Fill(int chestCycle, double totalHours, int step) {
        SharedKeys::SetProgress(*this);
        Set("CHEST_CYCLE_NUMBER", chestCycle);
        Set("MANA_STONE_STEP", step);
        FillBoard();
        // The hours appear only as the value to sum and have no key of their own, so a single
        // chest's time is not listed among the keys.
        SetValueToSum(static_cast<float>(totalHours));
    }
};

struct QuestCleared : MilestoneEvent<QuestCleared> {
    static constexpr char APPEVENT_NAME[] = "QUEST_CLEARED_10";

    void Fill(int questID) {
        SharedKeys::SetProgress(*this);
        Set("QUEST_ID", questID);
        FillBoard();
    }
};

/// The visiting friend creature has picked an object to harvest.
struct RoruzeBuffActivatedEvent : AppEvent<RoruzeBuffActivatedEvent, false> {
    static constexpr char APPEVENT_NAME[] = "Roruze_Buff_Activated";

    // Sends nothing but this id: no progress, area or creature keys. The false passed to AppEvent
    // sets this type and the finished one apart from the other events here, which take the
    // default.
    void Fill(int harvestItemID) { Set("harvest_item_id", harvestItemID); }
};

/// The visiting friend creature has gone to sleep, with what it harvested since it woke.
struct RoruzeBuffFinishedEvent : AppEvent<RoruzeBuffFinishedEvent, false> {
    static constexpr char APPEVENT_NAME[] = "Roruze_Buff_Finished";

    // The total arrives as text and is passed on as text, so any formatting is done by the caller.
    void Fill(std::string_view totalGatheredCount) { Set("total_gathered_count", totalGatheredCount); }
};

}  // namespace

// Like most sends below, this hands its arguments on to the event's Fill, so their order must
// follow Fill's parameters.
void AppEventManager::AreaUnlock(int areaNumber) {
    SendKept<AreaUnlockedEvent>(areaNumber);
}

void AppEventManager::DiscoverNewObject(int objectID) {
    SendKept<BegaviorDiscoverNewObjectEvent>(objectID);
}

void AppEventManager::RoruzeMerged(int objectID, std::string_view where, int resultCount, int resultLevel,
                                   int mergeCount) {
    SendKept<BehaviorRoruzeMergedEvent>(objectID, where, resultCount, resultLevel, mergeCount);
}

// The three prices are all ints, so swapping two of them would still compile, yet it would change
// the currency that Fill derives. Keep the order diamond, coin, pearl.
void AppEventManager::EggPurchased(int objectID, std::string_view where, int priceInDiamond, int priceInCoin,
                                   int priceInPearl) {
    SendKept<BehaviorEggPurchasedEvent>(objectID, where, priceInDiamond, priceInCoin, priceInPearl);
}

void AppEventManager::Tier2EggNestCreated(int objectID, bool isFirstDiscover) {
    // The leading :: is needed because the method has the same name as the event type. Inside the
    // class the plain name would find the method, not the type. The other sends below that carry a
    // :: do so for the same reason.
    SendKept<::Tier2EggNestCreated>(objectID, isFirstDiscover);
}

void AppEventManager::LumoraCreated(int objectID, bool isFirstDiscover) {
    SendKept<::LumoraCreated>(objectID, isFirstDiscover);
}

void AppEventManager::MissionAppered(int missionID, bool isBonusMission, bool isAuto, int templateID, int totalHeal,
                                     int /*templateRotate*/, std::string_view /*templateFlip*/) {
    // Mission events have no Fill and no fixed name, so they are sent through MakeAndFlushEvent by
    // hand, and the check for a finished init and the guard are written out here.
    if (!_hasInit) return;
    Guarded([&] {
        Kept<MissionApperedAppEvent>().MakeAndFlushEvent(missionID, isBonusMission, isAuto, templateID, totalHeal);
    });
}

void AppEventManager::MissionCleared(int missionID, bool isBonusMission, bool isAuto, int templateID, int totalHeal,
                                     int /*templateRotate*/, std::string_view /*templateFlip*/) {
    if (!_hasInit) return;
    Guarded([&] {
        // The second report follows only when the first one really went out. It gets just the
        // mission id, so plain and bonus missions set it off in the same way.
        if (Kept<MissionClearedAppEvent>().MakeAndFlushEvent(missionID, isBonusMission, isAuto, templateID,
                                                             totalHeal)) {
            SendMissionClear10(missionID);
        }
    });
}

void AppEventManager::ObjectSoldOrDiscarded(int priceInCoin, int objectID, int objectChainID,
                                            std::string_view objectChainName, std::string_view objectType) {
    SendKept<ObjectSoldOrDiscardedAppEvent>(priceInCoin, objectID, objectChainID, objectChainName, objectType);
}

void AppEventManager::ObjectStorePurchasedAnItem(const ObjectShopSpec& spec, int slotSequence, int beforeDiamondCount,
                                                 int priceInDiamond) {
    SendKept<::ObjectStorePurchasedAnItem>(spec, slotSequence, beforeDiamondCount, priceInDiamond);
}

void AppEventManager::ObjectUpgradedAppEvent(bool isDiamond, int priceInDiamond, int beforeDiamondCount, int objectID,
                                             int objectLevel, int chainID) {
    SendKept<ObjectUpgraded>(isDiamond, priceInDiamond, beforeDiamondCount, objectID, objectLevel, chainID);
}

void AppEventManager::SendFloatingMagnet(int objectID, int overlap, int overlapCount) {
    SendKept<FloatingMagnet>(objectID, overlap, overlapCount);
}

void AppEventManager::SendPlayerBubbleCnt() {
    SendKept<PlayerBubbleCnt>();
}

void AppEventManager::SendQuestStatueButtonAppEvent(std::string_view buttonStatus) {
    SendKept<QuestStatueButtonAppEvent>(buttonStatus);
}

void AppEventManager::SeasonChanged(int totalChangeCount, bool isSummer) {
    SendKept<SeasonChangedAppEvent>(totalChangeCount, isSummer);
}

void AppEventManager::CreationPackEarned(int objectID, bool isLumora) {
    SendKept<::CreationPackEarned>(objectID, isLumora);
}

void AppEventManager::SendSummonedMissionIslandNow(int remainTime, int usePearl, int prevPearl) {
    SendKept<SummonedMissionIslandNowAppEvent>(remainTime, usePearl, prevPearl);
}

void AppEventManager::AreaLockToastAppEvent(int areaId, int requiredPower, int currentPower) {
    // Goes through SendFresh, not SendKept like its neighbours, as do the two buff events at the
    // end.
    SendFresh<AreaLockToastEvent>(areaId, requiredPower, currentPower);
}

void AppEventManager::AllCreatureSleep() {
    SendKept<::AllCreatureSleep>();
}

void AppEventManager::EarnChestIslandChest(int chestCycle, double totalHours, int step) {
    SendKept<::EarnChestIslandChest>(chestCycle, totalHours, step);
}

void AppEventManager::QuestCleared(int questID) {
    SendKept<::QuestCleared>(questID);
}

void AppEventManager::RoruzeBuffActivated(int harvestItemID) {
    SendFresh<RoruzeBuffActivatedEvent>(harvestItemID);
}

void AppEventManager::RoruzeBuffFinished(std::string_view totalGatheredCount) {
    SendFresh<RoruzeBuffFinishedEvent>(totalGatheredCount);
}
