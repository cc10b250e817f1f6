/*
 * Tests the sound manager together with its three players, for effects, ambience and music. The
 * fixture replaces the audio output with one that records the name and state of each sound
 * started, so a test plays something, lets time pass and compares the recorded list. Options are
 * kept in a key-value store given to the data manager, and older ones are moved there from the
 * preferences.
 */
#include <gmock/gmock.h>

#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/sound/SoundManager.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "support/GameTest.h"
#include "support/RecordingAudioOutput.h"

namespace {

using testing::ElementsAre;

class SoundManagerTest : public GameTest {
protected:
    SoundManagerTest() {
        // Global has to exist before the store is handed to its data manager and the clips are
        // loaded. The recording output is a member and so is in place earlier still.
        Global::Instance();
        Global::DataMgr().SetKeyValuePair(store);
        Sound().LoadLocalClips();
    }

    static SoundManager& Sound() { return Global::SoundMgr(); }

    RecordingAudioOutput output;
    std::shared_ptr<MPKeyValuePair> store = std::make_shared<MPKeyValuePair>();
};

TEST_F(SoundManagerTest, EverySoundThatTheGameNamesIsShippedForItsPlayer) {
    std::vector<std::string> names;
    for (const E_SFX effect : EnumValues<E_SFX>()) {
        Sound().Sfx().Play(effect);
        // NONE is played like the others but must leave no sound, so it is kept out of the
        // expected names.
        if (effect != E_SFX::NONE) names.push_back(EnumName(effect));
    }
    for (const char* ambience : {"tovo_ambi_day", "tovo_ambi_weather_windy"}) {
        Sound().Ambience().Play(names.emplace_back(ambience));
    }
    for (const char* track : {"tovo_bgm_camp_01", "tovo_bgm_camp_03", "tovo_bgm_fever", "tovo_sfx_gachabgm"}) {
        Sound().Bgm().Play(names.emplace_back(track));
        // Music fades out before the next track starts, and a newer request replaces one still
        // waiting. Without this pause, tracks would be skipped.
        Play(1.5);
    }
    // A name without a clip leaves no record, so a sound missing from the shipped files makes the
    // lists differ.
    EXPECT_EQ(output.Played(), names);
}

TEST_F(SoundManagerTest, OldOptionsMoveIntoTheSavedStoreAndChangesAreStored) {
    PlayerPrefsManager::SetInt("sound_bgm", 0);
    // Text that is no number counts as sound switched on, so the effects are not muted below.
    store->SetValue("LocalUser_sound_sfx", "no number");
    Sound().SetSoundOption();
    EXPECT_TRUE(Sound().Bgm().Mute() && Sound().Ambience().Mute());
    EXPECT_FALSE(Sound().Sfx().Mute());
    // The old key is removed once its value has moved, so it can't override a later choice.
    EXPECT_FALSE(PlayerPrefsManager::HasKey("sound_bgm"));
    EXPECT_EQ(store->GetPair("LocalUser_sound_bgm")->value, "0");

    // The argument means mute while the stored value means sound on, so false is saved as "1" and
    // true as "0". The music option covers the ambience too.
    Sound().SetBGMSound(false);
    Sound().SetSFXSound(true);
    EXPECT_FALSE(Sound().Bgm().Mute() || Sound().Ambience().Mute());
    EXPECT_TRUE(Sound().Sfx().Mute());
    EXPECT_EQ(store->GetPair("LocalUser_sound_bgm")->value, "1");
    EXPECT_EQ(store->GetPair("LocalUser_sound_sfx")->value, "0");
}

TEST_F(SoundManagerTest, ThePlaylistGoesRoundUntilStoppedAndOnlyTheNewestRuns) {
    Sound().listPlayableBGM = {"tovo_bgm_camp_01", "tovo_bgm_fever"};
    Sound().PlayBGMInterval(0.5, 2, 0);
    // Replaces the playlist started above. That one would have sounded after half a second, so the
    // silence at 1.9 seconds proves it is gone.
    Sound().PlayBGMInterval(2, 3, 1);
    Play(1.9);
    EXPECT_THAT(output.Played(), ElementsAre());
    Play(10);
    Sound().StopBGM();
    // Long enough for a further track to start if stopping had ended only the current one.
    Play(6);
    // Two tracks are listed, so the third to sound is the first one again.
    EXPECT_THAT(output.Played(), ElementsAre("tovo_bgm_camp_01", "tovo_bgm_fever", "tovo_bgm_camp_01"));
    EXPECT_TRUE(output.At(2).isStopped);
}

TEST_F(SoundManagerTest, AnEmptyPlaylistIsLoggedAndSkipped) {
    Sound().PlayBGMInterval(0, 1, 0);
    Play(0.5);
    EXPECT_EQ(services.log.Count("The playlist has no tracks"), 1);
    // The list is read again at each round, so tracks added later are picked up without a new call
    // to PlayBGMInterval.
    Sound().listPlayableBGM = {"tovo_bgm_fever"};
    Play(1);
    EXPECT_THAT(output.Played(), ElementsAre("tovo_bgm_fever"));
}

TEST_F(SoundManagerTest, ReleasingTheManagersSilencesEverything) {
    Sound().Bgm().Play("tovo_bgm_fever");
    Sound().Ambience().Play("tovo_ambi_day");
    Sound().Sfx().PlayLoop(E_SFX::tovo_sfx_heal_moving);
    // One sound of each player is running, the effect as a loop, which would start new rounds if
    // its routine outlived the managers.
    Global::GameObject()->Destroy();
    Play(3);
    ASSERT_EQ(output.Played().size(), 3);
    for (size_t index = 0; index < 3; ++index) EXPECT_TRUE(output.At(index).isStopped);
}

}  // namespace
