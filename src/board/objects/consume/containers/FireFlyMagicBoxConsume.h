#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// A box that can be bought for a limited time.
class FireFlyMagicBoxConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
