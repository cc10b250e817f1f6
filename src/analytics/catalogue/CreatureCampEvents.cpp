// The events of the creature camp.

#include <algorithm>
#include <stdexcept>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/FeatureAppEvents.h"
#include "analytics/PlaylogManager.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "core/Global.h"
#include "data/specs/objects/Classification.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "data/specs/strings/ObjectNames.h"
#include "save/DataManager.h"
#include "save/objects/MPFloatingObj.h"
#include "save/player/SUserData.h"

namespace {

// Counts the saved floating objects that belong to the creature camp, whatever their type, unlike
// the board's count, which goes by bubble type. Without saved data it throws instead of returning
// 0, so a missing save is not reported as an empty camp.
int CountCreatureCampBubbles() {
    const auto& floating = Global::DataMgr().FloatingData();
    if (!floating) throw std::runtime_error("no saved floating objects");
    // The lambda dereferences each entry, so the list must not hold null ones. The cast is needed
    // because count_if returns the range's difference type, which is wider than int on 64-bit
    // platforms.
    return static_cast<int>(std::ranges::count_if(
        floating->Datas, [](const auto& bubble) { return bubble->CampType == eCampType::SUB_CREATURE; }));
}

/// What every event of the creature camp opens with: the player's progress and creatures.
template <typename Event>
struct CreatureCampEvent : AppEvent<Event> {
    // Kept apart from FillShared so that an event can write its own keys between the progress and
    // the creatures. Such events call SetProgress first and this last; the others call FillShared
    // once.
    void FillCreatures() { SharedKeys::SetAreaAndCreatures(*this); }
    void FillShared() {
        SharedKeys::SetProgress(*this);
        FillCreatures();
    }
    /// Stores a count under its key and sums it too.
    void SetCounted(const char* key, int value) {
        this->Set(key, value);
        this->SetValueToSum(static_cast<float>(value));
    }
};

struct CCEnterAppEvent : CreatureCampEvent<CCEnterAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_ENTERED_CREATURECAMP_10";

    void Fill() {
        FillShared();
        // Comes after FillShared, so if the count throws, the shared keys are already written but
        // the rest of Fill does not run.
        Set("CC_COUNT_BUBBLES", CountCreatureCampBubbles());
    }
};

struct CCExitAppEvent : CreatureCampEvent<CCExitAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_LEFT_CREATURECAMP_10";

    void Fill() {
        FillShared();
        Set("CC_COUNT_BUBBLES", CountCreatureCampBubbles());
        const float minutes = Global::PlaylogMgr().CCPlayTime() / 60;
        // The cast drops the fraction, while the sum keeps the value as it is: 2.5 minutes put 2
        // in the key and 2.5 in the sum. A visit of under a minute shows 0 in the key.
        Set("PLAY_TIME_IN_MINUTES", static_cast<int>(minutes));
        SetValueToSum(minutes);
    }
};

struct CCAreaUnlockedAppEvent : CreatureCampEvent<CCAreaUnlockedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_AREA_UNLOCKED_10";

    void Fill(int areaID, int containedObjectID) {
        SharedKeys::SetProgress(*this);
        Set("AREA_NUMBER", areaID);
        Set("SILHOUETTE_OBJECT_ID", containedObjectID);
        FillCreatures();
    }
};

// Sent for a single donation and marked when it is the first one. The diorama's completion has its
// own event, which carries the time since that first donation.
struct CCDioramaDonatingAppEvent : CreatureCampEvent<CCDioramaDonatingAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_DIORAMA_DONATING_10";

    void Fill(int dioramaID, bool isFirstDonating) {
        SharedKeys::SetProgress(*this);
        Set("DIORAMA_ID", dioramaID);
        SetYesNo("IS_FIRST_TIME", isFirstDonating);
        FillCreatures();
    }
};

struct CCDioramaDoneAppEvent : CreatureCampEvent<CCDioramaDoneAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_DIORAMA_DONE_10";

    void Fill(int dioramaID, int clearHours) {
        SharedKeys::SetProgress(*this);
        Set("DIORAMA_ID", dioramaID);
        // The hours are given by the caller and also summed, so the sum divided by the number of
        // finished dioramas is the average time to finish one.
        SetCounted("DIORAMA_TIME_SINCE_FIRST_DONATION", clearHours);
        FillCreatures();
    }
};

struct CCDecoPurchaseAppEvent : CreatureCampEvent<CCDecoPurchaseAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_DECO_STORE_PURCHASED_AN_ITEM_10";

    void Fill(const CreatureCampShopSpec& spec, int price, int sequence) {
        SharedKeys::SetProgress(*this);
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        // The balance is read from the user data at this moment, not passed in. The event must
        // therefore be sent before the price is deducted, or the figure would no longer be the
        // balance before the purchase.
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", AppEventUtil::RequireUserData()->Diamond);
        Set("PRICE_IN_DIAMONDS", price);
        Set("PRODUCT_ID_INTERNAL", spec.ID);
        Set("SLOT_SEQUENCE", sequence);
        Set("OBJECT_ID", spec.ObjectID);
        Set("OBJECT_CHAIN_ID", Utils::GetObjectChainID(spec.ObjectID));
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(spec.ObjectID));
    }
};

struct CCObjectSoldOrTrashAppEvent : CreatureCampEvent<CCObjectSoldOrTrashAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_OBJECT_SOLD_OR_DISCARDED_10";

    void Fill(int objectID, int priceInCoin) {
        FillShared();
        // The price is counted as well as stored, so the sum gives the coins earned from all such
        // events.
        SetCounted("PRICE_IN_COIN", priceInCoin);
        Set("OBJECT_ID", objectID);
        Set("OBJECT_CHAIN_ID", Utils::GetObjectChainID(objectID));
        Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(objectID));
    }
};

struct CCVisitShopAppEvent : CreatureCampEvent<CCVisitShopAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_VISIT_SHOP_10";

    void Fill() { FillShared(); }
};

/// The paintings or rotations counted since the camp's last report.
template <typename Event>
struct CCBehaviourCountEvent : CreatureCampEvent<Event> {
    // Filling is complete here, so the two events below supply only their names. The count covers
    // several actions at once, which is why it is summed: reports of 3 and 4 add up to 7.
    void Fill(int count) {
        this->FillShared();
        this->SetCounted("HOW_MANY_TIMES", count);
    }
};

struct CCDoPaintAppEvent : CCBehaviourCountEvent<CCDoPaintAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_BEHAVIOR_PAINTING_10";
};

struct CCBehaviorRotatingAppEvent : CCBehaviourCountEvent<CCBehaviorRotatingAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_BEHAVIOR_ROTATING_10";
};

/// The keys that both stores of the creature camp report of a purchase.
void FillStorePurchase(AppEventBase& event, const CreatureCampShopSpec& spec, int beforeDiamond, int priceInDiamonds,
                       int slotSequence) {
    SharedKeys::SetProgress(event);
    event.Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
    event.Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeDiamond);
    // Whether it is a diamond item comes from the spec's currency, but the price comes from the
    // caller, so the two must describe the same purchase.
    event.SetYesNo("IS_DIAMOND_ITEM", spec.CurrencyType == eCurrencyType::GEM_STONE);
    event.Set("ITEM_PRICE_IN_DIAMONDS", priceInDiamonds);
    event.Set("OBJECT_STORE_ITEM_ID", spec.ID);
    event.Set("SLOT_SEQUENCE", slotSequence);
    event.Set("OBJECT_ID", spec.ObjectID);
    event.Set("OBJECT_CHAIN_ID", Utils::GetObjectChainID(spec.ObjectID));
    event.Set("OBJECT_CHAIN_NAME", Utils::GetObjectChainName(spec.ObjectID));
}

}  // namespace

// Has the same body as the dye store's Fill, so a key added to FillStorePurchase appears in both
// events.
void DecorationStorePurchasedAnItem::Fill(const CreatureCampShopSpec& spec, int beforeDiamond, int priceInDiamonds,
                                          int slotSequence) {
    FillStorePurchase(*this, spec, beforeDiamond, priceInDiamonds, slotSequence);
}

void DyeStorePurchasedAnItem::Fill(const CreatureCampShopSpec& spec, int beforeDiamond, int priceInDiamonds,
                                   int slotSequence) {
    FillStorePurchase(*this, spec, beforeDiamond, priceInDiamonds, slotSequence);
}

void AppEventManager::SendCCEnterAppEvent() {
    SendKept<CCEnterAppEvent>();
}

void AppEventManager::SendCCExitAppEvent() {
    SendKept<CCExitAppEvent>();
}

void AppEventManager::SendCCAreaUnlockedAppEvent(int areaID, int containedObjectID) {
    SendKept<CCAreaUnlockedAppEvent>(areaID, containedObjectID);
}

void AppEventManager::SendCCDioramaDonatingAppEvent(int dioramaID, bool isFirstDonating) {
    SendKept<CCDioramaDonatingAppEvent>(dioramaID, isFirstDonating);
}

void AppEventManager::SendCCDioramaDoneAppEvent(int dioramaID, int clearHours) {
    SendKept<CCDioramaDoneAppEvent>(dioramaID, clearHours);
}

void AppEventManager::SendCCVisitShopAppEvent() {
    SendKept<CCVisitShopAppEvent>();
}

// Must be called before the diamonds are taken, because Fill reads the balance itself.
void AppEventManager::SendCCDecoPurchaseAppEvent(const CreatureCampShopSpec& spec, int price, int sequence) {
    SendKept<CCDecoPurchaseAppEvent>(spec, price, sequence);
}

void AppEventManager::SendCCObjectSoldOrTrashAppEvent(int objectID, int priceInCoin) {
    SendKept<CCObjectSoldOrTrashAppEvent>(objectID, priceInCoin);
}

// Pass only the actions since the last report. The count is summed, so a running total would count
// earlier ones again.
void AppEventManager::SendCCDoPaintAppEvent(int count) {
    SendKept<CCDoPaintAppEvent>(count);
}

void AppEventManager::SendCCBehaviorRotatingAppEvent(int count) {
    SendKept<CCBehaviorRotatingAppEvent>(count);
}
