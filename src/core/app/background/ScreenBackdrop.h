#pragma once

#include "engine/scene/Component.h"

/// Keeps a picture of the interface's size behind everything that the main camera sees, wherever it looks and however
/// far it has zoomed, so that the board moves over a still sky.
///
/// Properties: `depth`, how far behind the board it hangs.
class ScreenBackdrop final : public Component {
private:
    void Configure(const Properties& properties) override;
    void LateUpdate() override;

    float _depth = 10000;
};
