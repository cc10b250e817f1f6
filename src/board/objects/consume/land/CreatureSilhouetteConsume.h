#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// An outline that waits for a creature.
class CreatureSilhouetteConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
    void SetContainedItem(int /*silhouetteObjectID*/, int /*areaID*/, int /*leftoverObjectID*/,
                          int /*rewardSetIndex*/) {}
    /// The land under it has healed.
    void Healed() {}
};
