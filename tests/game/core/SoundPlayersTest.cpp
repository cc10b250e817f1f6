/*
 * Tests the three sound players on their own, with made-up clips in place of the shipped ones.
 * Make builds a player in the scene and gives it clips of one common length; the recording output
 * then numbers the sounds in the order they start. Tests read that list together with the volume,
 * loop and stopped state of single entries. Mute differs between the players: effects asked for
 * meanwhile are lost, music starts over from the last request, and ambience runs on without
 * volume.
 */
#include <gmock/gmock.h>

#include "core/sound/AmbiencePlayer.h"
#include "core/sound/BGMPlayerEditor.h"
#include "core/sound/SFXPlayerUnity.h"
#include "support/RecordingAudioOutput.h"
#include "support/WorldTest.h"

namespace {

using testing::ElementsAre;

class SoundPlayersTest : public WorldTest {
protected:
    template <typename Player>
    Player& Make(const std::vector<std::string>& names, float length) {
        // The clips carry a name and a length but no samples, which is enough for timing loops and
        // fades.
        AudioClipMap clips;
        for (const std::string& name : names) clips[name] = std::make_shared<const AudioClip>(name, length);
        Player& player = SceneObject::Create().AddComponent<Player>();
        player.AddAudioClips(clips);
        return player;
    }

    RecordingAudioOutput output;
};

TEST_F(SoundPlayersTest, AnEffectSoundsOnceAFrameAndNotWhileMuted) {
    auto& effects = Make<SFXPlayerUnity>({"tovo_common_sell", "tovo_common_getcoin"}, 1);
    effects.SetMute(true);
    // Dropped because of the mute, and not counted as this frame's sounding either: the same
    // effect plays four lines further on in the same frame.
    effects.Play(E_SFX::tovo_common_sell);
    effects.SetMute(false);
    effects.Play(E_SFX::NONE);
    effects.Play(E_SFX::tovo_common_getcoin);
    effects.Play(E_SFX::tovo_common_sell);
    // The second request for this effect within one frame, so it adds nothing to the list. After
    // the step it sounds again.
    effects.Play(E_SFX::tovo_common_getcoin);
    Step();
    effects.Play(E_SFX::tovo_common_getcoin);
    EXPECT_THAT(output.Played(), ElementsAre("tovo_common_getcoin", "tovo_common_sell", "tovo_common_getcoin"));
}

// Stopping a loop that never started does nothing, and asking twice for the same loop gives one.
TEST_F(SoundPlayersTest, AnEffectHasOneLoopWhoseLastRoundPlaysOut) {
    auto& effects = Make<SFXPlayerUnity>({"tovo_sfx_heal_moving"}, 1);
    effects.StopLoop(E_SFX::tovo_sfx_heal_moving);
    effects.PlayLoop(E_SFX::tovo_sfx_heal_moving);
    effects.PlayLoop(E_SFX::tovo_sfx_heal_moving);
    // With a clip of one second, rounds start at 0, 1 and 2 seconds. The stop at 2.5 lets the
    // third finish and prevents a fourth.
    Play(2.5);
    effects.StopLoop(E_SFX::tovo_sfx_heal_moving);
    Play(3);
    EXPECT_EQ(output.Played().size(), 3);
    EXPECT_FALSE(output.At(2).isStopped);

    effects.PlayLoop(E_SFX::tovo_sfx_heal_moving);
    EXPECT_EQ(output.Played().size(), 4);
}

TEST_F(SoundPlayersTest, MusicFadesOutBeforeTheNewestRequestFadesIn) {
    auto& music = Make<BGMPlayerEditor>({"a", "b", "c"}, 60);
    music.Play(" a ");
    // A track starts silent and has reached full volume 1.2 seconds later. The spaces around its
    // name are ignored.
    EXPECT_EQ(output.At(0).volume, 0);
    Play(1.2);
    EXPECT_EQ(output.At(0).volume, 1);

    music.Play("b");
    Play(0.6);
    // Half the volume is left after 0.6 seconds, so a full fade-out takes 1.2.
    EXPECT_NEAR(output.At(0).volume, 0.5, 0.01);
    // Takes the place of "b", which was still waiting for the fade to end and so never sounds. The
    // remaining 0.6 seconds of fading out and 1.2 of fading in fit into the two seconds below.
    music.Play("c");
    Play(2);
    EXPECT_TRUE(output.At(0).isStopped);
    EXPECT_EQ(output.At(1).volume, 1);

    music.Play("a");
    // Stop also drops the waiting request, so "a" doesn't come back after the fade.
    music.Stop();
    Play(3);
    EXPECT_TRUE(output.At(1).isStopped);
    EXPECT_THAT(output.Played(), ElementsAre("a", "c"));
}

TEST_F(SoundPlayersTest, UnmutingStartsTheLastRequestedTrackEvenIfItHasNoClip) {
    auto& music = Make<BGMPlayerEditor>({"a", "b"}, 60);
    music.Play("a");
    music.SetMute(true);
    EXPECT_TRUE(output.At(0).isStopped);
    // A request made while muted is remembered without sounding, and unmuting then starts "b"
    // instead of going back to "a".
    music.Play("b");
    music.SetMute(false);

    music.Play("unknown");
    Play(3);
    // A name without a clip leaves the running track alone, yet it is remembered as the last
    // request. That is why the mute and unmute below start nothing.
    EXPECT_FALSE(output.At(1).isStopped);
    music.SetMute(true);
    music.SetMute(false);
    EXPECT_THAT(output.Played(), ElementsAre("a", "b"));
}

TEST_F(SoundPlayersTest, AmbiencesLoopTogetherAndRunOnWhileMuted) {
    auto& ambience = Make<AmbiencePlayer>({"birds", "wind"}, 30);
    ambience.Play("birds");
    ambience.SetMute(true);
    ambience.Play("unknown");
    // Starts at once although muted, so unmuting only has to raise the volume. "unknown" took no
    // place in the output, which makes this sound number 1.
    ambience.Play("wind");
    EXPECT_TRUE(output.At(1).loops);
    EXPECT_EQ(output.At(0).volume + output.At(1).volume, 0);

    ambience.SetMute(false);
    ambience.Stop("birds");
    EXPECT_TRUE(output.At(0).isStopped);
    EXPECT_EQ(output.At(1).volume, 1);
    ambience.StopAll();
    EXPECT_TRUE(output.At(1).isStopped);
}

}  // namespace
