#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Pays out diamonds.
class DiamondConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
