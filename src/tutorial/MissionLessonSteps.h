// What the lessons of the first ten missions share: the usual camera move onto a cell, the tutorial's analytics
// steps, the trees' and orbs' own hints that a lesson pointing elsewhere hides, and the guided merges that a restart
// looks for to bring a cut lesson back. Only the lessons' files include it.
#pragma once

#include <array>
#include <vector>

#include "analytics/FunnelSteps.h"
#include "base/Callback.h"
#include "base/Geometry.h"
#include "base/Handle.h"

class CampObjectBase;

namespace MissionLessons {

/// How long the usual camera move flies, and then holds.
inline constexpr float FocusSeconds = 0.3f;
/// The room left between the dialogue's panel and the foot of what it talks about, in canvas units.
inline constexpr float AboveDialogueMargin = 24;

/// The Forgotten Statue that the first new area's lesson points at.
inline constexpr int StatueLevel = 3;
/// Set while the first new area's arrow stands over the Forgotten Statue, so that a restart puts it back.
inline constexpr char StatueArrowKey[] = "lesson_statue_arrow";

/// The first lesson's three eggs, the last of them the one that its hand moves, and where the hand drops it.
inline constexpr std::array<Vec2Int, 3> FirstEggs{{{18, 15}, {18, 17}, {19, 16}}};
inline constexpr Vec2Int FirstEggsMergeCell{18, 16};
/// Mission 2's three guided merges, in order: the cells of the three that merge, the first of them the one that the
/// hand moves, and the cell that it drops on.
struct GuidedMerge {
    std::array<Vec2Int, 3> lit;
    Vec2Int to;
};
inline constexpr GuidedMerge Mission2Merges[] = {
    {{{{18, 14}, {17, 15}, {16, 14}}}, {16, 15}},
    {{{{18, 18}, {16, 18}, {17, 17}}}, {16, 17}},
    {{{{16, 17}, {16, 15}, {15, 14}}}, {15, 15}},
};

/// Where a cell of the board stands in the world.
Vec3 At(Vec2Int cell);
/// The id of the object on a cell, or 0 for none.
int IdOn(Vec2Int cell);
/// The usual camera move: a short flight to the cell, a short hold, then `then`.
void Focus(Vec2Int cell, Callback<> then = {});
/// The usual camera move onto `cell`, moved or widened just enough that `shown` stands in sight above the dialogue's
/// panel, whatever the window's shape: the talk that follows names it.
void FocusShowing(Vec2Int cell, const std::vector<Vec2Int>& shown, Callback<> then);
void Ftue(FtueType step);
/// Each tree once, however many cells it covers.
std::vector<Handle<CampObjectBase>> TreesOfLife();
/// A tree's call for a double tap, or an arrow over a Life Orb left on the ground, would read as part of the lesson
/// that points elsewhere.
void HideTreeAndOrbGuides();

}  // namespace MissionLessons
