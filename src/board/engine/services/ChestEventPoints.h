#pragma once

#include <optional>
#include <string>

#include "board/engine/CampModuleRegistry.h"

/// What the seasonal chest event offers the board: the points of merges, and its level.
class ChestEventPoints {
public:
    virtual ~ChestEventPoints() = default;

    static constexpr CampModuleSlot Slot = CampModuleSlot::ChestEvent;

    /// The event's current level.
    virtual int Level() const = 0;
    virtual void IncreaseScore(int score, int count) = 0;
    /// The effect that the event adds to a merge of this object, if any.
    virtual std::optional<std::string> CheckMergerEffectTarget(int targetId, int mergeCount) = 0;
    /// Tells the server that every reward of the event has been earned.
    virtual void SendEventComplete() = 0;
};
