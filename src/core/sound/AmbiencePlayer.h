#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/sound/AudioClipMap.h"
#include "engine/audio/AudioSource.h"

/// Loops any number of background tracks together, each on a source of its own.
class AmbiencePlayer : public Component {
public:
    /// Replaces clips of the same name.
    void AddAudioClips(const AudioClipMap& clips) { MergeClips(_audioClips, clips); }

    /// Does nothing when there is no clip of that name.
    void Play(std::string_view bgm);
    void Stop(std::string_view bgm);
    void StopAll();

    bool Mute() const { return _ambienceMute; }
    void SetMute(bool mute);

private:
    void OnDestroy() override;

    Handle<AudioSource> FindSource(std::string_view bgm) const;
    Handle<AudioSource> AddSource(std::string_view bgm);

    AudioClipMap _audioClips;
    std::map<std::string, Handle<AudioSource>, std::less<>> _dicAudioSources;
    bool _ambienceMute = false;
};
