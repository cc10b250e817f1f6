#include "ui/hud/NarrowShift.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(NarrowShift);

void NarrowShift::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("shift", _shift);
    properties.Read("resize", _resize);
    properties.Read("scale", _scale);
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
    if (_scale != 1) Object().SetLocalScale(isNarrow ? _scale : 1);
}
