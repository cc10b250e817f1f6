/*
 * Checks how mission rows, level template cells and object pools become records that can be looked
 * up or drawn from. The first group of tests goes through `LoadDesignData` and `Specs()`. The
 * second builds a `LevelTemplateObjectPoolSpec` directly and feeds it the player's best level per
 * chain from a map, so that each draw can be steered by editing `board` or queueing random
 * numbers.
 */
#include <gmock/gmock.h>

#include "data/specs/CampEngineConfig.h"
#include "data/specs/missions/LevelTemplateObjectPoolSpec.h"
#include "data/specs/missions/LevelTemplateSpec.h"
#include "data/specs/missions/MissionSpec.h"
#include "support/DesignDataTest.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;
using enum E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY;

using MissionSpecsTest = DesignDataTest;

TEST_F(MissionSpecsTest, ScatteredRowsMakeOneMissionOnTheIsland) {
    CampEngineConfig::MISSION_ISLAND_ORIGIN_X = 12;
    rows.mainCamp.listMission = {{.id = 1, .missionKeyMissionNumber = 3},
                                 {.id = 2, .missionKeyMissionNumber = 4},
                                 {.id = 3, .missionKeyMissionNumber = 3, .x = 1, .y = 2}};
    LoadDesignData();

    const auto mission = Specs().TryGetMissionSpec(false, 3);
    ASSERT_EQ(mission->MissionCells.size(), 2u);
    // Cell positions are offsets from the island's origin: x is 12 + 1 = 13, and y 2 becomes 27,
    // which puts the origin's y at 25.
    EXPECT_EQ(mission->MissionCells[1].Coordinate, Vec2Int(13, 27));
    EXPECT_EQ(mission->MissionCells[1].CellID, 0);
    EXPECT_FALSE(Specs().IsExistMissionSpec(5));
}

TEST_F(MissionSpecsTest, BonusMissionsGoRound) {
    for (int n = 1; n <= 5; ++n) {
        rows.mainCamp.listBonusMission.push_back({.id = n, .missionKeyMissionNumber = n, .unlockSequence = 2});
    }
    LoadDesignData();

    // Levels past the last bonus mission wrap round as (level - 1) % 5 + 1, so 6 gives 1, 10 gives
    // 5 and 12 gives 2. Level 0 lies before the first mission and finds nothing.
    for (const auto [level, number] : {std::pair{5, 5}, {6, 1}, {10, 5}, {12, 2}}) {
        const auto mission = Specs().TryGetMissionSpec(true, level);
        EXPECT_TRUE(mission->IsBonusMission);
        EXPECT_EQ(mission->MissionID, number);
        EXPECT_EQ(mission->MissionCells[0].CellID, number);
        EXPECT_EQ(mission->MissionCells[0].UnlockSequence, 2);
    }
    EXPECT_FALSE(Specs().TryGetBonusMissionSpec(0));
}

TEST_F(MissionSpecsTest, ClustersAreFiledByTheirIds) {
    auto& cells = rows.mainCamp.listLevelTemplateDataSpec;
    // A cluster id splits into a category digit, a two-digit main id and a sub id: 1123 is
    // category 1, main 12, sub 3. The repeated 1121 must add a second cell to one cluster, and the
    // shuffled order must come out sorted by sub id.
    for (const int cluster : {1123, 1121, 1122, 1121, 2015, 10, 999, 3010, 4010, 7000}) {
        cells.push_back({.templateID = 1, .clusterID = cluster});
    }
    cells.push_back({.templateID = 2, .energy = MissionEnergy::NoCell});
    LoadDesignData();

    const auto layout = Specs().TryGetLevelTemplateSpec(1);
    std::vector<std::pair<int, size_t>> chain;
    for (const auto& cluster : layout->dictNormalChainClusters.at(12)) {
        chain.emplace_back(cluster->subID, cluster->listCells.size());
    }
    EXPECT_THAT(chain, ElementsAre(FieldsAre(1, 2), FieldsAre(2, 1), FieldsAre(3, 1)));
    // The id 999 reads as category 0, main 99, and it is this cluster, not 10, that becomes the
    // empty-cell cluster.
    EXPECT_EQ(layout->emptyCellCluster->mainID, 99);
    EXPECT_THAT(layout->listRewardClusters, ElementsAre(layout->dictAllClusters.Find(2015)));
    EXPECT_THAT(layout->listQuestClusters, ElementsAre(layout->dictAllClusters.Find(3010)));
    EXPECT_THAT(layout->listStartClusters, ElementsAre(layout->dictAllClusters.Find(4010)));
    // A row whose energy is `NoCell` still creates its template but adds no cluster to it.
    EXPECT_EQ(Specs().TryGetLevelTemplateSpec(2)->dictAllClusters.Count(), 0);
}

TEST_F(MissionSpecsTest, NeitherStartDrawGivesAnOrb) {
    AddChain(rows.base, 1001, 1, eChainType::LIFE_ESSENCE);
    // The orb outweighs the other object 1000 to 1, so a draw that let it in would almost
    // certainly return it.
    rows.mainCamp.listLevelTemplateObjectPoolSpec = {{.objectID = 1100101, .type = 4, .weight = 1000},
                                                     {.objectID = 1100201, .type = 4, .weight = 1}};
    LoadDesignData();
    EXPECT_EQ(Specs().TryStartClusterObjectIDOrbExcluded(), 1100201);
    EXPECT_EQ(Specs().TryStartClusterObjectIDOrbOnly(), 1100201);
    // No row was given for this category, so the draw has nothing to choose from and returns
    // empty.
    EXPECT_FALSE(Specs().TryPoolObjectID(REWARD));
}

/// Levels 1 to 5 of the chains 1001 and 1002.
class ObjectPoolMissionSpecsTest : public GameTest {
protected:
    ObjectPoolMissionSpecsTest() {
        for (const int chain : {1001, 1002}) {
            for (int level = 1; level <= 5; ++level) {
                pool.AddValue({.objectID = Utils::MakeObjectID(chain, level), .type = 1, .weight = 1});
            }
        }
    }

    std::map<int, int> board;
    // The callback reads `board` at each draw, so tests can change levels after the pool is
    // filled. A chain missing from the map counts as level 0, because `operator[]` inserts a zero.
    LevelTemplateObjectPoolSpec pool{{.boardLevel = [this](int chain) { return board[chain]; }}};
};

TEST_F(ObjectPoolMissionSpecsTest, ObjectsStayBelowThePlayersBestUnlessThereAreNone) {
    const auto drawMany = [this] {
        std::set<int> drawn;
        // There are enough draws for all ten equally weighted objects to turn up. Dereferencing
        // the result relies on every draw finding something.
        for (int i = 0; i < 200; ++i) drawn.insert(*pool.TryPoolObjectIDUserHasApplied(NORMAL_DEAD, 3));
        return drawn;
    };
    EXPECT_EQ(drawMany().size(), 10u);
    board[1001] = 5;
    // A best of 5 and a margin of 3 allow levels up to 2. Chain 1002, still at 0, now offers
    // nothing, since the full pool is used only when no chain qualifies.
    EXPECT_THAT(drawMany(), ElementsAre(1100101, 1100102));
}

TEST_F(ObjectPoolMissionSpecsTest, TheChainDrawSettlesForTheLongestOnOffer) {
    // Unlike the object draw, the chain draw has no fallback on the full pool when the player has
    // no chain yet.
    EXPECT_FALSE(pool.TryPoolChainUserHasApplied(NORMAL_DEAD, 3, 4, {}));
    board = {{1001, 5}, {1002, 6}};
    // One number is used up by each of the next three draws. The last two have both chains to
    // choose from, so 0 picks 1001 and 1 picks 1002.
    services.random.QueueIntegers({0, 0, 1});
    // Best levels 5 and 6 with a margin of 3 leave runs of 1 to 2 and 1 to 3. No run has the 4
    // levels asked for, so the longest, that of 1002, is taken.
    EXPECT_THAT(pool.TryPoolChainUserHasApplied(NORMAL_DEAD, 3, 4, {}), Optional(FieldsAre(1002, 3, 1, 3)));
    EXPECT_THAT(pool.TryPoolChainUserHasApplied(NORMAL_DEAD, 3, 2, {}), Optional(FieldsAre(1001, 2, 1, 2)));
    EXPECT_THAT(pool.TryPoolChainUserHasApplied(NORMAL_DEAD, 3, 2, {}), Optional(FieldsAre(1002, 3, 1, 3)));
    // With 1002 excluded, the longest run left is the two levels of 1001.
    EXPECT_THAT(pool.TryPoolChainUserHasApplied(NORMAL_DEAD, 3, 4, {1002}), Optional(FieldsAre(1001, 2, 1, 2)));
    EXPECT_FALSE(pool.TryPoolChainUserHasApplied(NORMAL_DEAD, 3, 0, {}));
}

}  // namespace
