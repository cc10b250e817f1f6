#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Shows the next step of the creature camp's tutorial.
class QObjectComsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
