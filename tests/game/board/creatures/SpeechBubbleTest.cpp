/*
 * Drives the speech scheduler by hand to check which creature speaks, which bubble it gets and
 * when. A test hatches creatures, raises triggers keyed by type and condition, and calls Check for
 * a scheduler pass. The listener added in the constructor appends the Index of each emitted bubble
 * to _shown, so that list records both order and repeats. Index is not the condition: MiniEvent
 * with condition 1 is recorded as 3.
 */
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "board/creatures/RoruzeBase.h"
#include "support/MainCampTest.h"
#include "tutorial/ModuleTutorialManager.h"
#include "ui/popups/PopupManager.h"

namespace {

using STATE = RoruzeBase::STATE;
using enum SpeechBubbleTriggerType;

constexpr int BabyEmberkit = 2500201;
constexpr int LittleEmberkit = 2500202;
/// Longer than any speech's cool time.
constexpr double CoolTime = 120;

class SpeechBubbleTest : public MainCampTest {
protected:
    SpeechBubbleTest() {
        // The first lesson's dialogue would hold every speech back.
        for (const eTutorialType lesson : EnumValues<eTutorialType>())
            CampEngine::Mod_TutorialMgr().CheckAndSetDone(lesson);
        PopupManager::Instance().HideAll();
        // This step runs before the listener is added, so a bubble emitted during it would not
        // reach _shown.
        Step();
        Speech().Scheduler().OnShowSpeechBubble.Add(
            Lifetime::Forever(), [this](const SpeechBubbleBehaviour& bubble) { _shown.push_back(bubble.Info->Index); });
    }

    static ModuleSpeechBubble& Speech() { return CampEngine::Mod_SpeechBubble(); }

    Handle<RoruzeBase> Hatch(int creatureID) {
        const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(creatureID);
        creature->ActivateFSM(STATE::INIT_HATCH);
        Step();
        return creature;
    }

    void Check() { Speech().Scheduler().CheckScheduledBubbles(); }
    // Moves the clock without a Step of the game: the tests count on the creature that spoke first
    // still being busy afterwards.
    void AfterCoolTime() { services.clock.AdvanceSeconds(CoolTime); }

    std::vector<int> _shown;
};

TEST_F(SpeechBubbleTest, TheHigherLevelSpeaksAndOnlyTheFirstDueBubbleOfATick) {
    const auto baby = Hatch(BabyEmberkit);
    const auto little = Hatch(LittleEmberkit);
    Speech().TriggerSpeechBubble(Gacha_NewYear, 2);  // priority 1
    Speech().TriggerSpeechBubble(Gacha_NewYear, 1);  // priority 0
    Check();
    // Priority 0 goes ahead of priority 1 although it was raised later.
    EXPECT_EQ(_shown, std::vector{1});
    EXPECT_EQ(little->CurrentStateID(), STATE::SPEECH_BUBBLE);
    EXPECT_NE(baby->CurrentStateID(), STATE::SPEECH_BUBBLE);

    // The second waits for the first one's cool time, then speaks through the one still free.
    Check();
    EXPECT_EQ(_shown, std::vector{1});
    AfterCoolTime();
    Check();
    EXPECT_EQ(_shown, (std::vector{1, 2}));
    EXPECT_EQ(baby->CurrentStateID(), STATE::SPEECH_BUBBLE);
}

TEST_F(SpeechBubbleTest, RaisingAgainKeepsTheLastShowingWhileWithdrawingForgetsIt) {
    Hatch(BabyEmberkit);
    Speech().TriggerSpeechBubble(MiniEvent, 1);
    Check();
    AfterCoolTime();
    Speech().TriggerSpeechBubble(MiniEvent, 1);
    Check();
    // Only 120 of the interval's 600 seconds have passed, so raising it again shows nothing yet.
    EXPECT_EQ(_shown, std::vector{3});  // its interval is ten minutes

    Hatch(BabyEmberkit);  // the first still speaks
    Speech().ReleaseSpeechBubble(MiniEvent, 1);
    EXPECT_FALSE(Speech().IsScheduled(MiniEvent, 1));
    Speech().TriggerSpeechBubble(MiniEvent, 1);
    Check();
    // The release dropped the record of the last showing, so the same bubble shows again although
    // its interval has not run out.
    EXPECT_EQ(_shown, (std::vector{3, 3}));
}

TEST_F(SpeechBubbleTest, ACreatureThatCannotShowTheSpeechIsPassedOver) {
    const auto tired = Hatch(LittleEmberkit);
    const auto fresh = Hatch(BabyEmberkit);
    tired->SetStamina(0);
    Play(6);
    // Guards the premise: the tired one has the higher level and would otherwise be chosen to
    // speak.
    ASSERT_EQ(tired->CurrentStateID(), STATE::SLEEP_MOVE_HOME);

    Speech().TriggerSpeechBubble(Gacha_NewYear, 1);
    Check();
    EXPECT_EQ(_shown, std::vector{1});
    EXPECT_EQ(fresh->CurrentStateID(), STATE::SPEECH_BUBBLE);
    EXPECT_EQ(tired->CurrentStateID(), STATE::SLEEP_MOVE_HOME);
}

TEST_F(SpeechBubbleTest, AKeyOutsideTheTableIsLoggedAndAFixedBubbleWaitsForItsChains) {
    Speech().TriggerSpeechBubble(Relic, 9);
    EXPECT_TRUE(services.log.Contains("(Relic, 9) not found in SpeechBubbleData"));
    EXPECT_FALSE(Speech().IsScheduled(Relic, 9));

    // Only a Sunmane may announce the Sun Crown.
    Hatch(BabyEmberkit);
    Speech().TriggerSpeechBubble(Relic, 1);
    Check();
    EXPECT_TRUE(_shown.empty());
    // With no fitting speaker the bubble stays scheduled rather than being dropped.
    EXPECT_TRUE(Speech().IsScheduled(Relic, 1));
}

TEST(InfoSpeechBubbleTest, ChainsBeyondTheTextsUseTheDefault) {
    const SpeechBubbleData table;
    const SpeechBubbleInfo& info = table.SpeechData.at({DiamondPass, 1});
    EXPECT_EQ(info.GetSpeechID(0), 510709);
    // Texts follow the chain number up from the first: 510709 + 3 = 510712. Both 4 and -1 fall
    // outside and get the first again.
    EXPECT_EQ(info.GetSpeechID(3), 510712);
    EXPECT_EQ(info.GetSpeechID(4), 510709);
    EXPECT_EQ(info.GetSpeechID(-1), 510709);
    EXPECT_EQ(table.SpeechData.size(), 11u);
}

}  // namespace
