#pragma once

#include "board/engine/CampEngineModule.h"

/// Runs the board's skills: orbs, throws, area unlocks and effects.
class ModuleSkillManager final : public CampEngineModule {
public:
    // TODO(board/extras)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
