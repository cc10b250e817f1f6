// What the lessons of the first ten missions share: the usual camera move onto a cell, the tutorial's analytics
// steps, and the trees' and orbs' own hints that a lesson pointing elsewhere hides. Only the lessons' files include it.
#pragma once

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
