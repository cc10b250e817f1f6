/*
 * Ticks the event camp's playing time in whole seconds from the frame updates, and measures a
 * pause between the two OnPause calls. A resume without a pause before it emits nothing.
 */
#include "board/engine/modules/ModuleTimeManager.h"

#include <algorithm>

#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "core/Global.h"
#include "engine/scene/Time.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"

REGISTER_CAMP_MODULE(ModuleTimeManager, TimeManager);

void ModuleTimeManager::OnModuleUpdate(float dt) {
    if (_bInited && CampEngine::CurrentCampType() == eCampType::EVENT) UpdateEventCamp(dt);
}

void ModuleTimeManager::UpdateEventCamp(float dt) {
    _fSecondTick -= dt;
    if (_fSecondTick > 0) return;
    // Adding one instead of setting it to one keeps the remainder: 0.25 left and a frame of 0.5
    // give -0.25, and the next second is due in 0.75.
    _fSecondTick += 1;
    OnSecondElapsed();
}

void ModuleTimeManager::OnSecondElapsed() {
    if (const auto event = Global::DataMgr().CurUserEventData()) ++event->PlayingTimeInSecond;
}

void ModuleTimeManager::OnPause(bool paused) {
    if (paused) {
        _paused = true;
        _pauseTime = DateTime::Now();
    } else if (std::exchange(_paused, false)) {
        // By the clock, which goes on in the background; the frame clock does not. One set back counts nothing.
        const double seconds = (DateTime::Now() - _pauseTime).TotalSeconds();
        APP_RESUMED.Emit(static_cast<float>(std::max(0.0, seconds)));
    }
}
