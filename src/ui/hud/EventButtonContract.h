#pragma once

#include "base/Signal.h"

/// The badge of a live event's button, which the folding event menu counts.
class IEventRedDot {
public:
    virtual ~IEventRedDot() = default;

    virtual bool HasRedDot() const = 0;
    virtual int RedDotCount() const = 0;

    /// Raise it when the badge or its count changes, and whenever the button turns from hidden to visible.
    Signal<> OnRedDotChanged;
};

/// The button of a live event that has a bar to entry.
class IEventCreaturePower {
public:
    virtual ~IEventCreaturePower() = default;

    /// The player cannot take part at present, by the event's own rule.
    virtual bool IsCreaturePowerInsufficient() const = 0;
};
