#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// An outline that asks for an object in return for an event's reward.
class EventRewardSilhouetteConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
    void SetContainedItem(int /*id*/, int /*targetAreaID*/) {}
    /// Takes the object that was thrown in; with none, makes its own.
    void Given(Handle<CampObjectBase> /*object*/) {}  // TODO(behaviours)
};
