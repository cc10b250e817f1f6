#pragma once

#include "board/engine/CampEngine.h"
#include "board/engine/camps/Camp.h"
#include "board/engine/camps/ModuleCampManager.h"
#include "save/DataManager.h"
#include "support/BoardTest.h"
#include "support/MainCampCells.h"

/// The main camp of the shipped layout for a returning player, with a patch of open land in the middle of the
/// screen: x 15 to 20, y 13 to 17.
class OpenPatchTest : public BoardTest {
protected:
    OpenPatchTest() {
        Step();
        StartEngine();
        Global::DataMgr().SetIsFirstPlayUser(false);
        // The patch lies where the first mission island rises; the board is the test's alone.
        if (Camp* main = CampEngine::Mod_CampMgr().GetMainCamp()) main->ClearMission();
        for (int x = 15; x <= 20; ++x) {
            for (int y = 13; y <= 17; ++y) MainCampCells::Open(x, y);
        }
    }

    static Handle<CampObjectBase> Put(int x, int y, int objectID) { return MainCampCells::Put(x, y, objectID); }
};
