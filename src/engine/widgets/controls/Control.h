#pragma once

#include "engine/widgets/WidgetComponent.h"

/// A widget that answers the pointer, within its own rectangle and on whatever blocks hits below it.
/// A press goes to the nearest control; a drag or the wheel goes up to the nearest that wants it.
///
/// On a canvas in the world, a control that `movesTheView` takes its taps, but a drag or the wheel begun on it moves
/// the view as it would over the land around it, as a picture there does.
///
/// Properties: `interactable`, `movesTheView`; with a `sprite`, the object also gets an `Image`, which takes its own
/// properties.
class Control : public WidgetComponent {
public:
    bool IsInteractable() const { return _isInteractable; }
    bool MovesTheView() const { return _movesTheView; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    /// Running and interactable, in no group that is shut off.
    bool IsUsable() const;
    /// Running and in no group that is shut off, but not interactable: a tap on it may be told why.
    bool IsRefusing() const;

    bool BlocksHits() const override { return true; }

protected:
    void Configure(const Properties& properties) override;
    void CopyState(const Component& original) override;

    /// A screen point in the space of an object on this control's canvas.
    Vec2 ToLocal(Vec2 screenPoint, const SceneObject& space) const;

private:
    friend class WidgetSystem;

    virtual void HandlePress() {}
    /// The press has ended on this control without becoming a drag.
    virtual void HandleClick() {}
    /// As `HandleClick`, on a control that is refusing.
    virtual void HandleRefusedClick() {}
    /// A press has begun on this control or anywhere below it. True keeps it from being a click.
    virtual bool InterceptPress() { return false; }
    /// The pointer has left the place of its press, by `shift` on the screen. True takes the drag.
    virtual bool BeginDrag(Vec2 /*shift*/) { return false; }
    virtual void HandleDrag() {}
    virtual void EndDrag() {}
    virtual bool HandleWheel(float /*notches*/) { return false; }
    virtual void HandleDeselect() {}

    bool _isInteractable = true;
    bool _movesTheView = false;
};
