#pragma once

#include "board/objects/ObjectEvent.h"
#include "engine/scene/Component.h"

class CampObjectBase;
class FloatingObj;

/// The magnet panel that hangs beside the selected object or floating object. Its one button pulls every equal object
/// of the board next to the selected one; it also carries the arrow of the magnet tutorial.
///
/// The panel stays in its own place in the scene and follows its target from there: a board object is pooled with
/// all that stands under it, and the panel must outlive the objects that it serves.
class UIObjectExtension : public Component {
public:
    void Show(CampObjectBase& object);
    void Show(const Handle<FloatingObj>& floating);
    void Hide();
    /// Back to its home, hidden and with nothing to follow.
    void ResetParent();
    void SetTutorialArrow(bool enable);

    bool IsShown() const { return Object().IsActiveSelf(); }
    /// Whether it shows with a lesson's arrow on its button: the lesson's next step is a tap on it.
    bool IsTutorialArrowShown() const { return IsShown() && _tutorialArrow->IsActiveSelf(); }
    const Handle<CampObjectBase>& CurrentObject() const { return _currentObject; }

private:
    void Bind() override;
    void LateUpdate() override;

    void OnObjectEvent(CampObjectBase& object, EVT_OBJECT event);
    void OnMagnetButtonClicked();
    void GatherObject();
    void GatherFloatingObject();
    void Follow();
    /// Hangs the button under its object, or over it, `top` being the top of its picture in the world, where the HUD,
    /// the bar along the screen's bottom or a side column's buttons, would cover it below.
    void KeepButtonInSight(float top);

    Handle<SceneObject> _btnMagnet;
    Handle<SceneObject> _tutorialArrow;
    Handle<CampObjectBase> _currentObject;
    Handle<FloatingObj> _currentFloatingObject;
    /// Where it stands under a floating object of its kind.
    Vec3 _floatingOffset{0};
    /// Its scale under an object that is not mirrored.
    Vec2 _homeScale{1};
    /// Where the button and the lesson's arrow over it hang, under the object.
    Vec3 _buttonHome{0};
    Vec3 _arrowHome{0};
};
