#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampObjectBase;
class Collider;
class FloatingObj;
class ObjectSkin;

/// What a press on the board picks. A touch box is a rectangle around a picture and reaches over the land, the things
/// and the creatures beside it, so the boxes under a finger are first narrowed to what the player sees there: a thing
/// a creature stands on, the cell under the finger, the angel only where she shows, a lesson's arrow or hand, a thing
/// that came down there a moment ago. Then the kinds decide among themselves by their order.
namespace PressPick {

/// The kinds of things that a touch can pick, in the order in which one wins over the next.
enum class Picked { Creature, MissionAngel, FloatingObj, ChestIsland, CampObject };

/// What a press picked, and what the touch states act on: its kind, the touch box it was found by, and for a floating
/// thing the thing itself.
struct PressedThing {
    /// None where the press picked nothing.
    std::optional<Picked> kind;
    /// The touch box under the finger; none for a drifting thing found by its arrow rather than by its box.
    Handle<Collider> collider;
    /// Set only for a floating thing, found by its box or by its arrow; none where its box belongs to no such thing.
    Handle<FloatingObj> floating;
    /// No touch box lay under the finger at all: the cell there decides.
    bool isOnOpenLand = false;
};

/// How long after a thing began its move to its cell a finger on where it was shown on the way still means it: the
/// time a person takes to tap what they saw, with the move's own.
constexpr double SeenAMomentAgoSeconds = 0.5;

/// What a press at `world` picks, once the hits under it are narrowed. `isTapRepeated`: the finger taps again where it
/// has just tapped. `tappedOnce`: the thing of the last unanswered tap, `sinceTap` seconds ago, which a second tap may
/// still mean. A creature may put down what it carries there, so that the press finds it on its cell.
PressedThing ChoosePressedThing(Vec2 world, bool isTapRepeated, const CampObjectBase* tappedOnce, float sinceTap);

/// Whether a press here lies on something of the board that a press picks, rather than on open land or the sky.
bool IsOnAThing();

/// Of the floating things under a finger, one that drifts or was let out wins over the bubbles that it passes: it is
/// gone in a moment, where the bubble waits. A bubble still on its way out of a chest is not there yet for a second
/// quick tap on the chest.
Handle<Collider> FrontFloating(const std::vector<Handle<Collider>>& hits, Vec2 world);

/// The skin that a touch box belongs to, the box of one of its parts or its own; `isDisabled` is set when the skin's
/// own box is switched off.
Handle<ObjectSkin> SkinOf(const Collider& hit, bool& isDisabled);

/// Whether the thing's skin has a touch box that is switched on.
bool HasEnabledCollider(const CampObjectBase& object);

}  // namespace PressPick
