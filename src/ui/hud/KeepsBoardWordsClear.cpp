/*
 * Once a frame, maps the widget's world rectangle through its canvas to the screen and adds it to
 * the current HudArrows; outside a screen-space canvas it adds nothing.
 */
#include "ui/hud/KeepsBoardWordsClear.h"

#include <optional>

#include "board/engine/lobby/HudBands.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widget.h"

REGISTER_COMPONENT(KeepsBoardWordsClear);

void KeepsBoardWordsClear::LateUpdate() {
    const Handle<Canvas> canvas = Object().GetComponentInParents<Canvas>();
    const std::optional<Affine> toScreen = canvas ? canvas->ToScreenMapping() : std::nullopt;
    if (!toScreen || !canvas->IsInScreenSpace()) return;
    HudBands::HudArrows::Current().Add(toScreen->Bounds(GetWidget().WorldRect()));
}
