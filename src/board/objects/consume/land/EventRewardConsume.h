#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Pays its reward when its goal area is activated.
class EventRewardConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
