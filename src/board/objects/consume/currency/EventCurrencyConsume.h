#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Pays out the event's currency.
class EventCurrencyConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
