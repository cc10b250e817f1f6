#pragma once

#include <optional>

#include "core/resources/E_Resource.h"

/// The popups by their ids, for the code beneath them that shows one without filling it, hides one, or waits until
/// none shows. The popups are made on first use, so a question asked before any exists makes them.
class Popups {
public:
    virtual ~Popups() = default;

    /// Shows the popup now if none shows; otherwise it waits behind those of the same or a higher priority.
    virtual void Show(E_Resource id) = 0;
    virtual void Hide(E_Resource id) = 0;
    virtual bool IsShow(E_Resource id) const = 0;
    /// Whether any popup shows.
    virtual bool IsShowingPopup() const = 0;
    /// The one drawn on top; none while none shows.
    virtual std::optional<E_Resource> TopPopup() const = 0;
    /// Whether a popup that shows holds the board still: one that lets the player's taps through for its first moment
    /// does not, yet.
    virtual bool IsHoldingTheBoard() const = 0;
};
