/*
 * Keeps one looping source for each track name, created when the track is first played and then
 * reused. `Stop` only silences a source; it stays in `_dicAudioSources` until the player is
 * destroyed.
 */
#include "core/sound/AmbiencePlayer.h"

void AmbiencePlayer::Play(std::string_view bgm) {
    Handle<AudioSource> source = FindSource(bgm);
    if (!source) source = AddSource(bgm);
    if (source) source->Play();
}

void AmbiencePlayer::Stop(std::string_view bgm) {
    if (const Handle<AudioSource> source = FindSource(bgm)) source->Stop();
}

void AmbiencePlayer::StopAll() {
    for (const auto& [name, source] : _dicAudioSources) source->Stop();
}

void AmbiencePlayer::SetMute(bool mute) {
    _ambienceMute = mute;
    for (const auto& [name, source] : _dicAudioSources) source->SetMuted(mute);
}

void AmbiencePlayer::OnDestroy() {
    for (const auto& [name, source] : _dicAudioSources) {
        if (source) source->Remove();
    }
}

Handle<AudioSource> AmbiencePlayer::FindSource(std::string_view bgm) const {
    const auto source = _dicAudioSources.find(bgm);
    return source != _dicAudioSources.end() ? source->second : nullptr;
}

Handle<AudioSource> AmbiencePlayer::AddSource(std::string_view bgm) {
    const auto clip = _audioClips.find(bgm);
    if (clip == _audioClips.end()) return nullptr;

    AudioSource& source = Object().AddComponent<AudioSource>();
    // The clip is fixed here, so a clip of the same name added later does not reach a source that
    // already exists.
    source.SetClip(clip->second);
    source.SetLoops(true);
    // `SetMute` reaches only the sources that exist, so a new one has to take over the current
    // state.
    source.SetMuted(_ambienceMute);
    _dicAudioSources[clip->first] = source;
    return source;
}
