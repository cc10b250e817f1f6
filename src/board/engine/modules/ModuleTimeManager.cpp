#include "board/engine/modules/ModuleTimeManager.h"

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "engine/scene/Time.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

void ModuleTimeManager::OnModuleUpdate(float dt) {
    if (_bInited && CampEngine::CurrentCampType() == eCampType::EVENT) UpdateEventCamp(dt);
}

void ModuleTimeManager::UpdateEventCamp(float dt) {
    _fSecondTick -= dt;
    if (_fSecondTick > 0) return;
    _fSecondTick += 1;
    OnSecondElapsed();
}

void ModuleTimeManager::OnSecondElapsed() {
    if (const auto event = Global::DataMgr().CurUserEventData()) ++event->PlayingTimeInSecond;
}

void ModuleTimeManager::OnPause(bool paused) {
    if (paused) {
        _paused = true;
        _pausedTime = Time::RealNow();
        pauseTime = DateTime::Now();
    } else if (std::exchange(_paused, false)) {
        APP_RESUMED.Emit(static_cast<float>(Time::RealNow() - _pausedTime));
    }
}
