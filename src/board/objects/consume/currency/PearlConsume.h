#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Pays out pearls.
class PearlConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
