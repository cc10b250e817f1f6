#pragma once

#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampObjectBase;

/// What words about the board keep clear of besides the thing they name: what the player was working beside, and
/// where a thing that moved is drawn on its way.
namespace WordsSubjects {

/// The quest things, such as a statue waiting for its merges, that stand within `reach` cells of `cell` either way: a
/// player who drops or pulls things there is working for them and looks at them while reading.
std::vector<Handle<CampObjectBase>> QuestThingsNear(Vec2Int cell, int reach = 2);

/// Where `object` is drawn now and where it will be drawn once its slide to its cell ends; none when it is not drawn.
std::vector<Rect> DrawnHereAndWhereItSlides(const CampObjectBase& object);

/// The same for each of `objects` that is still there.
std::vector<Rect> DrawnHereAndWhereTheySlide(const std::vector<Handle<CampObjectBase>>& objects);

}  // namespace WordsSubjects
