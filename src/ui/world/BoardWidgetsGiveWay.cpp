#include "ui/world/BoardWidgetsGiveWay.h"

#include <array>

#include "board/engine/CampEngine.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "ui/world/ReadableOnBoard.h"

REGISTER_COMPONENT(BoardWidgetsGiveWay);

void BoardWidgetsGiveWay::Update() {
    _kept.RenewLife();
    const Handle<Widget> widget = Optional<Widget>();
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    if (!widget || !canvas || !CampEngine::IsInited()) return;
    const std::optional<Affine> toScreen = canvas->ToScreenMapping();
    if (!toScreen) return;
    const Camera& camera = CampEngine::WorldCamera();
    const Rect shown = widget->WorldRect();
    const std::array corners{shown.min, shown.max, Vec2(shown.min.x, shown.max.y), Vec2(shown.max.x, shown.min.y)};
    const Vec2 first = camera.ScreenToWorld(toScreen->Apply(corners[0]));
    Rect area{first, first};
    for (const Vec2 corner : corners) {
        const Vec2 place = camera.ScreenToWorld(toScreen->Apply(corner));
        area = area.Including(place);
    }
    ReadableOnBoard::KeepClear(area, _kept);
}

void BoardWidgetsGiveWay::OnDisable() {
    _kept.RenewLife();
}
