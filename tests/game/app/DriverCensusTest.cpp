#include <utility>

#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/modules/ModuleCanvasEffectManager.h"
#include "engine/scene/SceneObject.h"
#include "support/PlayTest.h"

namespace {

class Stray : public Component {};

/// The census of the long runs counts as loose only what should come and go: what play makes and keeps by design
/// follows the game's state, and a scene object that nothing destroys still shows.
class DriverCensusTest : public PlayTest {
protected:
    DriverCensusTest() { Drive("lobby\nskip-lessons\nwait 3"); }

    std::pair<int, int> Loose() {
        const Json census = State("census");
        return {census["loose"].AsInt(), census["looseComponents"].AsInt()};
    }
};

TEST_F(DriverCensusTest, ANewCreatureAndAFirstAnnouncementAreNotLoose) {
    const auto before = Loose();
    Drive("give-creature 2500201\nwait 3");
    CampEngine::Mod_CanvasEffectMgr().PlayCanvasEffect(ModuleCanvasEffectManager::eType::CREATURE_ASLEEP);
    Drive("wait 5");
    EXPECT_EQ(Loose(), before);
}

TEST_F(DriverCensusTest, AStrayObjectIsLoose) {
    ModuleCanvasEffectManager& announcements = CampEngine::Mod_CanvasEffectMgr();
    announcements.PlayCanvasEffect(ModuleCanvasEffectManager::eType::CREATURE_ASLEEP);
    Drive("wait 5");
    const auto before = Loose();
    // Beside the announcement kept for reuse, a second of its kind that nothing destroys.
    announcements.Object().CreateChild("CreatureStatusText").AddComponent<Stray>();
    EXPECT_EQ(Loose(), std::pair(before.first + 1, before.second + 1));
}

// A harvest is in the save from the moment it is made, on no cell while its creature carries it, and the quit puts it
// down: what the board and the creatures hold before a quit is what the board holds after.
TEST_F(DriverCensusTest, AHarvestCarriedAtTheQuitIsCountedAndPutDownByIt) {
    Drive(
        "drag-cell 19 16 18 16\nwait 3\nput 17 16 1100102\nwait 1\ntap-cell 17 16\ntap-cell 17 16\n"
        "until carried == 1 within 60");
    const int held = State("objects").AsInt() + 1;
    Drive("relaunch\nlobby\nwait 1");
    EXPECT_EQ(State("objects").AsInt(), held);
    EXPECT_EQ(State("carried").AsInt(), 0);
}

}  // namespace
