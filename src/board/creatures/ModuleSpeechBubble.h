#pragma once

#include "board/engine/CampEngineModule.h"

/// What the creatures say.
class ModuleSpeechBubble final : public CampEngineModule {
public:
    // TODO(board/creatures)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
