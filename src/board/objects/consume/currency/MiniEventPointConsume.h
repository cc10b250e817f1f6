#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Adds points to the mini event.
class MiniEventPointConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
