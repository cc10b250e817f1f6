#pragma once

#include <string>
#include <vector>

#include "base/Ambient.h"
#include "engine/audio/AudioOutput.h"

/// Installs itself as the audio output, and notes what is played. Its voices last until they are stopped.
class RecordingAudioOutput : public AudioOutput {
public:
    struct Playing {
        std::string name;
        bool loops = false;
        float volume = 1;
        bool isPaused = false;
        bool isStopped = false;
    };

    std::unique_ptr<AudioVoice> Play(const AudioClip& clip, bool loops, float volume) override {
        return std::make_unique<Voice>(_played.emplace_back(std::make_shared<Playing>(clip.name, loops, volume)));
    }

    /// The names of the clips that were started, oldest first.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        names.reserve(_played.size());
        for (const auto& playing : _played) names.push_back(playing->name);
        return names;
    }

    const Playing& At(size_t index) const { return *_played.at(index); }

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
