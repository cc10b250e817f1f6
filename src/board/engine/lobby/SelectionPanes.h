#pragma once

#include "base/Geometry.h"
#include "base/Handle.h"

class CampObjectBase;
class FloatingObj;
class RoruzeBase;
class SceneObject;
struct ObjectSpec;

/// The panes that tell of the selected object: the description bar at the bottom of the screen, and the panels that
/// hang on the object (the magnet panel of a movable object, the creature camp's own panel). The board asks for them
/// as its selection changes; the scene that shows the board draws them.
class SelectionPanes {
public:
    virtual ~SelectionPanes() = default;

    /// The bar tells of the quest that the object holds.
    virtual void ShowQuestInfo(CampObjectBase& object) = 0;
    /// The bar tells of the object; in the creature camp the camp's panel shows too, unless its magnet is on, and
    /// elsewhere the magnet panel while the magnet is on.
    virtual void ShowObjectInfo(CampObjectBase& object) = 0;
    /// The bar tells of a floating object, by its design record, in the words of the string `description`.
    virtual void ShowObjectInfo(const ObjectSpec& spec, int description) = 0;
    virtual void ShowRoruzeInfo(RoruzeBase& creature) = 0;
    virtual void CancelQuestInfo() = 0;
    /// Whether the object pressed is part of the quest the bar tells of, as its swap button: its press acts on that
    /// quest, and must find it still told.
    virtual bool IsPartOfQuestInfo(const SceneObject& pressed) const = 0;
    /// Cancels the bar's selection and hides both panels.
    virtual void CancelInfo() = 0;
    /// The same, and the quest too.
    virtual void ClearInfo() = 0;
    /// The magnet panel, for a movable object.
    virtual void ShowObjectExtensionUI(CampObjectBase& object) = 0;
    virtual void CancelObjectExtensionUI() = 0;
    /// The magnet panel for a floating object, in the main camp only.
    virtual void ShowFloatingObjectExtensionUI(const Handle<FloatingObj>& target) = 0;
    /// Sends the magnet panel home, hidden.
    virtual void ResetExtensionUI() = 0;
    virtual void SetObjectExtensionTutorialArrow(bool enable) = 0;
    /// Shows or hides the bar; shown, it restores which of its parts are visible.
    virtual void ShowDescriptionBar(bool show) = 0;
    /// Whether a point of the screen, in pixels, falls where the quest button stood when hiding the bar put it away.
    virtual bool IsWhereThePutAwayQuestButtonStood(Vec2 screenPoint) const = 0;
};
