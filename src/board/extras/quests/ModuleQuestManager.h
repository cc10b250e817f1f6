#pragma once

#include "board/engine/CampEngineModule.h"

class CampObjectBase;

/// The quests of the statues.
class ModuleQuestManager final : public CampEngineModule {
public:
    // TODO(board/extras/quests)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}
    /// Dead land under one of the quest objects has healed.
    void HealedQuestBehaviour(CampObjectBase& /*object*/) {}
    /// A new mission island has risen.
    void OnInitMissionComplete() {}
};
