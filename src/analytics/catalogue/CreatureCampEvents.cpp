// The events of the creature camp.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/PlaylogManager.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/objects/MPFloatingObj.h"

namespace {

int CountCreatureCampBubbles() {
    const auto& floating = Global::DataMgr().FloatingData()->Datas;
    return static_cast<int>(std::ranges::count_if(
        floating, [](const auto& bubble) { return bubble->CampType == eCampType::SUB_CREATURE; }));
}

/// What the creature camp's two events share.
template <typename Event>
struct CreatureCampEvent : AppEvent<Event> {
    void FillShared() {
        this->SetParam(AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL);
        this->SetParam(AppEvtParamType::PLAYER_LAST_MISSION_CLEARED);
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        this->Set("PLAYER_TOTAL_CREATURE_COUNT", CampEngine::Mod_CreatureMgr().CountRoruze());
        this->Set("PLAYER_TOTAL_CREATURE_POWER", CampEngine::Mod_CreatureMgr().Totalpower());
        this->Set("CC_COUNT_BUBBLES", CountCreatureCampBubbles());
    }
};

struct CCEnterAppEvent : CreatureCampEvent<CCEnterAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_ENTERED_CREATURECAMP_10";

    void Fill() { FillShared(); }
};

struct CCExitAppEvent : CreatureCampEvent<CCExitAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CC_LEFT_CREATURECAMP_10";

    void Fill() {
        FillShared();
        const float minutes = Global::PlaylogMgr().CCPlayTime() / 60;
        Set("PLAY_TIME_IN_MINUTES", static_cast<int>(minutes));
        SetValueToSum(minutes);
    }
};

}  // namespace

void AppEventManager::SendCCEnterAppEvent() {
    SendKept<CCEnterAppEvent>();
}

void AppEventManager::SendCCExitAppEvent() {
    SendKept<CCExitAppEvent>();
}
