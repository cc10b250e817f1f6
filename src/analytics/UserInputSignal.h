#pragma once

#include "board/engine/CampEngineModule.h"

/// Tells the engagement measurement that the player is touching the screen.
class UserInputSignal final : public CampEngineModule {
public:
    // TODO(analytics)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// Once in every frame in which a finger is down.
    void Touch() {}
};
