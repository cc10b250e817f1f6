#include "ui/world/ReadableOnBoard.h"

#include <algorithm>
#include <optional>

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

/// How far a widget slides along one axis: all the way clear of the band, but never farther than its far side stands
/// inside the screen. Near the edge it so moves at twice the pan, whatever its width, and it leaves the screen with
/// its place.
float Slide(float min, float max, float viewMin, float viewMax, float clearMin, float clearMax) {
    const float shift = ShiftInto(min, max, clearMin, clearMax);
    const float most = std::max(0.0f, shift > 0 ? max - viewMin : viewMax - min);
    return std::clamp(shift, -most, most);
}

}  // namespace

void ReadableOnBoard::Configure(const Properties& properties) {
    WidgetComponent::Configure(properties);
    properties.Read("growFrom", _growFrom);
    properties.Read("growMost", _growMost);
    properties.Read("shrinkFrom", _shrinkFrom);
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
    if (!camera || !Optional<Widget>() || _growFrom <= 0) return;

    const float size = camera->OrthographicSize();
    float scale = Maths::Clamp(size / _growFrom, 1.0f, std::max(1.0f, _growMost));
    if (_shrinkFrom > 0) scale *= std::min(1.0f, size / _shrinkFrom);
    object.SetLocalPosition(_basePosition);
    object.SetLocalScale(_baseScale * scale);

    // The widget slides out from under the HUD's bands while it shows, and leaves the screen smoothly with its land.
    const Rect view = camera->ViewRect();
    const Rect rect = ShownRect();
    const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
    const Rect clear{view.min + Vec2(ClearSide, ClearBottom) * worldPerUnit,
                     view.max - Vec2(ClearSide, ClearTop) * worldPerUnit};
    const Vec2 shift(Slide(rect.min.x, rect.max.x, view.min.x, view.max.x, clear.min.x, clear.max.x),
                     Slide(rect.min.y, rect.max.y, view.min.y, view.max.y, clear.min.y, clear.max.y));
    if (shift != Vec2(0)) object.SetPosition(object.Position() + Vec3(shift, 0));
    _shownPosition = object.LocalPosition();
    _shownScale = object.LocalScale();
}

Rect ReadableOnBoard::ShownRect() const {
    // Each part as laid out, in this object's space: a part's own scale (a pulse, a pop) does not move the widget.
    const SceneObject& object = Object();
    std::optional<Rect> bounds;
    for (const Handle<Widget>& part : object.GetComponentsInChildren<Widget>()) {
        Vec2 offset(0);
        for (const SceneObject* at = &part->Object(); at && at != &object; at = at->Parent().Get())
            offset += Vec2(at->LocalPosition());
        const Rect rect = part->LocalRect();
        const Rect laid{rect.min + offset, rect.max + offset};
        bounds = bounds ? bounds->Including(laid.min).Including(laid.max) : laid;
    }
    return object.LocalToWorld().Bounds(bounds.value_or(Rect{}));
}
