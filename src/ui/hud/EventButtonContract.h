#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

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

/// The button of the event camp's one-time offer, which the main camp's column also shows.
class EventOfferHudButton : public Component {
public:
    /// Shows or hides it by whether the offer can be bought, and places the event's face on it again.
    virtual void RefreshEventData() = 0;
};
