#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

/// Plays one clip, once or in a loop, and any number of one-shots over it. It falls silent when it is disabled, and
/// waits while the game is paused. What it reports follows game time, so it is the same with and without a device.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return _clip; }
    /// Stops the clip that was playing.
    void SetClip(AudioClipPtr clip);

    bool Loops() const { return _loops; }
    /// Holds from the next `Play`; one-shots never loop.
    void SetLoops(bool loops) { _loops = loops; }

    float Volume() const { return _volume; }
    /// Kept between 0 and 1.
    void SetVolume(float volume);

    bool IsMuted() const { return _isMuted; }
    /// A muted source plays on, unheard.
    void SetMuted(bool muted);

    /// Plays the source's clip from its start.
    void Play();
    void PlayOneShot(const AudioClip& clip);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Whether the source's own clip is playing.
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }
    void OnPause(bool paused) override;

private:
    std::unique_ptr<AudioVoice> StartVoice(const AudioClip& clip, bool loops) const;
    void StopClip();
    std::vector<AudioVoice*> Voices() const;
    float HeardVolume() const { return _isMuted ? 0 : _volume; }
    void ApplyVolume();

    AudioClipPtr _clip;
    bool _loops = false;
    float _volume = 1;
    bool _isMuted = false;

    std::optional<double> _endTime;
    std::unique_ptr<AudioVoice> _voice;
    std::vector<std::unique_ptr<AudioVoice>> _oneShots;
};
