#include <set>

#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/creatures/fever/FeverBoostController.h"
#include "core/PlayerPrefsManager.h"
#include "core/utils/RandomPicks.h"
#include "save/player/SUserData.h"
#include "support/GameTest.h"
#include "support/MainCampTest.h"

namespace {

using STATE = RoruzeBase::STATE;

constexpr int YoungEmberkit = 2500203;
constexpr int LittleEmberkit = 2500202;

class FeverBoostTest : public MainCampTest {
protected:
    static IFeverBoostController& Fever() { return CampEngine::FeverBoostController(); }
    static SUserData& User() { return *Global::DataMgr().CurUserData(); }

    Handle<RoruzeBase> Hatch(int creatureID) {
        const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().MakeCreatureByID(creatureID);
        creature->ActivateFSM(STATE::INIT_HATCH);
        Step();
        return creature;
    }

    /// A boost watched, and the next mission reached.
    void Boost(const Handle<RoruzeBase>& target) {
        Fever().WatchedRewardAd(target);
        ++User().Missionlevel;
    }
};

TEST_F(FeverBoostTest, OnlyACreatureOfTheThirdLevelWithStaminaIsOffered) {
    Hatch(LittleEmberkit);
    EXPECT_FALSE(Fever().CheckFeverCondition());
    const auto young = Hatch(YoungEmberkit);
    EXPECT_TRUE(Fever().CheckFeverCondition());
    young->SetStamina(0);
    EXPECT_FALSE(Fever().CheckFeverCondition());
}

TEST_F(FeverBoostTest, ThreeBoostsADayAndOneForEachMissionLevel) {
    const auto young = Hatch(YoungEmberkit);
    ASSERT_TRUE(Fever().CheckFeverCondition());
    Fever().WatchedRewardAd(young);
    EXPECT_TRUE(young->IsSoloFever());
    EXPECT_EQ(young->GetCurrentStemina(), young->MaxStemina());
    EXPECT_FALSE(Fever().CheckFeverCondition()) << "the same mission level";

    ++User().Missionlevel;
    EXPECT_TRUE(Fever().CheckFeverCondition());
    Boost(young);
    Boost(young);
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FEVER_ADS_COUNT), 3);
    EXPECT_FALSE(Fever().CheckFeverCondition()) << "the fourth of a day";

    // The first check of the next day starts its count again, also after the game was closed over night.
    services.clock.AdvanceSeconds(86'400);
    EXPECT_TRUE(Fever().CheckFeverCondition());
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FEVER_ADS_COUNT), 0);
}

using DrawFeverBoostTest = GameTest;

TEST_F(DrawFeverBoostTest, DrawsDistinctIndexesInTheRange) {
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> drawn = Utils::GetDistinctRandom(3, 0, 9);
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(std::set(drawn.begin(), drawn.end()).size(), 3u);
        for (const int index : drawn) EXPECT_TRUE(index >= 0 && index < 9);
    }
    EXPECT_EQ(Utils::GetDistinctRandom(5, 0, 2).size(), 2u);
}

}  // namespace
