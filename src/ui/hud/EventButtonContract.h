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
    /// Binds its tap and its listener, once however often it is called.
    virtual void Init() = 0;
    virtual void Release() = 0;
    /// Hides it until the offer can be bought; it keeps watching, and comes back by itself.
    virtual void HideUntilBuyable() = 0;
    /// Shows or hides it by whether the offer can be bought, and places the event's face on it again.
    virtual void RefreshEventData() = 0;
};
