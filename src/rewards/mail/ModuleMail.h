#pragma once

#include "board/engine/CampEngineModule.h"

/// The mailbox.
class ModuleMail final : public CampEngineModule {
public:
    // TODO(rewards)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
