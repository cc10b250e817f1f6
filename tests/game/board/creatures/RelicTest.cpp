/*
 * Plays a relic through the running camp: gained, seen, worn, taken off and announced. The
 * fixture's static helpers reach the game's own modules, so the tests act through the relic module
 * and read results from its queries, the saved RelicDatas and the speech scheduler. Wearing a
 * relic schedules a Relic bubble, and emitting OnShowSpeechBubble for the same type and condition
 * ends the wait.
 */
#include <gtest/gtest.h>

#include "board/creatures/ModuleRelic.h"
#include "board/creatures/ModuleSpeechBubble.h"
#include "save/creatures/MPCreature.h"
#include "support/MainCampTest.h"
#include "support/ShippedObjects.h"

namespace {

constexpr int SunCrown = 1490001;
constexpr int SunmaneChain = 5310;
constexpr int SunCrownIndex = 1;

class RelicTest : public MainCampTest {
protected:
    static ModuleRelic& Relics() { return CampEngine::Mod_Relic(); }
    static ModuleSpeechBubble& Speech() { return CampEngine::Mod_SpeechBubble(); }
    static MPRelicData& Saved() { return *Global::DataMgr().CreatureData()->RelicData; }
    static bool IsAnnounced() { return Speech().IsScheduled(SpeechBubbleTriggerType::Relic, SunCrownIndex); }

    /// As the scheduler tells of a bubble that a creature has been given.
    static void ShowBubble(SpeechBubbleTriggerType type, int condition) {
        // Type and Condition are the only fields set, so a listener must recognise its bubble by
        // that pair alone.
        auto info = std::make_shared<SpeechBubbleInfo>();
        info->Type = static_cast<int>(type);
        info->Condition = condition;
        Speech().Scheduler().OnShowSpeechBubble.Emit(SpeechBubbleBehaviour{info});
    }
};

TEST_F(RelicTest, EachChainHasOneRelicThatCountsOnceOwnedAndIsNewUntilSeen) {
    for (const int chain : {5310, 5302, 5307, 5038, 5309, 5301}) EXPECT_EQ(Relics().GetCreatureRelicCount(chain), 1);
    EXPECT_EQ(Relics().GetCreatureRelicCount(5002), 0);

    EXPECT_FALSE(Relics().HasRelicOnCreature(SunmaneChain));
    EXPECT_FALSE(Relics().IsNewRelic(SunmaneChain));
    Relics().AddRelic(LifeSprout);  // no relic
    Relics().AddRelic(1490009);     // a relic's chain, but no such relic
    EXPECT_TRUE(Saved().RelicDatas.empty());

    Relics().AddRelic(SunCrown);
    EXPECT_TRUE(Relics().HasRelicOnCreature(SunmaneChain));
    EXPECT_TRUE(Relics().IsNewRelic(SunmaneChain));
    Relics().ShowRelicInfo(SunmaneChain);
    EXPECT_FALSE(Relics().IsNewRelic(SunmaneChain));
}

TEST_F(RelicTest, AddingAnOwnedRelicKeepsItWorn) {
    Relics().AddRelic(SunCrown);
    Relics().EquipRelic(SunCrown);
    Relics().AddRelic(SunCrown);
    EXPECT_TRUE(Relics().IsEquipped(SunCrown));
    int worn = 0;
    EXPECT_TRUE(Relics().IsEquippedOnCreature(SunmaneChain, worn));
    EXPECT_EQ(worn, SunCrown);

    Relics().UnequipRelic(SunCrown);
    EXPECT_FALSE(Relics().IsEquipped(SunCrown));
    EXPECT_FALSE(Relics().IsEquippedOnCreature(SunmaneChain, worn));
    // worn still held 1490001 from the query further up, so the zero shows that a failed lookup
    // clears the out parameter instead of leaving a stale id.
    EXPECT_EQ(worn, 0);
}

TEST_F(RelicTest, AnEquippedRelicIsAnnouncedOnceHoweverOftenItIsPutOn) {
    Relics().AddRelic(SunCrown);
    Relics().EquipRelic(SunCrown);
    Relics().UnequipRelic(SunCrown);
    // Taking the crown off before its bubble was shown must withdraw it, or a relic no longer worn
    // would be announced.
    EXPECT_FALSE(IsAnnounced());
    Relics().EquipRelic(SunCrown);
    Relics().EquipRelic(SunCrown);
    EXPECT_TRUE(IsAnnounced());
    // Three equips and one unequip leave a single listener; one more for each equip would pile up
    // here.
    EXPECT_EQ(Speech().Scheduler().OnShowSpeechBubble.Count(), 1);

    // Another feature's bubble leaves the announcement waiting.
    ShowBubble(SpeechBubbleTriggerType::MiniEvent, SunCrownIndex);
    EXPECT_TRUE(IsAnnounced());

    ShowBubble(SpeechBubbleTriggerType::Relic, SunCrownIndex);
    EXPECT_FALSE(IsAnnounced());
    EXPECT_EQ(Speech().Scheduler().OnShowSpeechBubble.Count(), 0);
}

}  // namespace
