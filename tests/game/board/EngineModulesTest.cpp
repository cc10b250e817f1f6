#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/modules/ModuleTimeManager.h"
#include "board/engine/modules/ModuleWeather.h"
#include "core/events/EventManager.h"
#include "save/player/SUserData.h"
#include "support/NewPlayerTest.h"

namespace {

/// The board's engine modules that are neither skills nor places: its clock across pauses, and the weather.
class EngineModulesTest : public NewPlayerTest {
protected:
    EngineModulesTest() { CampEngine::Instance().Construct(); }
};

TEST_F(EngineModulesTest, TheResumeTellsHowLongThePauseWasAndOnlyAfterAPause) {
    std::vector<float> resumed;
    CampEngine::Mod_TimeMgr().APP_RESUMED.Add(&CampEngine::Instance(),
                                              [&](float seconds) { resumed.push_back(seconds); });

    world.SendPause(false);
    world.SendPause(true);
    Play(30);
    world.SendPause(false);
    world.SendPause(false);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_NEAR(resumed[0], 30, 0.01);
}

TEST_F(EngineModulesTest, TheWeatherWaitsForTheLevelWithOneListenerHoweverOftenItIsAsked) {
    Signal<>& cleared = EventManager::Listeners(SimpleEventType::MISSIONCLEARD);
    const int before = cleared.Count();
    Data().CurUserData()->SetMissionlevel(ModuleWeather::LimitLevel);

    CampEngine::Mod_Weather().CheckCondition();
    CampEngine::Mod_Weather().CheckCondition();
    EXPECT_EQ(cleared.Count(), before + 1);

    Data().CurUserData()->SetMissionlevel(ModuleWeather::LimitLevel + 1);
    EventManager::TriggerSimpleEvent(SimpleEventType::MISSIONCLEARD);
    EXPECT_EQ(cleared.Count(), before);
}

}  // namespace
