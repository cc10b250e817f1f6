#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class SpriteRenderer;

/// The splash of two paints on a tile of the creature camp.
class EffGridColoring final : public Component {
public:
    /// A paint that is no colour leaves its sprite as it was.
    void SetColor(std::string_view paintData_1, std::string_view paintData_2);

private:
    void Bind() override;

    Handle<SpriteRenderer> _color_1;
    Handle<SpriteRenderer> _color_2;
};
