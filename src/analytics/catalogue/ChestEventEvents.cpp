// The events of the seasonal chest event. They report whether or not the social platform is ready, and each send
// starts from an empty event.

#include "analytics/AppEventManager.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/ChestEventState.h"
#include "base/Log.h"
#include "core/ServiceSlot.h"
#include "data/specs/objects/BoardObjectLookup.h"
#include "platform/services/StoreProduct.h"

namespace {

/// Every chest event ends with the player's area and creatures and their days since the install.
template <typename Event>
struct ChestEventAppEvent : AppEvent<Event, false> {
    // The keys have names here because they are shared by the whole family of events; a change
    // alters what each chest event reports.
    static constexpr char UNLOCKABLE_MAX[] = "PLAYER_AREA_NUMBER_UNLOCKABLE_MAX";
    static constexpr char CREATURE_COUNT[] = "PLAYER_TOTAL_CREATURE_COUNT";

    // The entry point for each chest event. It casts itself to the concrete event, passes the
    // arguments on to that type's FillOwn, and then adds the shared keys. A new event therefore
    // only has to supply a FillOwn whose parameters match what its send passes, and no virtual
    // call is involved. An early return in FillOwn does not skip the shared keys.
    template <typename... Args>
    void Fill(Args&&... args) {
        static_cast<Event&>(*this).FillOwn(std::forward<Args>(args)...);
        SetBaseParams();
    }
    void SetBaseParams() {
        this->Set(UNLOCKABLE_MAX, AppEventUtil::GetIntUnlockableAreaMaxNumber());
        this->Set(CREATURE_COUNT, SharedKeys::TotalCreatureCount());
        this->SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    }
    // The price is the store's localized text, not a number, so it cannot be added up across
    // countries.
    void FillProduct(const StoreProduct& product) {
        this->Set("product_id", product.id);
        this->Set("price", product.localizedPrice);
    }
};

// The one chest event that also reports the mission number and the creature power, on top of the
// shared keys.
struct ShowNotice : ChestEventAppEvent<ShowNotice> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Teaser_Show";

    void FillOwn() {
        SetParam(AppEvtParamType::MISSION_NUMBER);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

struct Enter : ChestEventAppEvent<Enter> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Enter";

    void FillOwn(std::string_view source, int day) {
        Set("entry_source", source);
        Set("event_day", day);
    }
};

struct AddScore : ChestEventAppEvent<AddScore> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_AddScore";

    void FillOwn(int amount, int mergeCount) {
        Set("score_amount", amount);
        Set("merge_count", mergeCount);
    }
};

struct LevelUp : ChestEventAppEvent<LevelUp> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_LevelUp";

    /// Reported from 0.
    void FillOwn(int currentLevel, int totalScore) {
        // Takes one off the level it is given: a player who reaches level 1 is reported as 0, and
        // level 5 as 4.
        Set("event_level", currentLevel - 1);
        Set("total_score", totalScore);
    }
};

/// A reward without objects has no id to report; the rest of the event still goes.
struct EarnReward : ChestEventAppEvent<EarnReward> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Claim_Reward";

    void FillOwn(int rewardLevel, const std::vector<Handle<CampObjectBase>>& rewardObjects) {
        Set("reward_level", rewardLevel);
        // The empty test must come first, since front() on an empty vector is undefined. The
        // second half catches a first handle that holds no object. The level is already set by now
        // and stays in the event.
        if (rewardObjects.empty() || !rewardObjects.front()) {
            Log::Warning("The chest event's reward {} has no object to report", rewardLevel);
            return;
        }
        // Only the first object stands for the reward. With three objects, the ids of the second
        // and third are not sent.
        Set("reward_id", ServiceSlot<BoardObjectLookup>::Require().ObjectIDOf(*rewardObjects.front()));
    }
};

struct Complete : ChestEventAppEvent<Complete> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Complete";

    void FillOwn(double totalSec) { Set("clear_time_sec", totalSec); }
};

struct Merge : ChestEventAppEvent<Merge> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Tree_Merge";

    void FillOwn(std::string_view level, int mergeCount) {
        Set("tree_level_result", level);
        Set("merge_count", mergeCount);
    }
};

struct ClickShopButton : ChestEventAppEvent<ClickShopButton> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Shop_Open";

    void FillOwn(std::string_view type, bool isSendParameter, bool isOpen) {
        Set("package_type", type);
        // The key is left out altogether when the caller has no state to report, so its absence is
        // distinct from a shop that is reported as not open. The value of isOpen then has no
        // effect.
        if (isSendParameter) Set("trigger_open", isOpen);
    }
};

struct Purchase : ChestEventAppEvent<Purchase> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Purchase";

    void FillOwn(const StoreProduct& product, int level) {
        FillProduct(product);
        // The level is sent as it comes in, whereas LevelUp subtracts one, so equal figures in the
        // two events need not mean the same level.
        Set("event_level", level);
    }
};

// Carries the same product keys as the purchase event, so the two can be matched by product id,
// and adds a time in seconds.
struct PurchaseDelayTime : ChestEventAppEvent<PurchaseDelayTime> {
    static constexpr char APPEVENT_NAME[] = "ChestEvent_Delay_Time";

    void FillOwn(const StoreProduct& product, double totalSec) {
        FillProduct(product);
        Set("purchased_time_sec", totalSec);
    }
};

}  // namespace

void AppEventManager::SendChestNotice() {
    SendFresh<ShowNotice>();
}

void AppEventManager::SendChestEnter(std::string_view source, int day) {
    SendFresh<Enter>(source, day);
}

void AppEventManager::SendChestAddScore(int amount, int mergeCount) {
    SendFresh<AddScore>(amount, mergeCount);
}

void AppEventManager::SendChestEventLevelUp(int currentLevel, int totalScore) {
    SendFresh<LevelUp>(currentLevel, totalScore);
}

void AppEventManager::SendChestEventEarnReward(int rewardLevel,
                                               const std::vector<Handle<CampObjectBase>>& rewardObjects) {
    SendFresh<EarnReward>(rewardLevel, rewardObjects);
}

void AppEventManager::SendChestEventComplete(double totalSec) {
    SendFresh<Complete>(totalSec);
}

void AppEventManager::SendChestEventMerge(std::string_view level, int mergeCount) {
    SendFresh<Merge>(level, mergeCount);
}

void AppEventManager::SendChestClickShopButton(std::string_view type, bool isSendParameter, bool isOpen) {
    SendFresh<ClickShopButton>(type, isSendParameter, isOpen);
}

void AppEventManager::SendChestPackagePurchase(const StoreProduct& product) {
    // The level is read while the arguments are evaluated, before SendFresh is entered. The outer
    // Guarded is there so that this lookup, too, runs under the guard.
    Guarded([&] { SendFresh<Purchase>(product, ServiceSlot<ChestEventState>::Require().Level()); });
}

void AppEventManager::SendChestPurchaseDelayTime(const StoreProduct& product, double totalSec) {
    SendFresh<PurchaseDelayTime>(product, totalSec);
}
