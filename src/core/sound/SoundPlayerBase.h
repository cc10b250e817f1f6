#pragma once

#include <string_view>

#include "core/sound/AudioClipMap.h"
#include "engine/audio/AudioSource.h"

enum class E_SFX;

/// A player with one audio source and the clips that it knows by name.
class SoundPlayerBase : public Component {
public:
    bool Mute() const { return _bMute; }
    virtual void SetMute(bool mute);

    /// Replaces clips of the same name.
    void AddAudioClips(const AudioClipMap& clips) { MergeClips(_audioClips, clips); }

    virtual void Play(E_SFX) {}
    virtual void Stop() { Source().Stop(); }

protected:
    virtual void CorvantkaAwake() { _bMute = false; }

    void SetAudioSource(bool bLoop, float nVol);
    AudioSource& Source() const { return *_audioSource; }
    /// Null when the player is muted or has no clip of that name.
    AudioClipPtr FindAudibleClip(std::string_view name) const;

private:
    void Awake() final { CorvantkaAwake(); }
    void OnDestroy() final;

    AudioClipMap _audioClips;
    Handle<AudioSource> _audioSource;
    bool _bMute = false;
};
