#pragma once

#include "engine/widgets/WidgetComponent.h"

/// An arrow that the HUD hangs beside one of its buttons, such as the one a lesson points at the Shop with. It stands
/// in from the band at the screen's edge, over the board: while it shows, the words on the board keep clear of it, so
/// that neither hides the other. The band itself stays as it is, and nothing else on the board moves for it.
class KeepsBoardWordsClear final : public WidgetComponent {
private:
    void LateUpdate() override;
};
