#pragma once

#include "core/board/CampEngineModule.h"

/// The rewards for coming back day after day.
class ModuleAttendance final : public CampEngineModule {
public:
    // TODO(events/passes)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
};
