#pragma once

#include <string>
#include <vector>

#include "core/ModuleBase.h"
#include "core/sound/AmbiencePlayer.h"
#include "core/sound/BGMPlayerEditor.h"
#include "core/sound/SFXPlayerUnity.h"

/// Hosts the sound manager and its players.
class SoundManagerMono : public ModuleMonoBase {
public:
    BGMPlayerEditor& CreateBGM() { return Object().AddComponent<BGMPlayerEditor>(); }
    SFXPlayerUnity& CreateSFX() { return Object().AddComponent<SFXPlayerUnity>(); }
    AmbiencePlayer& CreateAmbience() { return Object().AddComponent<AmbiencePlayer>(); }
};

/// Plays the music, the ambience and the sound effects, and keeps the two options that switch them off.
class SoundManager : public GlobalModuleBase<SoundManagerMono> {
public:
    void OnAppAwake() override;
    void OnAppDestroy() override;

    // A player that no longer exists is replaced by a fresh one.
    BGMPlayerEditor& Bgm();
    SFXPlayerUnity& Sfx();
    AmbiencePlayer& Ambience();
    /// The common tap of a button.
    void PlayTap();

    void LoadLocalClips();
    /// Adds an event's music and ambience.
    void LoadEventAudioClips(const std::string& key);

    /// Applies the stored options. Call it once the saved state is loaded.
    void SetSoundOption();
    /// Stores and applies the option for music and ambience.
    void SetBGMSound(bool isMute);
    void SetSFXSound(bool isMute);
    /// False when the machine has no sound device: the switches then change nothing that can be heard.
    bool HasSoundDevice() const;

    /// After `delayStart` seconds, plays `listPlayableBGM` round and round, a track every `bgmLength + delay` seconds.
    void PlayBGMInterval(float delayStart, float bgmLength, float delay);
    /// Ends the playlist and fades the music out.
    void StopBGM();

    /// The tracks of the playlist, which reads it afresh for each one.
    std::vector<std::string> listPlayableBGM;

private:
    void MuteMusic(bool isMute);
    Routine RunPlaylist(float delayStart, float interval);

    Handle<BGMPlayerEditor> _bgm;
    Handle<SFXPlayerUnity> _sfx;
    Handle<AmbiencePlayer> _ambience;
    RoutineHandle _playlist;
};
