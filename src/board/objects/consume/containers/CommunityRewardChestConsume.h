#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// A chest that a code opens.
class CommunityRewardChestConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
};
