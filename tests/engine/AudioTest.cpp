/*
 * Checks sound at three levels: a source in a stepped world, an output opened through SDL, and the
 * shipped clips themselves. The source tests play into a recording output, or into none, and read
 * back the state of each voice. The output tests name the SDL driver in an environment variable
 * and play the shortest shipped clip, which keeps the waits brief. The last test reads samples
 * straight from the clip files, turns them into decibels and compares effects with music.
 */
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "support/CapturedLog.h"
#include "support/RecordingAudioOutput.h"
#include "support/ShippedAudio.h"
#include "support/WorldTest.h"

namespace {

class SourceAudioTest : public WorldTest {
protected:
    // It has a name and a length but is given no sound data, so how long it plays can come from
    // the length alone.
    AudioClipPtr clip = std::make_shared<const AudioClip>("tune", 2.0f);
    AudioSource& source = SceneObject::Create().AddComponent<AudioSource>();
};

TEST_F(SourceAudioTest, WithNoOutputAClipStillPlaysForItsLengthOrLoops) {
    source.SetClip(clip);
    source.Play();
    Play(1.9);
    EXPECT_TRUE(source.IsPlaying());
    // With the 1.9 seconds before it this makes 2.1, just past the clip's 2 seconds.
    Play(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoops(true);
    source.Play();
    Play(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SourceAudioTest, OneShotsOverlapAndFollowTheirSource) {
    // The source is never handed this output; declaring it is enough for the one-shots to reach
    // it. Voices are numbered in the order they were played.
    RecordingAudioOutput output;
    source.SetLoops(true);
    source.SetVolume(0.5f);
    source.PlayOneShot(*clip);
    source.PlayOneShot(*clip);
    EXPECT_FALSE(output.At(0).isStopped);
    // A one-shot takes the source's volume but not its looping, or it would never end.
    EXPECT_FALSE(output.At(1).loops);

    // Muting has to reach voices that already play, and must leave the source's own volume alone:
    // 0.5 goes to 0 and comes back as 0.5.
    source.SetMuted(true);
    EXPECT_EQ(output.At(0).volume, 0);
    source.SetMuted(false);
    EXPECT_EQ(output.At(0).volume, 0.5f);
    world.SendPause(true);
    EXPECT_TRUE(output.At(1).isPaused);

    source.Object().DestroyImmediate();
    EXPECT_TRUE(output.At(0).isStopped && output.At(1).isStopped);
}

// SDL reads the variable when it picks its driver, so it is set just around the open; left in
// place it would steer later opens in the same process.
std::unique_ptr<AudioOutput> OpenWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, true);
    std::unique_ptr<AudioOutput> output = OpenAudioOutput(false);
    unsetenv("SDL_AUDIODRIVER");
    return output;
}

AudioClip ShortestShippedClip() {
    const AudioLibrary library = ShippedAudio();
    // The iterator gives a shared pointer and that gives the clip, which is copied out because the
    // library ends with this function. At least one clip must be shipped, as the end iterator
    // cannot be dereferenced.
    return **std::ranges::min_element(library.All(), {}, &AudioClip::length);
}

TEST(OutputAudioTest, WithNoDeviceItIsSilentAndSaysSo) {
    const Installed<LogSink, CapturedLog> log;
    // Opening gives an output object even without a device; it is its Play that gives no voice.
    EXPECT_EQ(OpenWithDriver("none")->Play(ShortestShippedClip(), false, 1), nullptr);
    EXPECT_EQ(log.Count("No sound device, so the game is silent"), 1);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(OutputAudioTest, ADevicePlaysAnyNumberOfVoicesAndSkipsAMissingFile) {
    const AudioClip clip = ShortestShippedClip();
    std::vector<std::unique_ptr<AudioVoice>> voices;
    const std::unique_ptr<AudioOutput> output = OpenWithDriver("dummy");
    EXPECT_EQ(output->Play({.file = "missing.wav"}, false, 1), nullptr);

    voices.reserve(40);
    // Voices 0 to 38 loop and the last does not, so exactly one of the forty can end by itself.
    for (int count = 0; count < 40; ++count) voices.push_back(output->Play(clip, count < 39, 1));
    ASSERT_THAT(voices, testing::Each(testing::NotNull()));
    // The device plays in real time, so this polls, for about ten seconds at least before it gives
    // up.
    for (int tries = 0; tries < 1000 && !voices.back()->HasEnded(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(std::ranges::count_if(voices, &AudioVoice::HasEnded), 1);
}

TEST(OutputAudioTest, AClipHeldInMemoryPlaysAndOneThatIsNoSoundIsRefused) {
    const Installed<LogSink, CapturedLog> log;
    const std::unique_ptr<AudioOutput> output = OpenWithDriver("dummy");
    const AudioClip shipped = ShortestShippedClip();
    std::ifstream file(shipped.file, std::ios::binary);
    const Bytes wav{std::istreambuf_iterator<char>(file), {}};
    // A file that could not be opened reads as no bytes and stops the test here.
    ASSERT_GT(wav.size(), 44u);
    EXPECT_NE(output->Play({.name = "held", .bytes = std::make_shared<const Bytes>(wav)}, false, 1), nullptr);
    // Parentheses make 64 bytes of value 7; braces would make two bytes, 64 and 7.
    EXPECT_EQ(output->Play({.name = "noise", .bytes = std::make_shared<const Bytes>(Bytes(64, 7))}, false, 1), nullptr);
    EXPECT_EQ(log.Count("Cannot play noise"), 1);
}

TEST(OutputAudioTest, AskedToItLogsEachClipAsItStartsWithWhereItFallsInTheOutput) {
    const Installed<LogSink, CapturedLog> log;
    setenv("SDL_AUDIODRIVER", "dummy", true);
    const std::unique_ptr<AudioOutput> output = OpenAudioOutput(false, true);
    unsetenv("SDL_AUDIODRIVER");
    const AudioClip clip = ShortestShippedClip();
    const auto voice = output->Play(clip, false, 0.5f);
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(log.Count(fmt::format("Sound {} starts at ", clip.name)), 1);
    EXPECT_EQ(log.Count("volume 0.50"), 1);
}

/// The samples of a shipped clip: 16-bit, both sides interleaved.
std::vector<std::int16_t> ReadSamples(const AudioClip& clip) {
    std::ifstream file(clip.file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const size_t data = bytes.find("data");
    if (data == std::string::npos || data + 8 > bytes.size()) return {};
    // The samples start 8 bytes after the tag's first letter: 4 for the tag, 4 for the chunk's
    // size. That size is not read, so whatever follows to the end of the file counts as samples.
    // With the tag at 36 in a file of 444 bytes, (444 - 36 - 8) / 2 gives 200 samples.
    std::vector<std::int16_t> samples((bytes.size() - data - 8) / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + data + 8, samples.size() * sizeof(std::int16_t));
    return samples;
}

double Decibels(double meanSquare) {
    constexpr double FullScale = 32768.0 * 32768.0;
    // Mean squares are powers, hence 10 and not 20: a steady level of 16384 is a quarter of full
    // scale in power, about -6 dB. Silence gets a floor of -120, since the logarithm of zero is
    // minus infinity.
    return meanSquare > 0 ? 10 * std::log10(meanSquare / FullScale) : -120;
}

double MeanSquare(std::span<const std::int16_t> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return samples.empty() ? 0 : sum / static_cast<double>(samples.size());
}

/// Of the loudest tenth of a second: how loud an effect is heard.
double LoudestTenth(const std::vector<std::int16_t>& samples) {
    constexpr size_t Tenth = 4410 * 2;
    double loudest = 0;
    for (size_t start = 0; start < samples.size(); start += Tenth) {
        // The last part may be shorter than a tenth; it is averaged over its own length, so a
        // short effect is not diluted by silence.
        const std::span<const std::int16_t> part(samples.data() + start, std::min(Tenth, samples.size() - start));
        loudest = std::max(loudest, MeanSquare(part));
    }
    return Decibels(loudest);
}

TEST(ShippedAudioTest, NoEffectSoundsFarOverTheMusicThatItPlaysOver) {
    // Over this the effects drown the music, and a few at once come near the top of what the device can take.
    constexpr double FarestOverMusic = 6;
    const AudioLibrary library = ShippedAudio();
    const std::vector<std::string> music{"BGM"}, effects{"SFX"};
    // Both searches start at the far end of the scale, 0 dB for the quietest and -120 for the
    // loudest, so the first clip with a real level replaces the start value and sets the name.
    double quietestMusic = 0;
    double loudestEffect = -120;
    std::string quietestName, loudestName;
    for (const AudioClipPtr& clip : library.WithLabels(music)) {
        const double level = Decibels(MeanSquare(ReadSamples(*clip)));
        if (level < quietestMusic) std::tie(quietestMusic, quietestName) = std::tie(level, clip->name);
    }
    for (const AudioClipPtr& clip : library.WithLabels(effects)) {
        // A clip with both labels has been measured as music already.
        if (std::ranges::count(clip->labels, "BGM") > 0) continue;
        const double level = LoudestTenth(ReadSamples(*clip));
        if (level > loudestEffect) std::tie(loudestEffect, loudestName) = std::tie(level, clip->name);
    }
    ASSERT_FALSE(quietestName.empty() || loudestName.empty());
    EXPECT_LE(loudestEffect - quietestMusic, FarestOverMusic)
        << loudestName << " at " << loudestEffect << " dB over " << quietestName << " at " << quietestMusic << " dB";
}

}  // namespace
