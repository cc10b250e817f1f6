/*
 * Plays clips through SDL_mixer. The device turns a clip into a chunk, and a voice plays that
 * chunk on a channel which it holds until it is destroyed. The game thread sets a voice's target
 * volume, and an effect on the audio thread moves the samples towards it. Failure to open the
 * device travels as an exception to `OpenAudioOutput`, which then returns a silent output.
 */
#include <atomic>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "base/Log.h"
#include "engine/audio/AudioOutput.h"

namespace {

constexpr int SampleRate = 44100;
constexpr int Sides = 2;
constexpr int BufferFrames = 1024;
/// Shorter clips stay in memory once played; longer ones, the music, are read each time.
constexpr float LongestCachedSeconds = 10;

using Chunk = std::shared_ptr<Mix_Chunk>;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// With no sound card ALSA prints a screenful of its own; the one line in the log is enough.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so the program needs no link to ALSA; null where no loaded library
    // offers the function.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

/// The open device and its mixing channels. Voices share it, so it closes after the last of them.
class Device {
public:
    Device() {
        SilenceAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        // The final 0 allows no change of format, so the mixer works in 16-bit stereo at this rate
        // whatever the hardware uses. `ApplyVolume` and `OutputClock` count on that when they
        // treat the bytes as `Sint16`.
        if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Sides, BufferFrames, nullptr, 0) != 0) {
            // The message is copied before the shutdown can replace it. The destructor doesn't run
            // when a constructor throws, so the audio subsystem is closed here.
            const std::runtime_error error(Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw error;
        }
    }

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        // Members are destroyed only after this body, so without this line the cached chunks would
        // be freed after the mixer had closed.
        _cache.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// Null, with a line in the log, when the clip cannot be read.
    Chunk Load(const AudioClip& clip) {
        if (clip.bytes) {
            // These clips skip the cache, whose key is the file.
            SDL_RWops* const input = SDL_RWFromConstMem(clip.bytes->data(), static_cast<int>(clip.bytes->size()));
            const Chunk chunk(input ? Mix_LoadWAV_RW(input, 1) : nullptr, Mix_FreeChunk);
            if (!chunk) Log::Warning("Cannot play {}: {}", clip.name, Mix_GetError());
            return chunk;
        }
        if (const auto cached = _cache.find(clip.file); cached != _cache.end()) return cached->second;

        const Chunk chunk(Mix_LoadWAV(clip.file.c_str()), Mix_FreeChunk);
        if (!chunk) Log::Warning("Cannot play {}: {}", clip.file.string(), Mix_GetError());
        // A failed load is stored as null too, so a short clip that cannot be read is logged once
        // and not tried again.
        if (clip.length < LongestCachedSeconds) _cache[clip.file] = chunk;
        return chunk;
    }

    // Takes the lowest free number. A voice that has ended still holds its channel, since it goes
    // on asking the mixer about it, so the set decides and not what is playing. With 8 channels
    // all taken, the next is 8 and the mixer grows to 18.
    int TakeChannel() {
        int channel = 0;
        while (_takenChannels.contains(channel)) ++channel;
        if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(2 * (channel + 1));
        _takenChannels.insert(channel);
        return channel;
    }

    void ReturnChannel(int channel) { _takenChannels.erase(channel); }

private:
    std::map<std::filesystem::path, Chunk> _cache;
    std::set<int> _takenChannels;
};

class SdlVoice : public AudioVoice {
public:
    SdlVoice(std::shared_ptr<Device> device, Chunk chunk, bool loops, float volume)
        : _device(std::move(device)),
          _chunk(std::move(chunk)),
          _channel(_device->TakeChannel()),
          _targetVolume(volume),
          _volume(volume) {
        // Registered before playing, so the very first samples have the right volume. The mixer
        // keeps `this`, so a voice must stay at its address.
        Mix_RegisterEffect(_channel, &SdlVoice::ApplyVolume, nullptr, this);
        Mix_PlayChannel(_channel, _chunk.get(), loops ? -1 : 0);
    }

    ~SdlVoice() override {
        // Halting comes first, so that the audio thread is done with this voice before its number
        // can go to another.
        Mix_HaltChannel(_channel);
        Mix_UnregisterAllEffects(_channel);
        _device->ReturnChannel(_channel);
    }

    void SetVolume(float volume) override { _targetVolume = volume; }
    void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }
    bool HasEnded() const override { return Mix_Playing(_channel) == 0; }

private:
    /// Runs on the audio thread. The mixer's own volume jumps, which makes a fade click; this one glides.
    static void ApplyVolume(int, void* bytes, int byteCount, void* self) {
        constexpr float GlidePerSample = 0.001f;
        SdlVoice& voice = *static_cast<SdlVoice*>(self);
        const float target = voice._targetVolume;
        for (Sint16& sample : std::span(static_cast<Sint16*>(bytes), byteCount / sizeof(Sint16))) {
            // Each sample closes a thousandth of the gap that is left. Going from 1 to 0, about
            // 0.37 remains after 1000 samples, which is some 11 ms of stereo.
            voice._volume += (target - voice._volume) * GlidePerSample;
            sample = static_cast<Sint16>(sample * voice._volume);
        }
    }

    // Declared first and so destroyed last: the chunk is freed while the device is still open.
    std::shared_ptr<Device> _device;
    Chunk _chunk;
    int _channel;
    std::atomic<float> _targetVolume;
    float _volume;
};

/// Counts the frames that the device has been given, so that a clip's start can be found in a recording of them.
class OutputClock {
public:
    OutputClock() { Mix_SetPostMix(&OutputClock::Count, this); }
    OutputClock(const OutputClock&) = delete;
    OutputClock& operator=(const OutputClock&) = delete;
    ~OutputClock() { Mix_SetPostMix(nullptr, nullptr); }

    double Seconds() const { return static_cast<double>(_frames.load()) / SampleRate; }

private:
    static void Count(void* self, Uint8*, int byteCount) {
        // A frame is 4 bytes, 2 sides of 2 bytes each, so 4096 bytes count as 1024 frames.
        static_cast<OutputClock*>(self)->_frames += byteCount / static_cast<int>(Sides * sizeof(Sint16));
    }

    std::atomic<std::int64_t> _frames = 0;
};

class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(bool logsClips) {
        if (logsClips) _clock.emplace();
    }

    std::unique_ptr<AudioVoice> Play(const AudioClip& clip, bool loops, float volume) override {
        Chunk chunk = _device->Load(clip);
        if (!chunk) return nullptr;
        if (_clock) {
            Log::Info("Sound {} starts at {:.3f} s, volume {:.2f}{}", clip.name, _clock->Seconds(), volume,
                      loops ? ", looping" : "");
        }
        return std::make_unique<SdlVoice>(_device, std::move(chunk), loops, volume);
    }

private:
    std::shared_ptr<Device> _device = std::make_shared<Device>();
    // Declared after the device, so its hook is set once the mixer is open and removed before this
    // output lets go of the device.
    std::optional<OutputClock> _clock;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput(bool mute, bool logsClips) {
    if (mute) {
        Log::Info("Sound is muted");
        // `HasDevice` stays true here, unlike in the fallback below, so chosen silence isn't
        // reported as a missing device.
        return std::make_unique<SilentAudioOutput>();
    }
    try {
        return std::make_unique<SdlAudioOutput>(logsClips);
    } catch (const std::runtime_error& error) {
        Log::Warning("No sound device, so the game is silent: {}", error.what());
        return std::make_unique<NoDeviceAudioOutput>();
    }
}
