#pragma once

#include <optional>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"

class CampObjectBase;
class SceneObject;

/// Where the things that the player looks at on the board lie, in world units: the bubbles at rest, the lessons' arrows
/// and hands, the angel, the pictures of the things on open land and the thing picked. The widgets over the board step
/// off them, or thin over them.
namespace ThingsOnTheBoard {

/// Whether `widget` is `object` or lies below it.
bool IsWithin(const SceneObject& widget, const SceneObject& object);

/// A widget and the objects above it, looked up once for the many things asked whether it lies within them.
class Ancestry {
public:
    explicit Ancestry(const SceneObject& widget);
    /// Whether the widget is `object` or lies below it.
    bool IsWithin(const SceneObject& object) const;

private:
    std::vector<const SceneObject*> _chain;
};

/// The bubbles that have come to rest over the board: what they hold is to be seen and tapped, so the widgets step
/// aside from them. Those that drift, fly or follow a finger are left to move on.
std::vector<Rect> RestingBubbles();

/// A lesson's arrow or hand over a board's thing: the thing, and around the mark with what it points at.
struct ShownMark {
    const SceneObject* thing;
    Rect reach;
};

/// The lessons' arrows and hands over the board's things, in the order the lessons marked them: a widget over one
/// would hide what the lesson asks for, and the mark the widget's words.
std::vector<ShownMark> ShownMarks();

/// The arrows and hands of `marks` but the one that `widget` belongs to, down to what they point at: a name over a
/// mark in the row in front may come over them, and the player would not see where they point.
std::vector<Rect> OtherMarks(const std::vector<ShownMark>& marks, const Ancestry& widget);

/// The angel while she shows, with the arrow over her head that asks for her touch: the one the player is to find.
std::optional<Rect> ShowingAngel();

/// What the player is asked to reach in view, but for the marks of the thing that `widget` belongs to: the lessons'
/// arrows and hands with what they point at, the move that a lesson's hand shows, and the angel waiting for her
/// touch. An arrow at the widget's own button, such as the one at a house's wake-up, asks for the widget itself.
std::vector<Rect> AskedFor(const SceneObject& widget, const Rect& view);

/// The pictures of the things on open land about `area`, but for the one that `widget` belongs to: a tree's crown or
/// a tent's roof rises above its cell, where a name over a mark in the row in front may come.
std::vector<Rect> PicturesAbout(const Rect& area, const Ancestry& widget);

/// The thing that the player has picked on the board, while it shows in `view`: it is what the player looks at, and
/// what the bar below tells of.
struct Selection {
    /// Its picture.
    Rect picture;
    /// The cell that it stands on, where the widgets that tell of it have their places.
    Rect cell;
    Handle<CampObjectBase> thing;
};

std::optional<Selection> SelectedThing(const Rect& view);

/// The picture of the board's thing `thing`; nothing for no thing.
std::optional<Rect> PictureOf(const Handle<CampObjectBase>& thing);

/// The pictures of the things on open land and the resting bubbles that `shown`, where `widget` stands, lies over: a
/// press there is meant for what the player sees under it.
std::vector<Rect> LandUnder(const Rect& shown, const SceneObject& widget);

}  // namespace ThingsOnTheBoard
