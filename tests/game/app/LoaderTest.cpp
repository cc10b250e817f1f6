#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "base/Ambient.h"
#include "core/PlayerPrefsManager.h"
#include "engine/video/VideoDecoder.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "platform/PreferenceStore.h"
#include "scenes/Loader.h"
#include "scenes/LoaderCutScene.h"
#include "support/PlayTest.h"
#include "support/RecordingAudioOutput.h"

namespace {

using LoaderTest = PlayTest;

TEST_F(LoaderTest, ADemandedUpdateHoldsAnOfflinePlayerOnTheTitleScreen) {
    Drive("lobby");
    Ambient<PreferenceStore>::Get().SetInt(PlayerPrefsManager::NEED_FORCING_UPDATE, 1);
    Drive("network off\nrelaunch\nuntil popup == PopupSystemNotice\nwait 3\nexpect scene == Loader");
    Drive("network on\nrelaunch\nlobby");
}

TEST_F(LoaderTest, AnInterruptedIntroIsNotOfferedAgain) {
    Drive("until intro == true\nrestart\nuntil scene == Lobby within 3");
}

// The words of the grey sleep stand under a grey island, never over the bright one that it fades from.
TEST_F(LoaderTest, TheIntrosWordsOfTheGreySleepComeOnceItsIslandIsGrey) {
    Drive("until intro == true within 5");
    SceneObject& panel =
        *Loader::Registered()->Object().GetComponentInChildren<LoaderCutScene>()->Object().FindDescendant("panel2");
    const FadeGroup& words = *panel.FindDescendant("caption")->GetComponent<FadeGroup>();
    const FadeGroup& bright = *panel.FindDescendant("awake")->GetComponent<FadeGroup>();
    float mostWords = 0;
    for (int frame = 0; frame < 600 && mostWords < 1; ++frame) {
        Game().Step(1);
        if (!panel.IsActive()) continue;
        if (words.Alpha() > 0.5f) EXPECT_LT(bright.Alpha(), 0.5f) << "frame " << frame;
        mostWords = std::max(mostWords, words.Alpha());
    }
    EXPECT_EQ(mostWords, 1);
}

// "Life wakes again" comes as the three eggs come together: it did with the island still grey and the eggs standing
// apart, so that it read as if the words had run ahead of the pictures.
TEST_F(LoaderTest, TheIntrosWordsOfWakingComeAsTheEggsComeTogether) {
    Drive("until intro == true within 5");
    SceneObject& panel =
        *Loader::Registered()->Object().GetComponentInChildren<LoaderCutScene>()->Object().FindDescendant("panel3");
    const FadeGroup& words = *panel.FindDescendant("caption")->GetComponent<FadeGroup>();
    const SceneObject& egg = *panel.FindDescendant("leftEgg");
    const float apart = egg.LocalPosition().x;
    float mostWords = 0;
    for (int frame = 0; frame < 1200 && mostWords < 1; ++frame) {
        Game().Step(1);
        if (!panel.IsActive()) continue;
        if (words.Alpha() > 0.1f) EXPECT_GT(std::abs(egg.LocalPosition().x - apart), 1) << "frame " << frame;
        mostWords = std::max(mostWords, words.Alpha());
    }
    EXPECT_EQ(mostWords, 1);
}

/// How long a first-time reader needs for a caption: a second to find the words, then words at a calm pace, or, in a
/// language written without spaces, characters.
float ReadingSeconds(const std::string& text, bool isCountedByCharacter) {
    constexpr float FindingSeconds = 1;
    constexpr float WordsPerSecond = 3.5f;
    constexpr float CharactersPerSecond = 8;
    if (!isCountedByCharacter)
        return FindingSeconds + static_cast<float>(std::ranges::count(text, ' ') + 1) / WordsPerSecond;
    const auto characters = std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
    return FindingSeconds + static_cast<float>(characters) / CharactersPerSecond;
}

struct IntroLanguage {
    const char* language;
    bool isCountedByCharacter;
};

/// The frames, counted from the intro's start, at which each panel's words are fully shown with the next panel not
/// yet over them.
using ReadableFrames = std::array<std::vector<int>, 3>;

class IntroPlayTest : public LoaderTest {
protected:
    ReadableFrames PlayIntro() {
        Drive("until intro == true within 5");
        SceneObject& intro = Loader::Registered()->Object().GetComponentInChildren<LoaderCutScene>()->Object();
        const std::array panels{intro.FindDescendant("panel1"), intro.FindDescendant("panel2"),
                                intro.FindDescendant("panel3")};
        const auto shown = [](const SceneObject& panel) {
            return panel.IsActive() ? panel.GetComponent<FadeGroup>()->Alpha() : 0.0f;
        };
        ReadableFrames readable;
        for (int frame = 0; frame < 60 * Driver::FramesPerSecond && intro.IsActive(); ++frame) {
            Game().Step(1);
            for (std::size_t i = 0; i < panels.size(); ++i) {
                const float words =
                    shown(*panels[i]) * panels[i]->FindDescendant("caption")->GetComponent<FadeGroup>()->Alpha();
                const bool isCovered = i + 1 < panels.size() && shown(*panels[i + 1]) > 0.1f;
                if (words >= 0.9f && !isCovered) {
                    readable[i].push_back(frame);
                    captions[i] = panels[i]->FindDescendant("words")->GetComponent<Label>()->Text();
                }
            }
        }
        return readable;
    }

    /// Each panel's words as they stood while readable, kept since the intro goes with the loader once it ends.
    std::array<std::string, 3> captions;
};

class IntroReadingTest : public IntroPlayTest, public testing::WithParamInterface<IntroLanguage> {};

// Each panel holds its words, fully shown and with the next panel not yet over them, for as long as a new player
// takes to read them.
TEST_P(IntroReadingTest, EachCaptionStaysLongEnoughToRead) {
    options.desktop.language = GetParam().language;
    const ReadableFrames readable = PlayIntro();
    for (std::size_t i = 0; i < readable.size(); ++i) {
        const float seconds = static_cast<float>(readable[i].size()) / Driver::FramesPerSecond;
        EXPECT_FALSE(captions[i].empty()) << "panel " << i + 1;
        EXPECT_GE(seconds, ReadingSeconds(captions[i], GetParam().isCountedByCharacter)) << captions[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, IntroReadingTest,
                         testing::Values(IntroLanguage{"en-US", false}, IntroLanguage{"ja", true}),
                         [](const testing::TestParamInfo<IntroLanguage>& info) {
                             return info.param.isCountedByCharacter ? "Japanese" : "English";
                         });

// The sky behind the panels goes with them: bright under the island awake, dimmed by the Hush while the grey sleep's
// words stand, bright again once the eggs have burst, and still drifting when the last panel ends.
TEST_F(IntroPlayTest, TheIntrosSkyDimsWithTheGreySleepAndLastsTheWholeIntro) {
    const ReadableFrames readable = PlayIntro();
    VideoDecoder video(Files::Read(Ambient<AppFolders>::Get().content / "video/intro.mp4"));
    const auto skyAt = [&](int frame) {
        return static_cast<int>(video.PictureAt(static_cast<double>(frame) / Driver::FramesPerSecond)->At(5, 5).b);
    };
    for (const std::vector<int>& frames : readable) ASSERT_FALSE(frames.empty());
    // Every half second of a panel's words, in order, for the decoder goes forward only.
    const auto skyWhile = [&](const std::vector<int>& frames) {
        std::vector<int> blues;
        for (std::size_t i = 0; i < frames.size(); i += Driver::FramesPerSecond / 2) blues.push_back(skyAt(frames[i]));
        return blues;
    };
    const std::vector<int> awake = skyWhile(readable[0]);
    const std::vector<int> hushed = skyWhile(readable[1]);
    EXPECT_LT(std::ranges::max(hushed), std::ranges::min(awake)) << "the Hush is not over the grey sleep";
    EXPECT_LT(std::ranges::max(hushed), skyAt(readable[2].back())) << "the Hush has not lifted";
    EXPECT_GE(video.Duration(), static_cast<double>(readable[2].back()) / Driver::FramesPerSecond)
        << "the sky stops before the intro ends";
}

// In a window held upright the bars of the intro's words keep inside the window, with room at either side.
TEST_F(LoaderTest, TheIntrosWordsKeepInsideAWindowHeldUpright) {
    Drive("resize 720 1280\nuntil intro == true within 5\nwait 0.5");
    SceneObject& intro = Loader::Registered()->Object().GetComponentInChildren<LoaderCutScene>()->Object();
    for (const char* name : {"panel1", "panel2", "panel3"}) {
        const Widget& bar = *intro.FindDescendant(name)->FindDescendant("words")->Parent()->GetComponent<Widget>();
        const Handle<Canvas> canvas = bar.Object().GetComponentInParents<Canvas>();
        const Rect rect = bar.WorldRect();
        const float left = canvas->ToScreen(rect.min)->x;
        const float right = canvas->ToScreen(rect.max)->x;
        EXPECT_GT(left, 10) << name;
        EXPECT_LT(right, 710) << name;
    }
}

// The video is silent: the intro's music plays under the panels and fades away when the player skips.
TEST_F(LoaderTest, TheIntroHasMusicThatEndsWithIt) {
    Game();
    RecordingAudioOutput output;
    Drive("until intro == true within 5\nwait 2");
    const std::vector<std::string> played = output.Played();
    const auto music = std::ranges::find(played, "tovo_bgm_intro");
    ASSERT_NE(music, played.end());
    const RecordingAudioOutput::Playing& intro = output.At(music - played.begin());
    EXPECT_FALSE(intro.isStopped);
    EXPECT_GT(intro.volume, 0.5f);
    Drive("click skip\nwait 1.5");
    EXPECT_TRUE(intro.isStopped);
}

// From the intro's first note to the first minute of play, something is always heard: the intro's music carries on
// until the island's own sounds are up. It fell silent for seconds between the two.
TEST_F(LoaderTest, SoundCarriesOnFromTheIntroIntoThePlay) {
    Game();
    RecordingAudioOutput output;
    Drive("until intro == true within 5");
    double silentSince = Time::RealNow();
    double longestSilence = 0;
    bool hasMusicStarted = false;
    const int frames = 60 * Driver::FramesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
        Game().Step(1);
        const double now = Time::RealNow();
        if (output.IsAnythingHeard()) {
            hasMusicStarted = true;
            silentSince = now;
        } else if (hasMusicStarted) {
            longestSilence = std::max(longestSilence, now - silentSince);
        }
    }
    EXPECT_EQ(State("scene"), "Lobby");
    EXPECT_LT(longestSilence, 0.5) << "seconds of silence";
}

TEST_F(LoaderTest, TheIntroCanBeSkippedFromTheBufferingPopup) {
    Drive("break /content/intro.mp4 hang\nuntil popup == Popup_Video_Buffering within 5\nlobby");
    EXPECT_NE(State("popup"), "Popup_Video_Buffering");
}

TEST_F(LoaderTest, TheVideoCanBeRewoundAndSurvivesDamage) {
    Game();
    const Bytes file = Files::Read(Ambient<AppFolders>::Get().content / "video/intro.mp4");
    VideoDecoder video(file);
    const Pixel dawn = video.PictureAt(0.5)->At(5, 5);
    EXPECT_FALSE(video.PictureAt(0.501));
    EXPECT_LT(video.PictureAt(7)->At(5, 5).b, dawn.b);
    EXPECT_EQ(video.PictureAt(0.5)->At(5, 5), dawn);

    EXPECT_THROW(VideoDecoder(Bytes(file.begin(), file.begin() + 5000)), std::runtime_error);
    EXPECT_THROW(VideoDecoder(Bytes{}), std::runtime_error);
}

}  // namespace
