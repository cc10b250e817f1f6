#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// Paints the ground of the creature camp.
class CreatureDyeConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
    void Init(int /*objectID*/) {}
    void UnSelect() {}
    /// Paints the object in its next colour.
    void DoPaint() {}
};
