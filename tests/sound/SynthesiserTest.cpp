/*
 * Checks how recipe text becomes a score and a score becomes samples. Read wraps a test's
 * statements in a one-instrument recipe; some tests inspect the score or the error it throws,
 * others render it and measure the samples. Each call starts from a fresh kit, so the tests share
 * no state.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "sound/Mixer.h"
#include "sound/RecipeReader.h"

namespace {

/// `settings` stand before the sound, and so hold for the whole file.
Score Read(const std::string& statements, const std::string& settings = "") {
    std::istringstream text(settings + "instrument sine\n tone attack=0.05\nsound test\n" + statements);
    Kit kit;
    std::vector<Score> scores;
    ReadRecipes(text, "a.sound", kit, scores);
    return scores.at(0);
}

double Peak(const Samples& samples) {
    double peak = 0;
    for (const Frame frame : samples) peak = std::max<double>(peak, std::abs(frame.left));
    return peak;
}

TEST(SynthesiserTest, MistakesGiveFileLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"play harp = C4", "a.sound:4: there is no instrument 'harp'"},
        {"\nplay sine = H4", "a.sound:5: 'H4' is not a pitch such as C4, F#5 or Bb3"},
        {"play sine = C4:4 |\n | C4:3 |", "a.sound:4: a bar line stands 3 beats into bar 2"},
        {"play sine step=1/0 = C4", "a.sound:4: 1/0 is not between 0.001 and 100"},
        {"play sine pattern=3 = C4+E4", "a.sound:4: the pattern asks for note 3 of a smaller chord"},
        {"play sine speed=2 = C4", "a.sound:4: there is no option 'speed' here"},
        {"play sine repeat=1.5 = C4", "a.sound:4: repeat=1.5 is not a whole number"},
        {"sound test", "a.sound:4: 'test' is defined twice"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Read(mistake.first); }, testing::ThrowsMessage<RecipeError>(mistake.second));
    }
}

TEST(SynthesiserTest, PhrasesAndPatternsFallOnTheirBeats) {
    // At 120 a beat lasts 0.5 s: at=1 plus the rest puts the chord on beat 2, at 1 s. The pattern
    // then steps by beats, F#5 (78), rest, C5 (72), and starts over with 78 at 2.5 s.
    const Score score = Read("tempo 120\nphrase p = C4+F#4\nplay sine at=1 pattern=2,.,1 transpose=12 = . $p:4 # end");
    std::vector<std::pair<double, double>> notes;
    notes.reserve(score.notes.size());
    for (const Note& note : score.notes) notes.emplace_back(note.start, note.voicing.pitch);
    EXPECT_EQ(notes, (std::vector<std::pair<double, double>>{{1, 78}, {2, 72}, {2.5, 78}}));
}

TEST(SynthesiserTest, AClipHasItsLoudnessButNeverClipsOrClicks) {
    const Samples quiet = RenderScore(Read("loudness -20\nplay sine = A4"));
    // -20 dB is an RMS of 0.1, and a sine peaks at √2 times its RMS.
    EXPECT_NEAR(Peak(quiet), 0.1 * std::numbers::sqrt2, 0.002);

    const Samples loud = RenderScore(Read("loudness 0\nreverb wet=0.5\nplay sine = A4+E5"));
    EXPECT_LT(Peak(loud), 0.64);
    EXPECT_EQ(loud.front().left, 0);
    EXPECT_EQ(loud.back().left, 0);
}

TEST(SynthesiserTest, ALoopLastsItsBeatsAtTheTempoOfItsSound) {
    EXPECT_EQ(Read("tempo 120\nloop 4").loopSeconds, 2);
    EXPECT_EQ(Read("loop 4\ntempo 120").loopSeconds, 2);
    // The sound's own tempo wins over the file's: 4 beats * 60 / 240 = 1 s.
    EXPECT_EQ(Read("tempo 240", "loop 4\n").loopSeconds, 1);
    EXPECT_EQ(Read("", "loop 4\ntempo 30\n").loopSeconds, 8);
}

TEST(SynthesiserTest, ANoteRunsSmoothlyOverTheSeamOfALoop) {
    const Samples loop = RenderScore(Read("loop 1\nplay sine at=0.8 = A2:0.5"));
    ASSERT_EQ(loop.size(), SampleRate);
    // The note ends at beat 1.3, so its last 0.3 beats must sound at the loop's start, which would
    // otherwise be silent.
    EXPECT_GT(Peak({loop.begin(), loop.begin() + 500}), 0.1);
    EXPECT_NEAR(loop.back().left, loop.front().left, 0.003);
}

}  // namespace
