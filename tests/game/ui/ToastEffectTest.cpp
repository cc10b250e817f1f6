#include <gtest/gtest.h>

#include "core/toasts/ToastEffect.h"
#include "engine/templates/Template.h"
#include "support/GameTest.h"

namespace {

using ToastEffectTest = GameTest;

TEST_F(ToastEffectTest, ItHidesOnTheUpdateThatSpendsItsTwoSecondsAndANewTextDoesNotRestartIt) {
    ToastEffect& toast = Template::Get("ToastEffect").Instantiate<ToastEffect>();
    toast.Ignite();
    toast.SetText("No room");
    for (int update = 1; update <= 3; ++update) {
        toast.UpdateMe(0.5f);
        EXPECT_FALSE(toast.IsDone()) << update;
    }
    toast.UpdateMe(0.5f);
    EXPECT_TRUE(toast.IsDone());
    EXPECT_FALSE(toast.Object().IsActiveSelf());

    toast.SetText("Again");
    EXPECT_FALSE(toast.IsDone());
    EXPECT_TRUE(toast.Object().IsActiveSelf());
    toast.UpdateMe(0.1f);
    EXPECT_TRUE(toast.IsDone()) << "the old timer has run out";

    toast.Ignite();
    toast.SetText("Once more");
    toast.UpdateMe(0.1f);
    EXPECT_FALSE(toast.IsDone());
}

// Words to read stay for their length at a reader's pace: by the word where words are spaced, by the letter where the
// language leaves no space between them; a few words still get the toast's two seconds.
TEST_F(ToastEffectTest, WordsToReadStayForTheirLengthInEveryScript) {
    struct Case {
        const char* text;
        float least;
        float most;
    };
    for (const Case& c : {
             Case{"Not that one yet: make the move the hand shows!", 4, 5},
             Case{"Пока не этот: повторите ход, который показывает рука!", 3.5f, 5},
             Case{"아직 그건 아니에요. 손이 보여 주는 대로 옮겨 보세요!", 3.5f, 5},
             Case{"それはまだだよ。手の動きのとおりに動かしてね！", 4, 6},
             Case{"還不是這個，照著手勢移動吧！", 3, 4.5f},
         }) {
        EXPECT_GE(ToastEffect::ReadingSeconds(c.text), c.least) << c.text;
        EXPECT_LE(ToastEffect::ReadingSeconds(c.text), c.most) << c.text;
    }

    ToastEffect& toast = Template::Get("ToastEffect").Instantiate<ToastEffect>();
    toast.Ignite();
    toast.SetText("Full");
    toast.IgniteForReading();
    for (int update = 1; update <= 3; ++update) toast.UpdateMe(0.5f);
    EXPECT_FALSE(toast.IsDone());
    toast.UpdateMe(0.5f);
    EXPECT_TRUE(toast.IsDone()) << "a short text keeps the two seconds";
}

// A purchase's answer went before it could be read: its reading time ran partly in the fade at the end of the
// showing. The whole of it is spent in full view, and only then does the text fade.
TEST_F(ToastEffectTest, WordsToReadStayInFullViewForAllOfTheirReadingTime) {
    ToastEffect& toast = Template::Get("ToastEffect").Instantiate<ToastEffect>();
    toast.Ignite();
    toast.SetText("Pinch of Diamonds: 100 diamonds are yours.");
    toast.IgniteForReading();
    const float reading = ToastEffect::ReadingSeconds("Pinch of Diamonds: 100 diamonds are yours.");
    constexpr float Step = 0.05f;
    float shown = 0;
    for (; shown + Step < reading; shown += Step) {
        toast.UpdateMe(Step);
        ASSERT_TRUE(toast.IsBeforeItsFade()) << "faded at " << shown + Step << " of " << reading << " seconds";
    }
    for (int update = 0; update < 40 && !toast.IsDone(); ++update) toast.UpdateMe(Step);
    EXPECT_TRUE(toast.IsDone()) << "it goes once its fade is over";
}

}  // namespace
