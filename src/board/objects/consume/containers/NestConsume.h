#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Gives an egg for each tap.
class NestConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
