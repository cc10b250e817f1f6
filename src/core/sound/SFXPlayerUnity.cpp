/*
 * Plays effects as one-shots on a shared source, with a set that holds back repeats within a frame
 * and a map of the loops that are running.
 */
#include "core/sound/SFXPlayerUnity.h"

#include "core/YieldInstructionCache.h"

void SFXPlayerUnity::CorvantkaAwake() {
    SetAudioSource(true, 1);
}

void SFXPlayerUnity::Play(E_SFX eSFX) {
    const AudioClipPtr clip = FindAudibleClip(EnumName(eSFX));
    if (!clip || _listSFXPlaying.contains(eSFX)) return;

    _listSFXPlaying.insert(eSFX);
    StartRoutine(ForgetPlayedNextFrame());
    Source().PlayOneShot(*clip);
}

void SFXPlayerUnity::PlayLoop(E_SFX eSFX) {
    const AudioClipPtr clip = FindAudibleClip(EnumName(eSFX));
    // A second request for a running loop is ignored, so one `StopLoop` is enough to end it.
    if (clip && !_dicLoop.contains(eSFX)) _dicLoop[eSFX] = StartRoutine(Repeat(clip));
}

void SFXPlayerUnity::StopLoop(E_SFX eSFX) {
    if (auto loop = _dicLoop.extract(eSFX)) loop.mapped().Stop();
}

Routine SFXPlayerUnity::ForgetPlayedNextFrame() {
    co_await NextFrame();
    _listSFXPlaying.clear();
}

Routine SFXPlayerUnity::Repeat(AudioClipPtr clip) {
    while (true) {
        Source().PlayOneShot(*clip);
        // Waiting for the clip's length makes the rounds follow one another without overlapping.
        co_await YieldInstructionCache::WaitForSeconds(clip->length);
    }
}
