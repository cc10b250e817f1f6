#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/MPFloatingObj.h"
#include "save/objects/SCampObjectData.h"
#include "save/objects/SFloatingData.h"
#include "support/PlayTest.h"

namespace {

constexpr int SaplingChain = 11001;

bool IsSaplingChain(int objectID) {
    return objectID / 100 == SaplingChain;
}

/// A tree of level n is worth 3^(n-1) of the first level, since three of a level make one of the next.
int LevelOneWorth(int objectID) {
    int worth = 1;
    for (int level = objectID % 100; level > 1; --level) worth *= 3;
    return worth;
}

/// What the saved state holds of the chain, on the board and in bubbles, in level-1 trees.
int SavedTrees() {
    int trees = 0;
    const auto count = [&trees](const std::shared_ptr<SCampObjectData>& record) {
        if (record && IsSaplingChain(record->ObjectID)) trees += LevelOneWorth(record->ObjectID);
    };
    for (const auto& record : Global::DataMgr().CampObjectData()->Datas) count(record);
    for (const auto& bubble : Global::DataMgr().FloatingData()->Datas) {
        if (!bubble) continue;
        for (const auto& record : bubble->ObjectDatas) count(record);
        for (const auto& record : bubble->OverlappingData) count(record);
    }
    return trees;
}

/// Takes the chain off the board, so that each round starts alike.
void RemoveTrees() {
    for (const Handle<CampObjectBase>& object : CampEngine::GetCamp()->GetAllCampObjects()) {
        if (object && IsSaplingChain(object->ObjectID())) object->Despawn();
    }
}

class QuitDuringMergeTest : public PlayTest {};

}  // namespace

// The members leave the board at the drop and the result comes a little later. Wherever the quit falls in between,
// the next launch finds either the three saplings or the young tree, never neither and never both.
TEST_F(QuitDuringMergeTest, NoTreeIsLostOrDoubledWhateverFrameTheQuitFalls) {
    Drive("lobby\nskip-lessons\nwait 3");
    // The result lands 18 frames after the drop.
    constexpr int LastFrame = 30;
    for (int frames = 0; frames <= LastFrame; ++frames) {
        RemoveTrees();
        Drive("wait 0.5\nput 17 16 1100102\nput 17 15 1100102\nput 20 17 1100102\nwait 0.5");
        ASSERT_EQ(SavedTrees(), 9);
        Drive("drag-cell 20 17 18 16");
        Game().Step(frames);
        Drive("relaunch\nlobby\nwait 1");
        EXPECT_EQ(SavedTrees(), 9) << "quit " << frames << " frames after the drop";
    }
    Drive("expect-cell 18 16 1100103\nexpect errors == 0");
}
