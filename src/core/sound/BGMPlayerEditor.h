#pragma once

#include <string>
#include <string_view>

#include "core/sound/SoundPlayerBase.h"

/// Plays one piece of music at a time, once, fading the last one out and the next one in.
class BGMPlayerEditor : public SoundPlayerBase {
public:
    using SoundPlayerBase::Play;
    /// The name is remembered even when it cannot be played now, for when the music is switched on again.
    void Play(std::string_view eBGM);
    /// Fades out.
    void Stop() override;
    /// Muting cuts the music off; unmuting starts the last requested track afresh.
    void SetMute(bool mute) override;

private:
    void CorvantkaAwake() override;

    Routine FadeIn(AudioClipPtr clip);
    /// Goes on to fade `next` in, when there is one.
    Routine FadeOut(AudioClipPtr next);

    std::string _eBGMNowPlay;
};
