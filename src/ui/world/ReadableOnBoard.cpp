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
    if (_shrinkFrom > 0 && size < _shrinkFrom) scale = size / _shrinkFrom;
    object.SetLocalPosition(_basePosition);
    object.SetLocalScale(_baseScale * scale);

    // Wholly on the screen, the widget slides as far as it takes to stand clear of the HUD's bands. As it leaves the
    // screen, the slide shrinks with the share of it that still shows, so that it goes out smoothly with its land.
    const Rect view = camera->ViewRect();
    const Rect rect = ShownRect();
    const float worldPerUnit = view.Size().y / Canvas::ScreenSize().y;
    const Rect clear{view.min + Vec2(ClearSide, ClearBottom) * worldPerUnit,
                     view.max - Vec2(ClearSide, ClearTop) * worldPerUnit};
    const Vec2 shows = glm::max(rect.Intersection(view).Size(), Vec2(0)) / glm::max(rect.Size(), Vec2(1e-3f));
    const Vec2 shift = Vec2(ShiftInto(rect.min.x, rect.max.x, clear.min.x, clear.max.x),
                            ShiftInto(rect.min.y, rect.max.y, clear.min.y, clear.max.y)) *
                       std::min(shows.x, shows.y);
    if (shift != Vec2(0)) object.SetPosition(object.Position() + Vec3(shift, 0));
    _shownPosition = object.LocalPosition();
    _shownScale = object.LocalScale();
}

Rect ReadableOnBoard::ShownRect() const {
    std::optional<Rect> bounds;
    for (const Handle<Widget>& part : Object().GetComponentsInChildren<Widget>()) {
        const Rect rect = part->WorldRect();
        bounds = bounds ? bounds->Including(rect.min).Including(rect.max) : rect;
    }
    return bounds.value_or(Rect{});
}
