#pragma once

#include "board/engine/CampEngineModule.h"

/// The quests of the statues.
class ModuleQuestManager final : public CampEngineModule {
public:
    // TODO(board/extras/quests)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// A new mission island has risen.
    void OnInitMissionComplete() {}
};
