// The events of rewarded advertisements.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/utils/TypeAssist.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

/// A rewarded advertisement was watched to its end.
struct RewardAdAppEvent : AppEvent<RewardAdAppEvent> {
    static constexpr char APPEVENT_NAME[] = "REWARD_AD_WATCHING_COMPLETED_10";

    // The balance comes in as an argument because the sender reads the player's record. The show
    // count is accepted but not put into the event.
    void Fill(eAdPlacement type, int beforeCount, int /*showCount*/) {
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        Set("PLACEMENT", TypeAssist::ToName(type));
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeCount);
    }
};

/// The mission-island summon and the creature wake-up popup. They do not wait for the social platform.
template <typename Event>
struct WakeUpEvent : AppEvent<Event, false> {
    // `Set` comes from a base that depends on the template parameter, so it is found only through
    // `this->`. The events derived below are not templates and can call it directly.
    void FillCreatures() {
        this->Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        this->Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

struct FreeSummonIslandEvent : WakeUpEvent<FreeSummonIslandEvent> {
    static constexpr char APPEVENT_NAME[] = "SUMMONED_MISSION_ISLAND_FREE";

    // `SetParam` names a parameter and is given no value here, whereas `Set` is given both the key
    // and the value.
    void Fill() {
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        FillCreatures();
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    }
};

struct RoruzeAwakePopupEvent : WakeUpEvent<RoruzeAwakePopupEvent> {
    static constexpr char APPEVENT_NAME[] = "RORUZE_AWAKE_POPUP";

    void Fill(bool isTutorial) {
        Set("IS_TUTORIAL", isTutorial);
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        FillCreatures();
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    }
};

struct RoruzeAwakeFreeEvent : WakeUpEvent<RoruzeAwakeFreeEvent> {
    static constexpr char APPEVENT_NAME[] = "RORUZE_AWAKE_FREE";

    void Fill() {
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        FillCreatures();
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    }
};

struct RoruzeAwakeDiamondEvent : WakeUpEvent<RoruzeAwakeDiamondEvent> {
    static constexpr char APPEVENT_NAME[] = "RORUZE_AWAKE_DIAMONDS";

    // Both numbers are diamonds: the price of the wake-up and the balance that the key promises
    // from before the payment.
    void Fill(int price, int diamonds) {
        Set("PRICE_IN_DIAMONDS", price);
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        FillCreatures();
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", diamonds);
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
    }
};

/// The steps from an advertisement's offer to its reward. One object serves them all, so a key of an earlier step
/// stays in the later ones.
class RvAdAppEvent : public AppEventBase {
public:
    // Sets all four keys afresh: placement, day, reward and reward level. The steps that follow an
    // offer can therefore carry its reward without being told it again.
    void RvOfferImpression(eAdPlacement placement, int rewardId, int rewardLevel) {
        SetPlacementAndDay(placement);
        SetReward(rewardId, rewardLevel);
        SendAppEvent("Rv_Offer_Impression");
    }
    void RvOfferClick(eAdPlacement placement) { SendPlaced("Rv_Offer_Click", placement); }
    void RvStart(eAdPlacement placement) { SendPlaced("Rv_Start", placement); }
    void RvComplete(eAdPlacement placement) { SendPlaced("Rv_Complete", placement); }
    // Writes the reward again instead of relying on the offer's keys, so the event names what was
    // granted even if another offer was shown in between.
    void RvRewardGrant(eAdPlacement placement, int rewardId, int rewardLevel) {
        SetPlacementAndDay(placement);
        SetReward(rewardId, rewardLevel);
        SendAppEvent("Rv_Reward_Grant");
    }
    // Only the placement, the day and the error code are renewed. A reward from an earlier offer
    // stays in the event, and the error code in turn stays in the steps sent after it.
    void RvNoFill(eAdPlacement placement, int errorCode) {
        SetPlacementAndDay(placement);
        Set("error_code", errorCode);
        SendAppEvent("Rv_No_Fill");
    }

private:
    // Two placements have a number of their own, and any other is reported as 0, so those cannot
    // be told apart by "placement_id". A placement that has to be recognised needs its own case
    // here, with a number not yet in use.
    static int ToPlacementId(eAdPlacement placement) {
        switch (placement) {
            case eAdPlacement::DIMENSION_CONSUME_ADS: return 1;
            case eAdPlacement::SHOP_ADS_SLOT: return 2;
            default: return 0;
        }
    }
    // Renews the placement alone, so a day or a reward in these events is the one that an earlier
    // step stored. After an offer with reward 7 at level 2, a click sends its own "placement_id"
    // together with "reward_id" 7 and "reward_level" 2.
    void SendPlaced(const char* name, eAdPlacement placement) {
        Set("placement_id", ToPlacementId(placement));
        SendAppEvent(name);
    }
    void SetPlacementAndDay(eAdPlacement placement) {
        Set("placement_id", ToPlacementId(placement));
        Set("user_day", AppEventUtil::GetDaysSinceInstall());
    }
    void SetReward(int rewardId, int rewardLevel) {
        Set("reward_id", rewardId);
        Set("reward_level", rewardLevel);
    }
};

}  // namespace

void AppEventManager::SendRewardAdAppEvent(eAdPlacement placement) {
    if (!_hasInit) return;
    // Counted whatever becomes of the event.
    ++_rewardAdShowCount;
    // The record is read inside `Guarded`, not through `SendKept`, so that its absence never reaches the caller.
    Guarded([&] {
        // The balance is the one in the record at this moment, and the count already includes this
        // advertisement.
        Kept<RewardAdAppEvent>().MakeAndFlushEvent(placement, AppEventUtil::RequireUserData()->Diamond,
                                                   _rewardAdShowCount);
    });
}

// This send and the two after it pass no stored data, so `SendFresh` can take their arguments
// directly.
void AppEventManager::SendFreeSummonIsland() {
    SendFresh<FreeSummonIslandEvent>();
}

void AppEventManager::SendRoruzeAwakePopup(bool isTutorial) {
    SendFresh<RoruzeAwakePopupEvent>(isTutorial);
}

void AppEventManager::SendRoruzeAwakeFree() {
    SendFresh<RoruzeAwakeFreeEvent>();
}

// The event is built inside `Guarded` because the record is read there as well; as an argument of
// `SendFresh` it would be read before the call. The balance is the current one, so the call has to
// come before the price is taken off: with 100 diamonds and a price of 30, a call after the
// payment would report 70.
void AppEventManager::SendRoruzeAwakeDiamond(int price) {
    Guarded([&] { RoruzeAwakeDiamondEvent().MakeAndFlushEvent(price, AppEventUtil::RequireUserData()->Diamond); });
}

// The six steps work on the one object that `Kept` returns. Before initialisation a step is
// dropped whole, so it leaves no keys behind for the later ones.
void AppEventManager::SendRvOfferImpression(eAdPlacement placement, int rewardId, int rewardLevel) {
    if (!_hasInit) return;
    Guarded([&] { Kept<RvAdAppEvent>().RvOfferImpression(placement, rewardId, rewardLevel); });
}

void AppEventManager::SendRvOfferClick(eAdPlacement placement) {
    if (!_hasInit) return;
    Guarded([&] { Kept<RvAdAppEvent>().RvOfferClick(placement); });
}

void AppEventManager::SendRvStart(eAdPlacement placement) {
    if (!_hasInit) return;
    Guarded([&] { Kept<RvAdAppEvent>().RvStart(placement); });
}

void AppEventManager::SendRvComplete(eAdPlacement placement) {
    if (!_hasInit) return;
    Guarded([&] { Kept<RvAdAppEvent>().RvComplete(placement); });
}

// The reward is passed in by the caller and is not compared with the one that was offered.
void AppEventManager::SendRvRewardGrant(eAdPlacement placement, int rewardId, int rewardLevel) {
    if (!_hasInit) return;
    Guarded([&] { Kept<RvAdAppEvent>().RvRewardGrant(placement, rewardId, rewardLevel); });
}

void AppEventManager::SendRvNoFill(eAdPlacement placement, int errorCode) {
    if (!_hasInit) return;
    Guarded([&] { Kept<RvAdAppEvent>().RvNoFill(placement, errorCode); });
}
