#pragma once

#include <array>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "data/specs/objects/ObjectKinds.h"

class CampObjectBase;
class Image;
class PopupMysteriousSealSlot;
class SceneObject;
class Widget;

/// The picture of the object that a confirmation is about: its icon, or for a mysterious seal what the seal holds,
/// in the place shaped for the seal's size.
class ObjectIconPanels {
public:
    /// Finds "normalIcon" with its "icon", and "sealIcon" with its four slots "slot0" to "slot3".
    void Bind(const SceneObject& popup);
    void Show(const CampObjectBase& object);

    /// The seal slot for a size: 0 for 1 x 1, 1 for 1 x 2, 2 for 2 x 1, 3 for 2 x 2; -1 for any other.
    static int SealSlotFor(eSizeType size);

private:
    Handle<SceneObject> _normalPanel;
    Handle<Image> _icon;
    Handle<Widget> _iconRect;
    Handle<SceneObject> _sealPanel;
    std::array<Handle<PopupMysteriousSealSlot>, 4> _sealSlots;
    /// The icon's place, as the layout first had it.
    Vec2 _iconSize{0};
};
