#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Heals the dead land around it.
class OrbConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
