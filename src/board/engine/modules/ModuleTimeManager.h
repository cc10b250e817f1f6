#pragma once

#include <optional>

#include "base/Signal.h"
#include "board/engine/CampEngineModule.h"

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

    /// With the seconds of the pause.
    Signal<float> APP_RESUMED;

private:
    void OnPause(bool paused) override;
    static void OnSecondElapsed();

    /// In real time, while the game is paused.
    std::optional<double> _pausedTime;
    float _fSecondTick = 0;
};
