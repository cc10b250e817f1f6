/*
 * Decides whether a control may be used, from its own flag and the style gathered from its
 * ancestors, and converts screen points for it.
 */
#include "engine/widgets/controls/Control.h"

#include "engine/scene/Properties.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/WidgetTree.h"

bool Control::IsUsable() const {
    return IsRunning() && _isInteractable && WidgetTree::StyleOf(Object()).isInteractable;
}

// True only when the control's own flag is what stops it; one switched off from above does not
// refuse, so a tap on it goes unanswered.
bool Control::IsRefusing() const {
    return IsRunning() && !_isInteractable && WidgetTree::StyleOf(Object()).isInteractable;
}

Vec2 Control::ToLocal(Vec2 screenPoint, const SceneObject& space) const {
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    // Without a canvas, or when the canvas gives no point, the screen point is used unconverted.
    const Vec2 point = canvas ? canvas->FromScreen(screenPoint).value_or(screenPoint) : screenPoint;
    return space.LocalToWorld().Inverse().Apply(point);
}

void Control::Configure(const Properties& properties) {
    // Naming a sprite is enough to get an image, set up from these same properties; an existing
    // image is left alone.
    if (properties.Find<std::string>("sprite") && !Object().GetComponent<Image>()) {
        static_cast<Image&>(Object().Attach(&MakeComponent<Image>, nullptr)).Configure(properties);
    }
    WidgetComponent::Configure(properties);
    properties.Read("interactable", _isInteractable);
    properties.Read("movesTheView", _movesTheView);
}

// The original must be a control, as the cast is unchecked.
void Control::CopyState(const Component& original) {
    _isInteractable = static_cast<const Control&>(original)._isInteractable;
    _movesTheView = static_cast<const Control&>(original)._movesTheView;
}
