#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/lobby/HudServices.h"
#include "board/engine/lobby/LobbyControls.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "core/GameRestart.h"
#include "core/LobbySession.h"
#include "core/ServiceSlot.h"
#include "core/events/EventManager.h"
#include "core/events/Events.h"
#include "scenes/Container.h"
#include "scenes/Lobby.h"
#include "support/PlayTest.h"
#include "ui/lobby/LobbyCamps.h"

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

/// The floors below reach the registered lobby and container, and never one that a restart has taken down.
void ExpectServedByTheRegistered(const char* when) {
    Lobby* const lobby = Lobby::Registered().Get();
    EXPECT_EQ(ServiceSlot<LobbySession>::Get(), static_cast<LobbySession*>(lobby)) << when;
    EXPECT_EQ(ServiceSlot<SelectionPanes>::Get(), static_cast<SelectionPanes*>(lobby)) << when;
    EXPECT_EQ(ServiceSlot<LobbyControls>::Get(), static_cast<LobbyControls*>(lobby)) << when;
    EXPECT_EQ(ServiceSlot<HudServices>::Get(), static_cast<HudServices*>(lobby)) << when;
    EXPECT_EQ(ServiceSlot<LobbyCamps>::Get(), static_cast<LobbyCamps*>(lobby)) << when;
    // The restart is served for the whole process and reaches whichever container is registered.
    EXPECT_NE(ServiceSlot<GameRestart>::Get(), nullptr) << when;
}

TEST_F(LobbyTest, TheFloorsBelowReachTheLobbyAndTheContainerOfTheRunningGame) {
    Drive("lobby");
    ASSERT_TRUE(Lobby::Registered() && Container::Registered());
    ExpectServedByTheRegistered("in the lobby");

    Drive("restart\nuntil scene == Loader");
    ExpectServedByTheRegistered("after the restart");
    Drive("lobby");
    ASSERT_TRUE(Lobby::Registered());
    ExpectServedByTheRegistered("in the new lobby");
    EXPECT_EQ(State("errors"), Json(0));
}

}  // namespace
