#pragma once

#include <vector>

#include "core/board/CampEngineModule.h"

/// Keeps the main camp from having more than seven free creatures: every few seconds it sends the surplus to wait in
/// a house, and lets the best waiting creature out while there are fewer.
class ModuleCreatureWaitingManager final : public CampEngineModule {
public:
    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override {}

    /// `length` distinct numbers from `min` up to, not including, `max`.
    static std::vector<int> GetRandom(int length, int min, int max);

private:
    Routine CheckWaiting();

    int _creatureMaxCount = 0;
    RoutineHandle _waiting;
};
