#include "ui/hud/NarrowShift.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetProperties.h"
#include "ui/popups/AbstractPopup.h"
#include "ui/popups/PopupFit.h"

REGISTER_COMPONENT(NarrowShift);

void NarrowShift::Configure(const Properties& properties) {
    // Its element holds changes to the part's shape, not a shape: its `margins` are not the part's own, so the
    // widget is not configured from it as it is from the element of other widget components.
    properties.Read("shift", _shift);
    properties.Read("resize", _resize);
    properties.Read("scale", _scale);
    ReadBorders(properties, "margins", _margins);
    _wraps = properties.Find<bool>("wraps");
}

void NarrowShift::CopyState(const Component& original) {
    WidgetComponent::CopyState(original);
    _isShifted = static_cast<const NarrowShift&>(original)._isShifted;
}

void NarrowShift::Bind() {
    WidgetComponent::Bind();
    // The canvas's width follows the window's shape alone.
    World::Current().OnScreenResized.Add(this, &NarrowShift::Fit);
    Fit();
}

void NarrowShift::Fit() {
    // Half a unit of slack, so that a canvas of the reference width is not taken for a narrower one.
    const bool isNarrow = Canvas::ScreenSize().x < Canvas::ReferenceSize.x - 0.5f;
    if (isNarrow == _isShifted) return;
    _isShifted = isNarrow;
    Widget& widget = GetWidget();
    const float sign = isNarrow ? 1 : -1;
    widget.SetAnchoredPosition(widget.AnchoredPosition() + sign * _shift);
    if (_resize != Vec2(0)) widget.SetSize(widget.Size() + sign * _resize);
    if (_margins != Borders{}) {
        const Borders now = widget.Margins();
        widget.SetMargins({now.left + sign * _margins.left, now.top + sign * _margins.top,
                           now.right + sign * _margins.right, now.bottom + sign * _margins.bottom});
    }
    // By a factor, so that a motion under way on the part, the opening of its popup say, keeps its share.
    if (_scale != 1) Object().SetLocalScale(Object().LocalScale() * (isNarrow ? _scale : 1 / _scale));
    if (_wraps) {
        if (const Handle<Label> label = Object().GetComponent<Label>()) label->SetWraps(isNarrow == *_wraps);
    }
    // A motion that holds the part, as a popup's does at the end of its opening, would otherwise pose the old shape
    // again in the next frame.
    for (Handle<SceneObject> holder = &Object(); holder; holder = holder->Parent()) {
        if (const Handle<Animator> animator = holder->GetComponent<Animator>()) animator->TakeUpChangeTo(Object());
    }
    // A popup is fitted to the screen by the size of its window, which may just have changed.
    for (Handle<SceneObject> above = Object().Parent(); above; above = above->Parent()) {
        if (above->GetComponent<AbstractPopup>()) {
            FitPopupToScreen(*above);
            break;
        }
    }
}
