#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// A mysterious seal: releases the object or creature inside for a price.
class DimensionConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
    void SetContainedItem(int /*id*/) {}
    bool IsDimensionRvOptionEnabled() const { return false; }
};
