/*
 * Runs the music through one source, whose volume the fade routines move step by step. `Play` and
 * `Stop` each end the running fade before starting their own, so no two routines work on the
 * volume together.
 */
#include "core/sound/BGMPlayerEditor.h"

#include "base/text/Text.h"
#include "core/YieldInstructionCache.h"
#include "core/config/GameConst.h"

namespace {

constexpr std::string_view NoTrack = GameConst::BGM_NONE;
constexpr float FadeTickTime = 0.1f;
constexpr float FadeStep = 0.1f;

}  // namespace

void BGMPlayerEditor::CorvantkaAwake() {
    SoundPlayerBase::CorvantkaAwake();
    _eBGMNowPlay = NoTrack;
    SetAudioSource(false, 1);
}

void BGMPlayerEditor::Play(std::string_view eBGM) {
    _eBGMNowPlay = Text::Trim(eBGM);
    const AudioClipPtr clip = FindAudibleClip(_eBGMNowPlay);
    if (!clip) return;

    StopAllRoutines();
    // An interrupted fade is taken up at its present volume: stopped at 0.4, the old track needs
    // about four more steps to fall silent.
    StartRoutine(Source().IsPlaying() ? FadeOut(clip) : FadeIn(clip));
}

void BGMPlayerEditor::Stop() {
    _eBGMNowPlay = NoTrack;
    StopAllRoutines();
    StartRoutine(FadeOut(nullptr));
}

void BGMPlayerEditor::SetMute(bool mute) {
    // Without this, switching on music that is already on would restart the track.
    if (mute == Mute()) return;
    SoundPlayerBase::SetMute(mute);
    if (mute) {
        Source().Stop();
    } else {
        Play(_eBGMNowPlay);
    }
}

Routine BGMPlayerEditor::FadeIn(AudioClipPtr clip) {
    Source().SetClip(std::move(clip));
    Source().SetVolume(0);
    Source().Play();
    // Steps of 0.1 every 0.1 seconds make a full fade last about a second.
    while (Source().Volume() < 1) {
        co_await YieldInstructionCache::WaitForSeconds(FadeTickTime);
        Source().SetVolume(Source().Volume() + FadeStep);
    }
}

Routine BGMPlayerEditor::FadeOut(AudioClipPtr next) {
    while (Source().Volume() > 0) {
        co_await YieldInstructionCache::WaitForSeconds(FadeTickTime);
        Source().SetVolume(Source().Volume() - FadeStep);
    }
    Source().Stop();
    if (next) co_await FadeIn(std::move(next));
}
