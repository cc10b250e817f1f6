#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "scenes/Lobby.h"
#include "support/PlayTest.h"

namespace {

using LobbyTest = PlayTest;

TEST_F(LobbyTest, ARequestWhileTheCampChangesIsIgnored) {
    Drive("lobby");
    const Handle<Lobby> lobby = Lobby::Registered();
    ASSERT_TRUE(lobby);
    ASSERT_EQ(lobby->CurrentCampType(), eCampType::MAIN);

    // Whoever hears of the new camp asks for yet another while the first change is still under way.
    std::optional<Owner> listener{std::in_place};
    std::vector<eCampType> heard;
    EventManager::AddEventListener<CampChangeEvent>(*listener, [&](const CampChangeEvent& event) {
        heard.push_back(event.campType);
        EXPECT_TRUE(lobby->IsChangingCamp());
        lobby->ChangeCamp(eCampType::MAIN);
    });
    lobby->ChangeCamp(eCampType::SUB_CREATURE);
    Drive("wait 1");
    EXPECT_EQ(lobby->CurrentCampType(), eCampType::SUB_CREATURE);
    EXPECT_EQ(CampEngine::CurrentCampType(), eCampType::SUB_CREATURE);
    EXPECT_EQ(heard, std::vector{eCampType::SUB_CREATURE});
    EXPECT_FALSE(lobby->IsChangingCamp());

    // Once it is over, the next request is heard; one for the camp shown does nothing.
    listener.reset();
    lobby->ChangeCamp(eCampType::MAIN);
    lobby->ChangeCamp(eCampType::MAIN);
    Drive("wait 1");
    EXPECT_EQ(CampEngine::CurrentCampType(), eCampType::MAIN);
    EXPECT_EQ(State("errors"), Json(0));
}

TEST_F(LobbyTest, CampChangesLeaveNoListenersBehind) {
    Drive("lobby");
    const Handle<Lobby> lobby = Lobby::Registered();
    const int campListeners = EventManager::Listeners<CampChangeEvent>().Count();
    const int questListeners = EventManager::Listeners<QuestEvent>().Count();
    for (int trip = 0; trip < 3; ++trip) {
        lobby->ChangeCamp(eCampType::SUB_CREATURE);
        Drive("wait 0.5");
        lobby->ChangeCamp(eCampType::MAIN);
        Drive("wait 0.5");
    }
    EXPECT_EQ(EventManager::Listeners<CampChangeEvent>().Count(), campListeners);
    EXPECT_EQ(EventManager::Listeners<QuestEvent>().Count(), questListeners);
    EXPECT_EQ(State("camp"), Json("MAIN"));
}

}  // namespace
