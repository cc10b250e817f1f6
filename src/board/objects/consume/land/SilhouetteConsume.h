#pragma once

#include "board/objects/consume/ConsumeBehaviour.h"

/// An outline that opens an area when it is given its object.
class SilhouetteConsume final : public ConsumeBehaviour {
public:
    // TODO(behaviours)
    void OnConsume(Callback<bool> /*onFinished*/) override {}
    void SetContainedItem(int /*id*/, int /*targetAreaID*/) {}
    /// Takes the object that was thrown in; with none, makes its own.
    void Given(Handle<CampObjectBase> /*object*/) {}  // TODO(behaviours)
};
