#pragma once

#include <optional>
#include <string>

#include "board/engine/services/ChestEventPoints.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"

/// The seasonal chest event.
class ModuleChestEvent final : public CampEngineModule, public ChestEventPoints {
public:
    // TODO(events/passes)
    void Construct() override { _state = ServiceSlot<ChestEventState>::Binding(*this); }
    void Init() override {}
    void Release() override {}
    void Destroy() override { _state = {}; }

    /// The event's current level.
    int Level() const override { return 0; }  // TODO(events/passes)
    void IncreaseScore(int /*score*/, int /*count*/) override {}
    /// The effect that the event adds to a merge of this object, if any.
    std::optional<std::string> CheckMergerEffectTarget(int /*targetId*/, int /*mergeCount*/) override {
        return std::nullopt;
    }
    /// Tells the server that every reward of the event has been earned.
    void SendEventComplete() override {}
    void CheckPurchaseDelayTime(const StoreProduct& /*product*/) override {}  // TODO(events/passes)

private:
    /// Offers the event's state to the events from `Construct` to `Destroy`.
    ServiceSlot<ChestEventState>::Binding _state;
};
