/*
 * Checks when a fever boost is offered and how boosts are limited per mission level and per day.
 * The tests hatch creatures through the fixture, then compare the controller's answer before and
 * after a change to the creatures present, stamina, mission level or clock. Controller, user data
 * and stored ad count are shared state, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/creatures/fever/FeverBoostController.h"
#include "core/PlayerPrefsManager.h"
#include "save/player/SUserData.h"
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
        // The level rises after the ad, so a refusal that follows cannot come from the level just
        // used.
        Fever().WatchedRewardAd(target);
        ++User().Missionlevel;
    }
};

TEST_F(FeverBoostTest, OnlyACreatureOfTheThirdLevelWithStaminaIsOffered) {
    Hatch(LittleEmberkit);
    EXPECT_FALSE(Fever().CheckFeverCondition());
    const auto young = Hatch(YoungEmberkit);
    EXPECT_TRUE(Fever().CheckFeverCondition());
    // Only stamina changes here, so the refusal below is due to it alone.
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
    // One direct ad plus two Boost calls make 3, and the last call left an unused mission level,
    // so only the daily count can refuse next.
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FEVER_ADS_COUNT), 3);
    EXPECT_FALSE(Fever().CheckFeverCondition()) << "the fourth of a day";

    // The first check of the next day starts its count again, also after the game was closed over night.
    services.clock.AdvanceSeconds(86'400);
    EXPECT_TRUE(Fever().CheckFeverCondition());
    // Zero, not one: being offered a boost does not count as watching it.
    EXPECT_EQ(PlayerPrefsManager::GetInt(PlayerPrefsManager::FEVER_ADS_COUNT), 0);
}

}  // namespace
