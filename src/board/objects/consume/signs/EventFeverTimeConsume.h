#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Releases its items, and then offers the event's fever time.
class EventFeverTimeConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
