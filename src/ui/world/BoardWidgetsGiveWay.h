#pragma once

#include "base/Owner.h"
#include "engine/widgets/WidgetComponent.h"

/// A part of the HUD that shows for a while over the board, such as the note beside a button that says what its tap
/// did: while it shows, the board's widgets give way to it as to one placed before them, so that neither covers the
/// other's words.
class BoardWidgetsGiveWay final : public WidgetComponent {
private:
    void Update() override;
    void OnDisable() override;

    /// The place kept clear this frame; a new one each frame, as the view moves under the part.
    Owner _kept;
};
