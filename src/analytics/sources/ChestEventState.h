#pragma once

/// The chest event's state, as its purchase event reports it. The chest event provides it while the board's modules
/// exist.
class ChestEventState {
public:
    virtual ~ChestEventState() = default;

    /// The event's current level.
    virtual int Level() const = 0;
};
