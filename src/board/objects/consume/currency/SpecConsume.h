#pragma once

#include <fmt/format.h>

#include "board/objects/consume/ConsumeBehaviour.h"

struct ConsumeSpec;

/// A kind that is used up for the amount in its consume record: it finds the record, asks for confirmation where the
/// object and the player's option want that, and then grants. Without its record the object is used up for nothing.
class SpecConsume : public ConsumeBehaviour {
public:
    void OnConsume(Callback<bool> onFinished) override;

protected:
    /// The error that names a missing record; "{0}" stands for the object id.
    virtual fmt::format_string<int> MissingSpecMessage() const = 0;
    /// Whether this kind asks before it is used.
    virtual bool IsConfirmed() const { return true; }
    /// Ends with `onFinished(true)`.
    virtual void OnConsumeConfirmed(const ConsumeSpec& spec, Callback<bool> onFinished) = 0;
    /// The player said no: nothing is spent, and the object stays.
    void OnConsumeCanceled() {}
};
