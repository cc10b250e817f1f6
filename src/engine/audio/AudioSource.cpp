/*
 * Follows the source's own clip in two ways: `_endTime`, in game time, alone decides whether it is
 * playing, while `_voice` only makes it heard and may be null. One-shots have voices but no end
 * time, so they don't count as playing. Volume, mute and pause changes reach all the voices held.
 */
#include "engine/audio/AudioSource.h"

#include <limits>

#include "base/Ambient.h"
#include "base/Maths.h"
#include "engine/scene/Time.h"

void AudioSource::SetClip(AudioClipPtr clip) {
    StopClip();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Maths::Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    _isMuted = muted;
    ApplyVolume();
}

void AudioSource::Play() {
    if (!_clip || !IsRunning()) return;
    // A clip of 2 s started at 10 plays until 12, voice or no voice.
    _endTime = _loops ? std::numeric_limits<double>::infinity() : Time::Now() + _clip->length;
    _voice = StartVoice(*_clip, _loops);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
    if (!IsRunning()) return;
    // Ended one-shots are dropped here, so the list doesn't grow with each sound played.
    std::erase_if(_oneShots, [](const auto& voice) { return voice->HasEnded(); });
    if (auto voice = StartVoice(clip, false)) _oneShots.push_back(std::move(voice));
}

void AudioSource::Stop() {
    StopClip();
    _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return _endTime && Time::Now() < *_endTime;
}

void AudioSource::OnPause(bool paused) {
    for (AudioVoice* voice : Voices()) voice->SetPaused(paused);
}

std::unique_ptr<AudioVoice> AudioSource::StartVoice(const AudioClip& clip, bool loops) const {
    AudioOutput* output = Ambient<AudioOutput>::TryGet();
    return output ? output->Play(clip, loops, HeardVolume()) : nullptr;
}

void AudioSource::StopClip() {
    _endTime.reset();
    _voice.reset();
}

std::vector<AudioVoice*> AudioSource::Voices() const {
    std::vector<AudioVoice*> voices;
    if (_voice) voices.push_back(_voice.get());
    for (const auto& voice : _oneShots) voices.push_back(voice.get());
    return voices;
}

void AudioSource::ApplyVolume() {
    for (AudioVoice* voice : Voices()) voice->SetVolume(HeardVolume());
}
