#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Opens into its contents, once it is unlocked.
class ChestConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
    void SetFixedContents(int /*id*/) {}
};
