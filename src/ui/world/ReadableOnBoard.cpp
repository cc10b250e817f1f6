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
    _isDisplaced = false;
}

void ReadableOnBoard::Restyle(WidgetStyle& style) const {
    if (_isDisplaced) style.blocksHits = false;
}

void ReadableOnBoard::LateUpdate() {
    SceneObject& object = Object();
    if (!_hasBase || object.LocalPosition() != _shownPosition) _basePosition = object.LocalPosition();
    if (!_hasBase || object.LocalScale() != _shownScale) _baseScale = object.LocalScale();
    _hasBase = true;

    const Handle<Camera> camera = Camera::Main();
    const Handle<Widget> widget = Optional<Widget>();
    _isDisplaced = false;
    if (!camera || !widget || _growFrom <= 0) return;

    const float grow = Maths::Clamp(camera->OrthographicSize() / _growFrom, 1.0f, std::max(1.0f, _growMost));
    object.SetLocalPosition(_basePosition);
    object.SetLocalScale(_baseScale * grow);

    // The widget slides no farther than the HUD's bands are wide: out from under them, but never in from off the
    // screen, so that it leaves the screen with its place.
    const Rect view = camera->ViewRect();
    const Rect rect = widget->WorldRect();
    const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
    const Rect clear{view.min + Vec2(ClearSide, ClearBottom) * worldPerUnit,
                     view.max - Vec2(ClearSide, ClearTop) * worldPerUnit};
    const float across = ClearSide * worldPerUnit;
    const Vec2 shift(Maths::Clamp(ShiftInto(rect.min.x, rect.max.x, clear.min.x, clear.max.x), -across, across),
                     Maths::Clamp(ShiftInto(rect.min.y, rect.max.y, clear.min.y, clear.max.y), -ClearTop * worldPerUnit,
                                  ClearBottom * worldPerUnit));
    if (shift != Vec2(0)) object.SetPosition(object.Position() + Vec3(shift, 0));
    _isDisplaced = shift != Vec2(0);
    _shownPosition = object.LocalPosition();
    _shownScale = object.LocalScale();
}
