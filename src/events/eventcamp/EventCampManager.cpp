#include "events/eventcamp/EventCampManager.h"

#include "analytics/AppEventUtil.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

int EventCampManager::RewardClaimedCount() const {
    const auto event = Global::DataMgr().CurUserEventData();
    return event ? event->GetRewardClaimedCount() : 0;
}

void EventCampManager::SettingMainCampData() {
    _mainCampData.playerAreaNumberUnlockableMax = AppEventUtil::GetIntUnlockableAreaMaxNumber();
    _mainCampData.playerTotalCreatureCount = CampEngine::Mod_CreatureMgr().CountRoruze();
    _mainCampData.playerTotalCreaturePower = CampEngine::Mod_CreatureMgr().Totalpower();
}
