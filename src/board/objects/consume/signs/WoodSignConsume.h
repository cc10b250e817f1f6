#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Releases its items, and then shows its message.
class WoodSignConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
