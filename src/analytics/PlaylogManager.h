#pragma once

#include <cstdint>
#include <optional>

#include "core/ModuleBase.h"

class PlaylogManagerMono : public ModuleMonoBase {};

/// Measures each stretch of play, from the loaded save or a resume to the next pause or the quit, and writes it to the
/// play log. It also counts the seconds spent in the creature camp, which the camp's exit event reports.
class PlaylogManager : public GlobalModuleBase<PlaylogManagerMono> {
public:
    /// When the saved data has been loaded.
    void Initialize() { SetPlayStartTime(); }

    void OnAppUpdate(float dt) override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { PlayTimeLog(); }

    /// Seconds since the creature camp was entered.
    float CCPlayTime() const { return _ccPlayTime; }
    void ResetCCPlayTime() { _ccPlayTime = 0; }

private:
    void SetPlayStartTime();
    void PlayTimeLog();

    float _ccPlayTime = 0;
    /// UTC ticks; none until the saved data has been loaded, and a pause before that has nothing to measure.
    std::optional<std::int64_t> _playStartTime;
};
