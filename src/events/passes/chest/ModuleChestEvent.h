#pragma once

#include <optional>
#include <string>

#include "board/engine/CampEngineModule.h"

/// The seasonal chest event.
class ModuleChestEvent final : public CampEngineModule {
public:
    // TODO(events/passes)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// The event's current level.
    int Level() const { return 0; }  // TODO(events/passes)
    void IncreaseScore(int /*score*/, int /*count*/) {}
    /// The effect that the event adds to a merge of this object, if any.
    std::optional<std::string> CheckMergerEffectTarget(int /*targetId*/, int /*mergeCount*/) { return std::nullopt; }
    /// Tells the server that every reward of the event has been earned.
    void SendEventComplete() {}
};
