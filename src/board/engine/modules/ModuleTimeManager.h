#pragma once

#include "base/Signal.h"
#include "base/time/DateTime.h"
#include "core/board/CampEngineModule.h"

/// Counts the time played in the event camp, and tells how long the game was in the background.
class ModuleTimeManager final : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override { _bInited = true; }
    void OnModuleUpdate(float dt) override;
    void Release() override { _bInited = false; }
    void Destroy() override {}

    /// Counts at most one second; the rest of a long frame is carried over.
    void UpdateEventCamp(float dt);

    /// Nothing raises it; the resume tells how long the pause was.
    Signal<> APP_PAUSED;
    /// When the game comes back from the background, with the seconds of the pause.
    Signal<float> APP_RESUMED;

private:
    void OnPause(bool paused) override;
    static void OnSecondElapsed();

    bool _paused = false;
    /// In local time.
    DateTime _pauseTime;
    float _fSecondTick = 0;
};
