#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Ambient.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Time.h"

/// Installs itself as the audio output, and notes what is played. Its voices last until they are stopped, though one
/// that does not loop is heard only for its clip's length.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Playing {
        std::string name;
        bool loops = false;
        float volume = 1;
        bool isPaused = false;
        bool isStopped = false;
        /// The clip's length, and when it began, in real seconds: a clip that does not loop falls silent at its end.
        float length = 0;
        double startedAt = 0;

        bool IsHeardAt(double now) const {
            constexpr float Faintest = 0.02f;
            return !isStopped && !isPaused && volume > Faintest && (loops || now < startedAt + length);
        }
    };

    std::unique_ptr<AudioVoice> Play(const AudioClip& clip, bool loops, float volume) override {
        return std::make_unique<Voice>(_played.emplace_back(
            std::make_shared<Playing>(clip.name, loops, volume, false, false, clip.length, Time::RealNow())));
    }

    /// The names of the clips that were started, oldest first.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        names.reserve(_played.size());
        for (const auto& playing : _played) names.push_back(playing->name);
        return names;
    }

    const Playing& At(size_t index) const { return *_played.at(index); }

    /// Whether any clip is heard at this moment.
    bool IsAnythingHeard() const {
        const double now = Time::RealNow();
        return std::ranges::any_of(_played, [&](const auto& playing) { return playing->IsHeardAt(now); });
    }

private:
    class Voice : public AudioVoice {
    public:
        explicit Voice(std::shared_ptr<Playing> playing) : _playing(std::move(playing)) {}
        ~Voice() override { _playing->isStopped = true; }

        void SetVolume(float volume) override { _playing->volume = volume; }
        void SetPaused(bool paused) override { _playing->isPaused = paused; }
        bool HasEnded() const override { return false; }

    private:
        std::shared_ptr<Playing> _playing;
    };

    std::vector<std::shared_ptr<Playing>> _played;
    Ambient<AudioOutput>::Scope _installed{*this};
};
