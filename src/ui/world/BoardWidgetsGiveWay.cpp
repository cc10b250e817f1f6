/*
 * Each frame this maps a HUD widget's rectangle from its canvas through the screen into the
 * board's world, and has the board's widget layout keep that place clear for as long as the
 * owner's present life lasts.
 */
#include "ui/world/BoardWidgetsGiveWay.h"

#include "board/engine/CampEngine.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"
#include "ui/world/ReadableOnBoard.h"

REGISTER_COMPONENT(BoardWidgetsGiveWay);

void BoardWidgetsGiveWay::Update() {
    // Renewed before the early returns, so that a frame without a mapping keeps no stale place.
    _kept.RenewLife();
    const Handle<Widget> widget = Optional<Widget>();
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    if (!widget || !canvas || !CampEngine::IsInited()) return;
    const std::optional<Affine> toScreen = canvas->ToScreenMapping();
    if (!toScreen) return;
    // From the part's canvas to the screen, then back from the screen into the board's world.
    const Affine toBoard = CampEngine::WorldCamera().WorldToScreenMapping().Inverse() * *toScreen;
    const Rect area = toBoard.Bounds(widget->WorldRect());
    ReadableOnBoard::KeepClear(area, _kept);
}

void BoardWidgetsGiveWay::OnDisable() {
    _kept.RenewLife();
}
