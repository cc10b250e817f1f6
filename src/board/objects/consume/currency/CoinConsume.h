#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Pays out coins.
class CoinConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
