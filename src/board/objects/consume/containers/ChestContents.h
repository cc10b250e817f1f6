#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampObjectBase;
class FloatingObj;
struct ChestSpec;
struct ObjectSpec;

/// What the chests have in common: the roll of their contents record, the objects it names, and the way those come
/// out as bubbles.
namespace ChestContents {

/// The pinned record when it is not 0, else a roll of the chest's die; logged and empty when the roll fails.
std::optional<int> ChooseRecordID(const ObjectSpec& chest, int pinnedID);

/// The fixed rolls first, then a random number of rolls or every face once. Failed rolls add nothing.
std::vector<int> RollResultIDs(const ChestSpec& spec);

struct Made {
    std::vector<Handle<CampObjectBase>> objects;
    /// An egg, a gem stone or anything above level 3 is among them.
    bool isValuable = false;
};
/// Makes an object of each id, skipping those that make none, and plays the opening sound that fits.
Made MakeAndAnnounce(const std::vector<int>& ids);

using Bubbles = std::vector<Handle<FloatingObj>>;

/// Where the chest shows, which the player has tapped to open it; nothing for a chest without a picture.
Rect TappedArea(const CampObjectBase& chest);
/// Wraps the objects into bubbles at `origin`.
Bubbles Wrap(const std::vector<Handle<CampObjectBase>>& objects, Vec3 origin, bool isTutorial);
/// Throws each bubble, raised by `rise`, to a point of the disc of radius `scatter` around its place, the one there
/// where the player sees it and can tap it, and off `tapped`, where a second tap on the chest would pop it.
void Throw(const Bubbles& bubbles, float scatter, float rise, const Rect& tapped);
/// Both at once.
void ThrowOut(const std::vector<Handle<CampObjectBase>>& objects, Vec3 origin, float scatter, float rise,
              bool isTutorial, const Rect& tapped);

}  // namespace ChestContents
