#pragma once

#include <map>
#include <set>

#include "core/sound/E_SFX.h"
#include "core/sound/SoundPlayerBase.h"

/// Plays sound effects over one another, once or repeatedly.
class SFXPlayerUnity : public SoundPlayerBase {
public:
    /// An effect sounds at most once a frame, however many things ask for it.
    void Play(E_SFX eSFX) override;

    void PlayLoop(E_SFX eSFX);
    /// The round that is playing ends on its own.
    void StopLoop(E_SFX eSFX);

private:
    void CorvantkaAwake() override;

    Routine ForgetPlayedNextFrame();
    Routine Repeat(AudioClipPtr clip);

    std::map<E_SFX, RoutineHandle> _dicLoop;
    std::set<E_SFX> _listSFXPlaying;
};
