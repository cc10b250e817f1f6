/*
 * Routes music, ambience and effects to three players on the manager's host object, and keeps
 * their on/off options in the saved game. Waking creates the players, the load methods fill them
 * with downloaded clips picked by label, and SetSoundOption mutes them as the stored options say.
 * Music and ambience share one option, while effects have their own. The timed playlist is a
 * routine that feeds the music player until its handle is stopped.
 */
#include "core/sound/SoundManager.h"

#include "base/Ambient.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/SavedGame.h"
#include "core/resources/ContentAssets.h"
#include "engine/audio/AudioOutput.h"

namespace {

constexpr int OptionOff = 0;
constexpr int OptionOn = 1;

AudioClipMap LoadClips(const std::vector<std::string>& labels) {
    AudioClipMap clips;
    for (const AudioClipPtr& clip : ServiceSlot<ContentAssets>::Require().LoadDownloadedAudioClips(labels)) {
        // Keyed by clip name, so of two clips with the same name the later one stays.
        clips[clip->name] = clip;
    }
    return clips;
}

/// False when there is no saved state to store it in yet.
bool StoreOption(std::string_view key, int value) {
    SavedGame& save = ServiceSlot<SavedGame>::Require();
    const bool hasStore = save.HasKeyValues();
    if (hasStore) save.SetKeyValue(PlayerPrefsManager::GetKeyByUID(key), std::to_string(value));
    return hasStore;
}

bool IsOptionOff(std::string_view key) {
    const SavedGame& save = ServiceSlot<SavedGame>::Require();
    int value = OptionOn;
    // Without key values the initial value stands, so sound stays on; only a stored 0 counts as
    // off.
    if (save.HasKeyValues()) save.TryGetKeyValue(PlayerPrefsManager::GetKeyByUID(key), value, OptionOn);
    return value == OptionOff;
}

/// Older versions kept the options in the preferences.
void MoveOldOption(std::string_view key) {
    if (!PlayerPrefsManager::HasKey(key)) return;
    // The old key goes only once its value is stored; otherwise it stays for a later call to move.
    if (StoreOption(key, PlayerPrefsManager::GetInt(key, OptionOn))) PlayerPrefsManager::DeleteKey(key);
}

}  // namespace

void SoundManager::OnAppAwake() {
    GlobalModuleBase::OnAppAwake();
    _bgm = Mono().CreateBGM();
    _sfx = Mono().CreateSFX();
    _ambience = Mono().CreateAmbience();
}

void SoundManager::OnAppDestroy() {
    // The handles are tested directly, because Bgm() and its siblings would create a missing
    // player just to remove it.
    if (_bgm) _bgm->RemoveImmediate();
    if (_sfx) _sfx->RemoveImmediate();
    if (_ambience) _ambience->RemoveImmediate();
    GlobalModuleBase::OnAppDestroy();
}

BGMPlayerEditor& SoundManager::Bgm() {
    if (!_bgm) _bgm = Mono().CreateBGM();
    return *_bgm;
}

SFXPlayerUnity& SoundManager::Sfx() {
    if (!_sfx) _sfx = Mono().CreateSFX();
    return *_sfx;
}

AmbiencePlayer& SoundManager::Ambience() {
    if (!_ambience) _ambience = Mono().CreateAmbience();
    return *_ambience;
}

void SoundManager::PlayTap() {
    Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
}

void SoundManager::LoadLocalClips() {
    Bgm().AddAudioClips(LoadClips({"Local", "BGM"}));
    Ambience().AddAudioClips(LoadClips({"Local", "AMBI"}));
    Sfx().AddAudioClips(LoadClips({"Local", "SFX"}));
}

void SoundManager::LoadEventAudioClips(const std::string& key) {
    Bgm().AddAudioClips(LoadClips({"Remote", "BGM", key}));
    Ambience().AddAudioClips(LoadClips({"Remote", "AMBI", key}));
}

void SoundManager::SetSoundOption() {
    // Both moves come before the reads below, so that an option carried over takes effect in this
    // same call.
    MoveOldOption(PlayerPrefsManager::SOUND_BGM);
    MoveOldOption(PlayerPrefsManager::SOUND_SFX);
    MuteMusic(IsOptionOff(PlayerPrefsManager::SOUND_BGM));
    Sfx().SetMute(IsOptionOff(PlayerPrefsManager::SOUND_SFX));
}

void SoundManager::SetBGMSound(bool isMute) {
    // The option is the reverse of the flag: muting stores 0. The mute is applied even when there
    // is nowhere to store it.
    StoreOption(PlayerPrefsManager::SOUND_BGM, isMute ? OptionOff : OptionOn);
    MuteMusic(isMute);
}

bool SoundManager::HasSoundDevice() const {
    // With no output installed at all, as where the game runs without a window, there is no device to speak of.
    const AudioOutput* output = Ambient<AudioOutput>::TryGet();
    return !output || output->HasDevice();
}

void SoundManager::SetSFXSound(bool isMute) {
    StoreOption(PlayerPrefsManager::SOUND_SFX, isMute ? OptionOff : OptionOn);
    Sfx().SetMute(isMute);
}

void SoundManager::MuteMusic(bool isMute) {
    Bgm().SetMute(isMute);
    Ambience().SetMute(isMute);
}

void SoundManager::PlayBGMInterval(float delayStart, float bgmLength, float delay) {
    // A playlist that lost its handle could never be stopped.
    _playlist.Stop();
    // The interval runs from one start to the next: with 2, 60 and 5, tracks start at about 2, 67
    // and 132 seconds.
    _playlist = Mono().StartRoutine(RunPlaylist(delayStart, bgmLength + delay));
}

void SoundManager::StopBGM() {
    // The routine stops first, so that it cannot start another track after the music ends.
    _playlist.Stop();
    Bgm().Stop();
}

Routine SoundManager::RunPlaylist(float delayStart, float interval) {
    co_await Seconds(delayStart);
    size_t index = 0;
    while (true) {
        // An empty list does not end the routine: it looks again after each interval, so tracks
        // added later still play.
        if (listPlayableBGM.empty()) {
            SRLog::LogError("The playlist has no tracks");
        } else {
            // The list may have shrunk since the last track.
            if (index >= listPlayableBGM.size()) index = 0;
            Bgm().Play(listPlayableBGM[index]);
            // Three tracks give 0, 1, 2, 0; the list is not empty here, so the remainder is
            // defined.
            index = (index + 1) % listPlayableBGM.size();
        }
        co_await Seconds(interval);
    }
}
