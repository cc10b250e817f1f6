#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// A mysterious seal: releases the object or creature inside for a price.
class DimensionConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
    void SetContainedItem(int /*id*/) {}
    bool IsDimensionRvOptionEnabled() const { return false; }
    /// The object or creature id inside.
    int GetHostObjectContainedID() const { return 0; }
    /// The diamonds that break the seal.
    int Price() const { return 0; }
    /// Until the seal fades away with what it holds.
    float RemainSec() const { return 0; }
    /// Another seal's free video was watched today.
    void HideAdsButton() {}
};
