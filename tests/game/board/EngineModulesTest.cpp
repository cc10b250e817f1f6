/*
 * Checks the engine's modules from outside, through three ways of reaching them: the accessors of
 * CampEngine, the ServiceSlot lookups by interface, and the CampModuleRegistry that holds a maker
 * for each place. The fixture constructs the engine, and the tests then send pauses, raise events,
 * release and init camps or destroy the engine's object, and look at what the signals, slots and
 * child objects show. Order matters where the engine is destroyed: what is read through its
 * accessors comes before that, and afterwards just the static slots are asked.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analytics/UserInputSignal.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "board/engine/CampModuleRegistry.h"
#include "board/engine/ModuleObjectFactory.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/engine/modules/ModuleTimeManager.h"
#include "board/engine/modules/ModuleWeather.h"
#include "board/extras/floating/ModuleFloatingObjectManager.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/pools/ModulePrefabFactory.h"
#include "events/passes/chest/ModuleChestEvent.h"
#include "events/passes/diamond/ModuleDiamondPassManager.h"
#include "events/temple_gacha/gacha/ModuleGacha.h"
#include "rewards/mail/ModuleMail.h"
#include "save/player/SUserData.h"
#include "shop/offers/ModuleBlackFriday.h"
#include "support/NewPlayerTest.h"
#include "tutorial/ModuleTutorialManager.h"

namespace {

/// The board's engine modules that are neither skills nor places: its clock across pauses, the weather, and the
/// lessons as the board reaches them.
class EngineModulesTest : public NewPlayerTest {
protected:
    // GoogleTest makes a new fixture object for every test, so this runs before each body, which
    // can then call the module accessors without constructing the engine itself.
    EngineModulesTest() { CampEngine::Instance().Construct(); }
};

// Each report is kept in a list, so its size tells how many resumes were announced and its entry
// how long the pause was.
TEST_F(EngineModulesTest, TheResumeTellsHowLongThePauseWasAndOnlyAfterAPause) {
    std::vector<float> resumed;
    CampEngine::Mod_TimeMgr().APP_RESUMED.Add(&CampEngine::Instance(),
                                              [&](float seconds) { resumed.push_back(seconds); });

    // Three resumes are sent and one may be announced. This one has no pause before it, the next
    // ends a pause of 30 seconds, and the last repeats a resume that has already been told.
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
    // The count is taken first and compared with later, as the event is shared and may have
    // listeners other than the weather.
    const int before = cleared.Count();
    // Exactly at the limit the level is still too low, so the check has to wait for a cleared
    // mission. The two checks below must leave before + 1 listeners; before + 2 would mean that
    // the weather answers one clear twice.
    Data().CurUserData()->SetMissionlevel(ModuleWeather::LimitLevel);

    CampEngine::Mod_Weather().CheckCondition();
    CampEngine::Mod_Weather().CheckCondition();
    EXPECT_EQ(cleared.Count(), before + 1);

    // One level past the limit the wait is over: the event has to take the weather's listener away
    // again, which brings the count back to where it began.
    Data().CurUserData()->SetMissionlevel(ModuleWeather::LimitLevel + 1);
    EventManager::TriggerSimpleEvent(SimpleEventType::MISSIONCLEARD);
    EXPECT_EQ(cleared.Count(), before);
}

TEST_F(EngineModulesTest, TheBoardReachesTheLessonsFromTheEnginesMakingToItsEndThroughEveryChangeOfCamp) {
    Step();
    // Kept as an address to compare with, which shows that the slot holds the same object through
    // the changes of camp and not one made anew by an init.
    BoardTutorial* const lessons = ServiceSlot<BoardTutorial>::Get();
    ASSERT_NE(lessons, nullptr);
    // The module is seen as its BoardTutorial base here, since that is the type the slot hands
    // out.
    EXPECT_EQ(lessons, static_cast<BoardTutorial*>(&CampEngine::Mod_TutorialMgr()));
    EXPECT_EQ(&BoardTutorial::Running(), lessons);

    // A change of camp is a release and an init; the board may ask the lessons in between.
    CampEngine::Instance().Init(eCampType::MAIN);
    CampEngine::Instance().Release();
    EXPECT_EQ(ServiceSlot<BoardTutorial>::Get(), lessons);
    CampEngine::Instance().Init(eCampType::MAIN);
    EXPECT_EQ(ServiceSlot<BoardTutorial>::Get(), lessons);
    // The camp is released before the engine goes. The slot was still filled after the earlier
    // release, so its being empty below is the work of the destruction.
    CampEngine::Instance().Release();

    // The engine lets its modules go as soon as it is destroyed, before their objects are freed.
    CampEngine::Instance().Object().DestroyImmediate();
    // No step is played before this check: the slot must be empty as soon as the call returns. An
    // empty slot gives null from Get, while Running throws.
    EXPECT_EQ(ServiceSlot<BoardTutorial>::Get(), nullptr);
    EXPECT_THROW(BoardTutorial::Running(), EmptyHandleError);
    // A further step must not bring the lessons back into the slot.
    Step();
    EXPECT_EQ(ServiceSlot<BoardTutorial>::Get(), nullptr);
}

TEST_F(EngineModulesTest, EveryPlaceHasItsModuleMadeInTheOrderOfThePlacesWhoeverFilledIt) {
    // Walks the places by number from zero up to Count, so a place added to the enum without a
    // provider fails here with its number.
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(CampModuleSlot::Count); ++slot) {
        EXPECT_TRUE(CampModuleRegistry::Find(static_cast<CampModuleSlot>(slot)).make) << "place " << slot;
    }
    // A second provider of a filled place is refused, and the first stays.
    const auto first = CampModuleRegistry::Find(CampModuleSlot::ChestEvent).make;
    // The weather is offered for a place that is not its own. The false result shows the refusal,
    // and the unchanged maker below shows that nothing was overwritten on the way.
    EXPECT_FALSE(CampModuleRegistry::Provide<ModuleWeather>(CampModuleSlot::ChestEvent));
    EXPECT_EQ(CampModuleRegistry::Find(CampModuleSlot::ChestEvent).make, first);

    std::vector<std::string> made;
    for (const SceneObject* child : CampEngine::Instance().Object().Children()) {
        // Children of the engine's object that carry no module are passed over, so they don't
        // disturb the list.
        if (child->GetComponent<CampEngineModule>()) made.push_back(child->Name());
    }
    // The whole list is compared, order included: a module that is added, dropped, renamed or
    // moved to another place needs the same change here.
    const std::vector<std::string> expected{"ModulePrefabFactory",
                                            "ModuleObjectFactory",
                                            "ModuleCreatureFactory",
                                            "UserInputSignal",
                                            "ModuleSkillManager",
                                            "ModuleTutorialManager",
                                            "ModuleCreatureManager",
                                            "ModuleRelic",
                                            "ModuleCameraManager",
                                            "ModuleCanvasEffectManager",
                                            "ModuleBindedAssetManager",
                                            "ModuleAutoHarvestManager",
                                            "ModuleCreatureWaitingManager",
                                            "ModuleFloatingObjectManager",
                                            "ModuleSpeechBubble",
                                            "ModuleBlackFriday",
                                            "ModuleStarterPack",
                                            "ModuleDiamondPassManager",
                                            "ModuleWeeklyPassManager",
                                            "ModuleQuestManager",
                                            "ModuleCampManager",
                                            "ModuleMail",
                                            "ModuleGacha",
                                            "ModuleTimeManager",
                                            "ModuleBlackHoleManager",
                                            "ModuleMiniEventManager",
                                            "ModuleChestEvent",
                                            "ModuleAttendance",
                                            "ModuleWeather",
                                            "ModuleInventory",
                                            "ModuleAncientTemple",
                                            "ModuleLumoraCollection"};
    EXPECT_EQ(made, expected);
}

TEST_F(EngineModulesTest, TheFloorsBelowTheBoardReachItsModulesJustWhileTheEngineHasThem) {
    // This slot holds the engine itself; those below hold its modules, each compared with what the
    // engine's own accessor returns.
    EXPECT_EQ(ServiceSlot<PendingResultsDelivery>::Get(), &CampEngine::Instance());
    EXPECT_EQ(ServiceSlot<CreatureRoster>::Get(), &CampEngine::Mod_CreatureMgr());
    EXPECT_EQ(ServiceSlot<CampRoster>::Get(), &CampEngine::Mod_CampMgr());
    EXPECT_EQ(ServiceSlot<BoardObjectLookup>::Get(), &CampEngine::Mod_ObjectFct());
    EXPECT_EQ(ServiceSlot<FloatingObjectCounts>::Get(), &CampEngine::Mod_FloatingObjectMgr());
    EXPECT_EQ(ServiceSlot<ModulePrefabFactory>::Get(), &CampEngine::Mod_PrefabFct());
    EXPECT_EQ(ServiceSlot<UserInputSignal>::Get(), &CampEngine::UserInputSignal());
    EXPECT_EQ(ServiceSlot<MailInbox>::Get(), &CampEngine::Mod_Mail());
    EXPECT_EQ(ServiceSlot<ChestEventState>::Get(), &CampEngine::ModChestEvent());
    EXPECT_EQ(ServiceSlot<DiamondPassState>::Get(), &CampEngine::Mod_DiamondPassMgr());
    EXPECT_EQ(ServiceSlot<GachaState>::Get(), &CampEngine::Mod_Gacha());
    EXPECT_EQ(ServiceSlot<BlackFridaySale>::Get(), &CampEngine::Mod_BlackFriday());

    // From here on the accessors are left alone and just the slots are asked, with no step in
    // between.
    CampEngine::Instance().Object().DestroyImmediate();
    EXPECT_EQ(ServiceSlot<CreatureRoster>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<BoardObjectLookup>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<FloatingObjectCounts>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<ModulePrefabFactory>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<UserInputSignal>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<MailInbox>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<ChestEventState>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<DiamondPassState>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<GachaState>::Get(), nullptr);
    EXPECT_EQ(ServiceSlot<BlackFridaySale>::Get(), nullptr);
    // Require throws on an empty slot where Get returns null, so code that may run without an
    // engine has to use Get and test the result.
    EXPECT_THROW(ServiceSlot<CreatureRoster>::Require(), EmptyHandleError);
    // The camp manager outlives the engine's modules, and then answers as if there were no camp.
    CampRoster& camps = ServiceSlot<CampRoster>::Require();
    // An empty optional tells a caller that there is no camp, which a zero position could not, as
    // it might be a real answer.
    EXPECT_EQ(camps.CellDisplayPos(0, 0), std::nullopt);
    EXPECT_EQ(camps.IsMainCampClearMissionEffect(), std::nullopt);
}

}  // namespace
