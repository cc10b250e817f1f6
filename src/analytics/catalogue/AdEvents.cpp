// The events of rewarded advertisements.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "platform_sdk/ads/AdPlacement.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

/// A rewarded advertisement was watched to its end.
struct RewardAdAppEvent : AppEvent<RewardAdAppEvent> {
    static constexpr char APPEVENT_NAME[] = "REWARD_AD_WATCHING_COMPLETED_10";

    void Fill(eAdPlacement type, int beforeCount, int /*showCount*/) {
        Set("PLACEMENT", type);
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
        SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        Set("PLAYER_TOTAL_CREATURE_POWER", CampEngine::Mod_CreatureMgr().Totalpower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", CampEngine::Mod_CreatureMgr().CountRoruze());
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", beforeCount);
    }
};

}  // namespace

void AppEventManager::SendRewardAdAppEvent(eAdPlacement placement) {
    if (!_hasInit) return;
    // Counted whatever becomes of the event.
    ++_rewardAdShowCount;
    Guarded([&] {
        Kept<RewardAdAppEvent>().MakeAndFlushEvent(placement, AppEventUtil::RequireUserData()->Diamond,
                                                   _rewardAdShowCount);
    });
}
