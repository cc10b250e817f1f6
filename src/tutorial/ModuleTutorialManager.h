#pragma once

#include "board/engine/CampEngineModule.h"

/// Starts the tutorials, and remembers which are done.
class ModuleTutorialManager final : public CampEngineModule {
public:
    // TODO(tutorial)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    bool IsTutorialAnimationPlay() const { return false; }
};
