/*
 * Play is timed in two ways: UTC ticks from a stored start mark, and frame seconds summed while
 * the camp type is the creature one.
 */
#include "analytics/PlaylogManager.h"

#include "analytics/AppEventManager.h"
#include "analytics/Playlog.h"
#include "base/time/DateTime.h"
#include "core/board/PlayedCamp.h"

namespace {

bool IsInCreatureCamp() {
    return PlayedCamp::Type.Get() == eCampType::SUB_CREATURE;
}

}  // namespace

void PlaylogManager::OnAppUpdate(float dt) {
    // A single frame outside the camp zeroes the sum, so each visit counts from zero.
    _ccPlayTime = IsInCreatureCamp() ? _ccPlayTime + dt : 0;
}

void PlaylogManager::OnAppPause(bool paused) {
    if (paused) {
        PlayTimeLog();
    } else {
        SetPlayStartTime();
    }
}

void PlaylogManager::SetPlayStartTime() {
    _playStartTime = DateTime::UtcNow().Ticks();
    if (IsInCreatureCamp()) AppEventManager::Instance().SendCCEnterAppEvent();
}

void PlaylogManager::PlayTimeLog() {
    if (!_playStartTime) return;
    Playlog::Log(TimeSpan(DateTime::UtcNow().Ticks() - *_playStartTime).ToString());
    if (IsInCreatureCamp()) {
        // Sent before the reset, because the event reports the seconds counted so far.
        AppEventManager::Instance().SendCCExitAppEvent();
        _ccPlayTime = 0;
    }
}
