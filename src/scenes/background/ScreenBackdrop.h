#pragma once

#include "engine/scene/Component.h"

/// Keeps a picture of the interface's size behind everything that the main camera sees, wherever it looks and however
/// far it has zoomed, so that the board moves over a still sky.
///
/// Properties: `depth`, how far behind the board it hangs; `width`, how wide its picture is in interface units. A
/// screen wider than that enlarges the whole picture, so that the sky never ends short of the screen's sides.
class ScreenBackdrop final : public Component {
private:
    void Configure(const Properties& properties) override;
    void LateUpdate() override;

    float _depth = 10000;
    float _width = 1280;
};
