/*
 * Puts a mute flag and a table of named clips before one audio source, which SetAudioSource must
 * create before Source() is used.
 */
#include "core/sound/SoundPlayerBase.h"

void SoundPlayerBase::SetMute(bool mute) {
    _bMute = mute;
    Source().SetMuted(mute);
}

void SoundPlayerBase::SetAudioSource(bool bLoop, float nVol) {
    _audioSource = Object().AddComponent<AudioSource>();
    _audioSource->SetLoops(bLoop);
    _audioSource->SetVolume(nVol);
}

AudioClipPtr SoundPlayerBase::FindAudibleClip(std::string_view name) const {
    const auto clip = _audioClips.find(name);
    return _bMute || clip == _audioClips.end() ? nullptr : clip->second;
}

void SoundPlayerBase::OnDestroy() {
    // The handle is empty if SetAudioSource never ran.
    if (_audioSource) _audioSource->Remove();
}
