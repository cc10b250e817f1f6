#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// A chest of the event camp.
class EventChestConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
