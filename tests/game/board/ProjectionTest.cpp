/*
 * Pins the mapping between board cells and world positions in both directions: a cell to its
 * display position, whose depth equals its height, and sampled points of a cell's slanted face
 * back to that cell. OnFace builds the points from constants of its own, so a change of the
 * lattice has to be made here too.
 */
#include <gtest/gtest.h>

#include "board/engine/CampEngine.h"

namespace {

/// The face of a cell is the parallelogram spanned by the two lattice steps from its lowest corner.
constexpr Vec2 LowestCorner{-18, -5.6f};
constexpr Vec2 StepX{162, 32};
constexpr Vec2 StepY{-78, 90};

// The two shares count in lattice steps: 0 to 1 lies on the face, less or more on a neighbour.
// Depth is 0, so the way back to a cell has to work from x and y.
Vec3 OnFace(Vec2Int cell, float alongX, float alongY) {
    const Vec2 display(CampEngine::CellPositionToWorldPosition(cell));
    return {display + LowestCorner + StepX * alongX + StepY * alongY, 0};
}

}  // namespace

TEST(ProjectionTest, CellsStandOnTheSlantedLatticeWithDepthFromHeight) {
    struct Case {
        Vec2Int cell;
        Vec3 world;
    };
    for (const Case& test : {Case{{0, 0}, {0, 0, 0}}, Case{{1, 0}, {162, 32, 32}}, Case{{0, 1}, {-78, 90, 90}},
                             Case{{15, 14}, {1338, 1740, 1740}}, Case{{-2, 3}, {-558, 206, 206}}}) {
        EXPECT_EQ(CampEngine::CellPositionToWorldPosition(test.cell), test.world) << test.cell.x << "," << test.cell.y;
    }
}

TEST(ProjectionTest, EveryPointOfAFaceIsThatCellAndJustPastAnEdgeIsTheNeighbour) {
    constexpr float In = 0.002f;
    // Negative cells are included because rounding toward zero instead of down would put their
    // points a cell off.
    for (const Vec2Int cell : {Vec2Int(0, 0), Vec2Int(7, 3), Vec2Int(19, 24), Vec2Int(-1, -1), Vec2Int(-3, 2)}) {
        for (const Vec2 at : {Vec2(0.5f), Vec2(In), Vec2(1 - In), Vec2(In, 1 - In), Vec2(1 - In, In)}) {
            EXPECT_EQ(CampEngine::WorldPositionToCellPosition(OnFace(cell, at.x, at.y)), cell)
                << cell.x << "," << cell.y << " at " << at.x << "," << at.y;
        }
        EXPECT_EQ(CampEngine::WorldPositionToCellPosition(OnFace(cell, -In, 0.5f)), cell + Vec2Int(-1, 0));
        EXPECT_EQ(CampEngine::WorldPositionToCellPosition(OnFace(cell, 1 + In, 0.5f)), cell + Vec2Int(1, 0));
        EXPECT_EQ(CampEngine::WorldPositionToCellPosition(OnFace(cell, 0.5f, -In)), cell + Vec2Int(0, -1));
        EXPECT_EQ(CampEngine::WorldPositionToCellPosition(OnFace(cell, 0.5f, 1 + In)), cell + Vec2Int(0, 1));
    }
}

TEST(ProjectionTest, TheMiddleOfAFaceLiesAboveTheDisplayPosition) {
    // Tiles and objects are drawn around this point, not around the display position.
    const Vec3 middle = OnFace({4, 6}, 0.5f, 0.5f);
    // Corner plus half of each step: -18 + 81 - 39 = 24 across, and -5.6 + 16 + 45 = 55.4 up.
    EXPECT_NEAR(middle.x - CampEngine::CellPositionToWorldPosition(4, 6).x, 24, 1e-3);
    EXPECT_NEAR(middle.y - CampEngine::CellPositionToWorldPosition(4, 6).y, 55.4, 1e-3);
}
