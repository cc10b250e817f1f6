#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Sends mana to the chest island.
class ManaStoneConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
