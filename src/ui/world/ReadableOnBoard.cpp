#include "ui/world/ReadableOnBoard.h"

#include <algorithm>

#include "base/Maths.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(ReadableOnBoard);

namespace {

/// How far `inner` must move to lie inside `outer`; centred when it is the wider.
float ShiftInto(float innerMin, float innerMax, float outerMin, float outerMax) {
    if (innerMax - innerMin >= outerMax - outerMin) return (outerMin + outerMax - innerMin - innerMax) / 2;
    if (innerMin < outerMin) return outerMin - innerMin;
    if (innerMax > outerMax) return outerMax - innerMax;
    return 0;
}

}  // namespace

void ReadableOnBoard::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("growFrom", _growFrom);
    properties.Read("growMost", _growMost);
}

void ReadableOnBoard::OnRecycle() {
    _hasBase = false;
}

void ReadableOnBoard::Restyle(WidgetStyle& style) const {
    style.picturesBlockHits = false;
}

void ReadableOnBoard::LateUpdate() {
    SceneObject& object = Object();
    if (!_hasBase || object.LocalPosition() != _shownPosition) _basePosition = object.LocalPosition();
    if (!_hasBase || object.LocalScale() != _shownScale) _baseScale = object.LocalScale();
    _hasBase = true;

    const Handle<Camera> camera = Camera::Main();
    const Handle<Widget> widget = Optional<Widget>();
    if (!camera || !widget || _growFrom <= 0) return;

    const float grow = Maths::Clamp(camera->OrthographicSize() / _growFrom, 1.0f, std::max(1.0f, _growMost));
    object.SetLocalPosition(_basePosition);
    object.SetLocalScale(_baseScale * grow);

    // A widget that shows on the screen at all slides as far as it takes to stand clear of the HUD's bands; one that
    // is wholly off the screen keeps its place, so that it leaves the screen with its land.
    const Rect view = camera->ViewRect();
    const Rect rect = widget->WorldRect();
    const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
    const Rect clear{view.min + Vec2(ClearSide, ClearBottom) * worldPerUnit,
                     view.max - Vec2(ClearSide, ClearTop) * worldPerUnit};
    if (rect.Overlaps(view)) {
        const Vec2 shift(ShiftInto(rect.min.x, rect.max.x, clear.min.x, clear.max.x),
                         ShiftInto(rect.min.y, rect.max.y, clear.min.y, clear.max.y));
        if (shift != Vec2(0)) object.SetPosition(object.Position() + Vec3(shift, 0));
    }
    _shownPosition = object.LocalPosition();
    _shownScale = object.LocalScale();
}
