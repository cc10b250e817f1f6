#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Opens the shop at its eggs.
class MagicWandConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
