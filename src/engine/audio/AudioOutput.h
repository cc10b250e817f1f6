#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

/// One playing of a clip on the device. Destroying it stops the sound.
class AudioVoice {
public:
    virtual ~AudioVoice() = default;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool HasEnded() const = 0;
};

/// Where sound goes; installed through `Ambient`, and with none the game is silent. Game code uses an `AudioSource`.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Null when nothing will be heard.
    virtual std::unique_ptr<AudioVoice> Play(const AudioClip& clip, bool loops, float volume) = 0;
    /// False where the machine has no sound device to play on, so that the player can be told why all is silent.
    virtual bool HasDevice() const { return true; }
};

class SilentAudioOutput : public AudioOutput {
public:
    std::unique_ptr<AudioVoice> Play(const AudioClip&, bool, float) override { return nullptr; }
};

/// Silent because no sound device could be opened, rather than by choice.
class NoDeviceAudioOutput : public SilentAudioOutput {
public:
    bool HasDevice() const override { return false; }
};

/// The default sound device; or, with a line in the log, a silent output when `mute` is set or there is no device.
/// With `logsClips` each clip that starts is a line in the log, with where it falls in the device's output.
std::unique_ptr<AudioOutput> OpenAudioOutput(bool mute, bool logsClips = false);
