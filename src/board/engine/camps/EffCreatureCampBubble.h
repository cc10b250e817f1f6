#pragma once

#include "engine/scene/Component.h"

class Label;

/// The creature camp's count of bubbles, over the board.
class EffCreatureCampBubble final : public Component {
public:
    void SetInfo();

private:
    void Bind() override;

    Handle<Label> _txtSub;
};
