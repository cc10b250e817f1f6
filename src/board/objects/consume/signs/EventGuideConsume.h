#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Releases its items, and then tells of the coming event.
class EventGuideConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
