#pragma once

#include <optional>
#include <string>

#include "analytics/sources/ChestEventState.h"
#include "board/engine/CampModuleRegistry.h"

struct StoreProduct;

/// What the seasonal chest event offers the board: the points of merges, beside the state that analytics reads.
class ChestEventPoints : public ChestEventState {
public:
    ~ChestEventPoints() override = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::ChestEvent;

    virtual void IncreaseScore(int score, int count) = 0;
    /// The effect that the event adds to a merge of this object, if any.
    virtual std::optional<std::string> CheckMergerEffectTarget(int targetId, int mergeCount) = 0;
    /// Tells the server that every reward of the event has been earned.
    virtual void SendEventComplete() = 0;
    /// Reports the time since the event's last pack purchase, once a pack is bought.
    virtual void CheckPurchaseDelayTime(const StoreProduct& product) = 0;
};
