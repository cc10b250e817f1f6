/*
 * Checks when the wooden signs for a review, a like and the pricing notice may appear, and how the
 * answers change that. Each manager combines the player's mission level with a stored step; the
 * review adds a count and a time of the last "later", the pricing notice the date of joining. The
 * tests move the fake clock and the saved user, set a step and ask IsAbleWoodSign again. The
 * review's step, count and time are kept as texts in the preferences and read back by Initialize,
 * which stands for the next start of the game.
 */
#include "base/time/DateTime.h"
#include "core/PlayerPrefsManager.h"
#include "core/prompts/LikeDelivationManager.h"
#include "core/prompts/PricingPolicyNotiManager.h"
#include "core/prompts/ReviewDelivationManager.h"
#include "save/player/SUserData.h"
#include "support/NewPlayerTest.h"

namespace {

namespace Prefs = PlayerPrefsManager;

class PromptsTest : public NewPlayerTest {
protected:
    static ReviewDelivationManager& Review() { return Global::ReviewMgr(); }
    static SUserData& User() { return *Data().CurUserData(); }

    /// The review manager as the next start finds it, with these stored texts.
    static void Restart(std::string_view step, std::string_view count, std::string_view laterTime) {
        // The texts must be in place before Initialize, which reads them. They go in raw, so a
        // test can store what the manager itself would never write.
        Prefs::SetString(Prefs::REVIEW_STEP, step);
        Prefs::SetString(Prefs::REVIEW_COUNT, count);
        Prefs::SetString(Prefs::REVIEW_LATER_TIME, laterTime);
        Review().Initialize();
    }
};

// The sign needs mission level 9 and stays away once it has been shown, until a "later" has run
// its time.
TEST_F(PromptsTest, TheReviewSignWaitsLongerAfterEachLaterAndNeverAfterTheFifth) {
    User().SetMissionlevel(8);
    EXPECT_FALSE(Review().IsAbleWoodSign());
    User().SetMissionlevel(9);
    EXPECT_TRUE(Review().IsAbleWoodSign());
    EXPECT_TRUE(Review().IsFirstReviewStep());

    Review().SetReviewStep(REVIEW_STEP::WOODSIGN);
    EXPECT_FALSE(Review().IsAbleWoodSign());

    struct Case {
        int answers;
        double wait;
    };
    // The waits are in seconds: three days after the first and second "later", six after the third
    // and twelve after the fourth. Each is tested ten seconds early and then on the second.
    for (const Case answer : {Case{1, 259200}, Case{2, 259200}, Case{3, 518400}, Case{4, 1036800}}) {
        Review().SetReviewStep(REVIEW_STEP::LATER);
        // The wait depends on this count, so a wrong count stops the test here instead of failing
        // as a wrong time.
        ASSERT_EQ(Review().ReviewCount(), answer.answers);
        services.clock.AdvanceSeconds(answer.wait - 10);
        EXPECT_FALSE(Review().IsAbleWoodSign()) << answer.answers;
        services.clock.AdvanceSeconds(10);
        EXPECT_TRUE(Review().IsAbleWoodSign()) << answer.answers;
    }
    Review().SetReviewStep(REVIEW_STEP::HATE);
    EXPECT_EQ(Review().ReviewState(), REVIEW_STATE::HATE);
    // Ten million seconds are about 115 days, far beyond the longest wait of twelve, so it is the
    // answer and not the clock that keeps the sign away.
    services.clock.AdvanceSeconds(10000000);
    EXPECT_FALSE(Review().IsAbleWoodSign());
}

// Whether this is the first request is settled by Initialize. Answers given since then don't
// change it, and the single LATER shows only after the next Initialize.
TEST_F(PromptsTest, AnAnswerSinceTheStartKeepsTheFirstRequestUntilTheNextStart) {
    User().SetMissionlevel(20);
    Review().SetReviewStep(REVIEW_STEP::WOODSIGN);
    Review().SetReviewStep(REVIEW_STEP::LATER);
    Review().SetReviewStep(REVIEW_STEP::WOODSIGN);
    EXPECT_TRUE(Review().IsFirstReviewStep());
    Review().Initialize();
    EXPECT_FALSE(Review().IsFirstReviewStep());

    Review().SetReviewStep(REVIEW_STEP::EVALUATE);
    // EVALUATE ends the requests without adding to the count, which still holds the one LATER.
    EXPECT_EQ(Review().ReviewCount(), 1);
    EXPECT_EQ(Review().ReviewState(), REVIEW_STATE::REVIEWED);
    EXPECT_FALSE(Review().IsAbleWoodSign());
}

TEST_F(PromptsTest, StoredNumbersOutOfRangeCountAsNothing) {
    User().SetMissionlevel(20);
    struct Case {
        const char* step;
        const char* count;
        const char* laterTime;
    };
    // A negative count, ticks past the calendar or before it, and words: none of them throws or asks at once.
    for (const Case stored : {Case{"3", "-2", "0"}, Case{"3", "1", "9223372036854775807"}, Case{"3", "1", "-5"},
                              Case{"x", "y", "z"}, Case{"99", "0", "0"}}) {
        Restart(stored.step, stored.count, stored.laterTime);
        EXPECT_GE(Review().ReviewCount(), 0) << stored.count;
        EXPECT_NO_THROW(Review().IsAbleWoodSign());
    }
    Restart("3", "-2", "0");
    // The count of -2 is read as 0 and the stored time of 0 lies far in the past, so the sign may
    // show.
    EXPECT_EQ(Review().ReviewCount(), 0);
    EXPECT_TRUE(Review().IsAbleWoodSign());
    Restart("99", "0", "0");
    // A step beyond the known ones falls back to NONE and isn't kept as a number without a name.
    EXPECT_EQ(Review().Step(), REVIEW_STEP::NONE);
}

TEST_F(PromptsTest, TheLikeSignNeverShowsAndItsAnswersAreStored) {
    LikeDelivationManager& like = Global::LikeMgr();
    User().SetMissionlevel(50);
    // Mission level 50 is far above what the other signs ask for, so the refusal isn't a matter of
    // level.
    EXPECT_FALSE(like.IsAbleWoodSign());
    like.SetLikeStep(LIKE_STEP::LATER);
    EXPECT_EQ(like.LikeCount(), 1);
    // The state is stored as its number in text form, "1" after LATER and "2" after EVALUATE.
    // Renumbering LIKE_STATE would change the meaning of what players have saved.
    EXPECT_EQ(Prefs::GetString(Prefs::LIKE_STATE), "1");
    like.SetLikeStep(LIKE_STEP::EVALUATE);
    EXPECT_EQ(like.LikeState(), LIKE_STATE::LIKED);
    EXPECT_EQ(Prefs::GetString(Prefs::LIKE_STATE), "2");
}

// Two conditions must hold together, an early joining time and mission level 11, and the test
// breaks one at a time.
TEST_F(PromptsTest, ThePricingNoticeComesTwiceToPlayersWhoJoinedBeforeTheChange) {
    PricingPolicyNotiManager& notice = Global::PricingPolicyMgr();
    User().SetMissionlevel(11);
    // One second past noon on this day is already too late, even with the level reached.
    User().SetNewmembertime(DateTime(2021, 6, 2, 12, 0, 1).Ticks());
    EXPECT_FALSE(notice.IsAbleWoodSign());

    User().SetNewmembertime(DateTime(2021, 1, 1).Ticks());
    User().SetMissionlevel(10);
    EXPECT_FALSE(notice.IsAbleWoodSign());
    User().SetMissionlevel(11);
    // NONE and WOODSIGN_1 each allow one showing, and SetNextStep moves on from one to the other.
    for (const PRICING_POLICY_NOTI_STEP step : {PRICING_POLICY_NOTI_STEP::NONE, PRICING_POLICY_NOTI_STEP::WOODSIGN_1}) {
        EXPECT_EQ(notice.GetStep(), step);
        EXPECT_TRUE(notice.IsAbleWoodSign());
        notice.SetNextStep();
    }
    EXPECT_FALSE(notice.IsAbleWoodSign());
    // WOODSIGN_2 is the last step: moving on from it stays there and doesn't start the round
    // again.
    notice.SetNextStep();
    EXPECT_EQ(notice.GetStep(), PRICING_POLICY_NOTI_STEP::WOODSIGN_2);
}

}  // namespace
