// The events of the diamond economy, the paid chests and seals, and the daily store.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/EventCampState.h"
#include "core/Global.h"
#include "core/ServiceSlot.h"
#include "core/board/PlayedCamp.h"
#include "core/utils/Ids.h"
#include "data/specs/CurrencyType.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/strings/ObjectNames.h"

namespace {

/// What the player has paid and how far they have come.
void SetSpendingAndProgress(AppEventBase& event) {
    // Just the parameter's type is passed, with no value, whereas Set takes both the key and the
    // value from the caller.
    event.SetParam(AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR);
    SharedKeys::SetProgress(event);
}

/// The id, chain and level of the object that a deal is about.
void SetObject(AppEventBase& event, int objectID) {
    // The chain keys on the next line are derived from this same id, so both describe one object.
    event.Set("OBJECT_ID", objectID);
    SharedKeys::SetObjectChain(event, objectID);
}

// Turns the source of the diamonds into the text sent as EARNED_BY. The results are string
// literals, so the pointer stays valid for the whole run. These texts are what leaves the game: a
// reworded label no longer matches the rows sent before.
const char* EarnedBy(DiamondEarn::WHERE where) {
    using enum DiamondEarn::WHERE;
    switch (where) {
        case NEW: return "Free Diamond for New Player";
        case PURCHASE: return "Purchased with Real Money";
        case OJECT: return "Diamond Object";
        case SUBSCRIPTION: return "Subscription";
        case DIAMONDPASS: return "Diamond Pass";
        case UPDATE_LATER_REWARD: return "Update After Reward";
        case GACHA: return "GACHA";
        case BLACKFRIDAY: return "BLACKFRIDAY";
        case CHEST_EVENT: return "Chest Event";
        case AncientTemple: return "Ancient Temple Event";
        // A source without a case of its own ends here, so a new enumerator is sent as ETC until
        // it gets a label.
        default: return "ETC";
    }
}

// Same scheme as EarnedBy, for the CATEGORY key. Several labels differ from their enumerators, so
// look the text up here when tracing a sent row back to the code: SpecialGoods is sent as Object
// Store, DyeStore as CC - Paint Store.
const char* SpentOn(DiamondSpent::WHERE where) {
    using enum DiamondSpent::WHERE;
    switch (where) {
        case Egg: return "Egg";
        case EggNest: return "EggNest";
        case Mysterious: return "Mysterious Seal";
        case LockedChest: return "Locked Chest";
        case DailyStore: return "Daily Store";
        case SpecialGoods: return "Object Store";
        case ObjectUpgrade: return "Object Upgrade";
        case EventStore: return "Event - Event Store";
        case EventHelper: return "Event - Event Helper";
        case EventMysteriousSeal: return "Event - Mysterious Seal";
        case DecorationStore: return "CC - Deco Store";
        case DyeStore: return "CC - Paint Store";
        case MiniEventStore: return "Mini Event Store";
        case Inventory: return "Inventory";
        case CreatureAwake: return "RORUZE_AWAKE";
        case AncientTempleFinalReward: return "AncientTempleFinalReward";
        default: return "ETC";
    }
}

// Reads the camp being played at the moment of the call. No caller passes it in, so the event has
// to be filled before the player changes camp.
const char* ContentType() {
    switch (PlayedCamp::Type.Get()) {
        case eCampType::MAIN: return "Camp";
        case eCampType::EVENT: return "Event";
        case eCampType::SUB_CREATURE: return "CreatureCamp";
        default: return "ETC";
    }
}

/// What a sealed object holds, for the seal's deals.
const char* CategoryOfObject(int id) {
    // The first match wins. Creatures are recognised by exclusion: whatever IsObjectID rejects is
    // reported as Creature, so this check must stay ahead of those that take an object id.
    if (!Utils::IsObjectID(id)) return "Creature";
    if (Utils::IsEggByObjectID(id)) return "Egg";
    if (Utils::IsNest(id)) return "EggNest";
    if (Utils::IsTreeOfLife(id)) return "Tree of Life";
    if (Utils::IsLifeEssence(id)) return "Life Essence";
    return "Other Object";
}

struct DiamondEarnEvent : AppEvent<DiamondEarnEvent> {
    static constexpr char APPEVENT_NAME[] = "DIAMOND_EARNED_10";

    // Earning 50 diamonds with 200 in hand sends 50 as HOW_MANY_DIAMONDS, 200 as the balance
    // before and 50 as the value to sum. The caller must therefore read prevCount before it
    // credits the diamonds.
    void Fill(int earnCount, int prevCount, DiamondEarn::WHERE where) {
        SetSpendingAndProgress(*this);
        Set("HOW_MANY_DIAMONDS", earnCount);
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", prevCount);
        Set("EARNED_BY", EarnedBy(where));
        // Without a CreatureRoster in its slot no total is asked for and 0 is sent, so a 0 here
        // can also mean that there was no roster.
        Set("PLAYER_TOTAL_CREATURE_POWER", ServiceSlot<CreatureRoster>::Get() ? SharedKeys::TotalCreaturePower() : 0);
        // A float holds whole numbers exactly up to 16,777,216. Larger amounts may be rounded
        // here, while HOW_MANY_DIAMONDS keeps the int.
        SetValueToSum(static_cast<float>(earnCount));
    }
};

struct DiamondSpentEvent : AppEvent<DiamondSpentEvent> {
    static constexpr char APPEVENT_NAME[] = "DIAMOND_SPENT_10";

    void Fill(int spentCount, int beforeCount, DiamondSpent::WHERE where, int objectID) {
        SetSpendingAndProgress(*this);
        Set("HOW_MANY_DIAMONDS", spentCount);
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeCount);
        Set("EVENT_LAST_REWARD_CLAIMED", ServiceSlot<EventCampState>::Require().LastRewardClaimed());
        Set("CATEGORY", SpentOn(where));
        // -1 stands for spending that concerns no object; the three keys below are then not set,
        // CONTENT_TYPE included. Other values, 0 too, are treated as an id.
        if (objectID != -1) {
            Set("SPECIFIC_TYPE", objectID);
            Set("SPECIFIC_TYPE_CHAIN_NAME", Utils::GetObjectChainName(objectID));
            Set("CONTENT_TYPE", ContentType());
        }
        SetValueToSum(static_cast<float>(spentCount));
    }
};

struct PaidChestDealEvent : AppEvent<PaidChestDealEvent> {
    static constexpr char APPEVENT_NAME[] = "DEAL_WITH_PAID_CHEST_10";

    // The price is sent whatever the outcome, so it tells what the chest costs and not that it was
    // paid; INTERACTION tells which.
    void Fill(DealWithChest::DEAL deal, int price, int objectID) {
        SetSpendingAndProgress(*this);
        Set("INTERACTION", deal);
        Set("PRICE_IN_DIAMONDS", price);
        SetObject(*this, objectID);
        // Adding up these values counts the purchases: three deals of which one is Buy give 0 + 0
        // + 1 = 1.
        SetValueToSum(deal == DealWithChest::DEAL::Buy ? 1 : 0);
    }
};

struct DealWithFireFlyChestEvent : AppEvent<DealWithFireFlyChestEvent> {
    static constexpr char APPEVENT_NAME[] = "DEAL_WITH_FIREFLY_CHEST_10";

    // The price arrives as text in dollars and is passed on as text, under a key other than the
    // diamond price of the other deals. The chest's id is accepted but not sent; the product id
    // identifies the offer.
    void Fill(DealWithFireFlyChest::DEAL_FIREFLY deal, std::string_view price, int /*chestID*/,
              std::string_view productID) {
        SetSpendingAndProgress(*this);
        Set("INTERACTION", deal);
        Set("PRICE_IN_DOLLAR", price);
        Set("PRODUCT_ID_INTERNAL", productID);
        SetValueToSum(deal == DealWithFireFlyChest::DEAL_FIREFLY::Buy ? 1 : 0);
    }
};

struct DealWithMysteriousEvent : AppEvent<DealWithMysteriousEvent> {
    static constexpr char APPEVENT_NAME[] = "DEAL_WITH_MYSTERIOUS_SEAL_10";

    // containedID is what the seal holds, not the seal. It may be a creature's id and still goes
    // into OBJECT_ID, so CATEGORY_OF_OBJECT is needed to read that key.
    void Fill(DealWithMysterious::DEAL deal, int price, int containedID) {
        SetSpendingAndProgress(*this);
        Set("INTERACTION", deal);
        Set("PRICE_IN_DIAMONDS", price);
        Set("CATEGORY_OF_OBJECT", CategoryOfObject(containedID));
        SetObject(*this, containedID);
        SetValueToSum(deal == DealWithMysterious::DEAL::Buy ? 1 : 0);
    }
};

struct DailyStorePurchasedAnItemEvent : AppEvent<DailyStorePurchasedAnItemEvent> {
    static constexpr char APPEVENT_NAME[] = "DAILY_STORE_PURCHASED_AN_ITEM_10";

    // itemID goes out as the product, while the object keys come from spec, so the caller has to
    // pass the spec that belongs to that item.
    void Fill(int pearlBalance, eCurrencyType currencyType, int price, int itemID, int sequence,
              const ObjectSpec& spec) {
        SharedKeys::SetProgress(*this);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_PEARL_BALANCE_BEFORE_EVENT", pearlBalance);
        // The label and the two prices agree for GEM_STONE and PEARL, the currencies handled here.
        // A price of 120 pearls gives Pearl, 120 and 0; one of 30 diamonds gives Diamond, 0 and
        // 30.
        Set("CURRENCY_TYPE", currencyType == eCurrencyType::GEM_STONE ? "Diamond" : "Pearl");
        Set("PRICE_IN_PEARLS", currencyType == eCurrencyType::PEARL ? price : 0);
        Set("PRICE_IN_DIAMONDS", currencyType == eCurrencyType::GEM_STONE ? price : 0);
        Set("PRODUCT_ID_INTERNAL", itemID);
        Set("SLOT_SEQUENCE", sequence);
        Set("OBJECT_ID", spec.ObjectID);
        Set("OBJECT_CHAIN_ID", spec.ChainID);
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(spec.ObjectID));
        // The bare price is summed whichever currency was used, so split by CURRENCY_TYPE before
        // reading a total: 120 pearls and 30 diamonds would otherwise add up to 150.
        SetValueToSum(static_cast<float>(price));
    }
};

struct DailyStorePurchasedAllEvent : AppEvent<DailyStorePurchasedAllEvent> {
    static constexpr char APPEVENT_NAME[] = "DAILY_STORE_PURCHASED_ALL_10";

    // Sets no item, price or value to sum; those are in DailyStorePurchasedAnItemEvent.
    void Fill(int pearlBalance) {
        SharedKeys::SetProgress(*this);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        Set("PLAYER_PEARL_BALANCE_BEFORE_EVENT", pearlBalance);
    }
};

}  // namespace

// Method and type share the name DiamondEarn. A name in front of :: is looked up among types and
// namespaces, not functions, so DiamondEarn::WHERE still finds the type. The other methods here
// that share a name with their enum's owner rely on the same rule.
void AppEventManager::DiamondEarn(int earnCount, int prevCount, DiamondEarn::WHERE where) {
    SendKept<DiamondEarnEvent>(earnCount, prevCount, where);
}

// spentCount and beforeCount are both int, so swapping them compiles and reports the balance as
// the amount spent. Pass -1 as objectID when no object is involved.
void AppEventManager::DiamondSpent(int spentCount, int beforeCount, DiamondSpent::WHERE where, int objectID) {
    SendKept<DiamondSpentEvent>(spentCount, beforeCount, where, objectID);
}

void AppEventManager::DealWithChest(DealWithChest::DEAL deal, int price, int objectID) {
    SendKept<PaidChestDealEvent>(deal, price, objectID);
}

void AppEventManager::DealWithFireFlyChest(DealWithFireFlyChest::DEAL_FIREFLY deal, std::string_view price, int chestID,
                                           std::string_view productID) {
    SendKept<DealWithFireFlyChestEvent>(deal, price, chestID, productID);
}

void AppEventManager::DealWithMysterious(DealWithMysterious::DEAL deal, int price, int containedID) {
    SendKept<DealWithMysteriousEvent>(deal, price, containedID);
}

// Four of the arguments are plain ints. Keep their order in step with the event's Fill, as the
// compiler cannot tell a price from a slot.
void AppEventManager::DailyStorePurchasedAnItem(int pearlBalance, eCurrencyType currencyType, int price, int itemID,
                                                int sequence, const ObjectSpec& spec) {
    SendKept<DailyStorePurchasedAnItemEvent>(pearlBalance, currencyType, price, itemID, sequence, spec);
}

void AppEventManager::DailyStorePurchasedAll(int pearlBalance) {
    SendKept<DailyStorePurchasedAllEvent>(pearlBalance);
}
