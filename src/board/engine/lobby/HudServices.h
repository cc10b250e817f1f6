#pragma once

#include "base/Geometry.h"
#include "data/specs/CurrencyType.h"

/// What the heads-up display does for the rest of the game: where a currency's top bar is, the thrown diamonds, the
/// input blocker, the fold-out menu, and the guides that point at its buttons.
class HudServices {
public:
    virtual ~HudServices() = default;

    /// Where the current camp's top bar shows a currency, on the screen; the origin where no bar shows it.
    virtual Vec2 TopBarScreenPosition(eCurrencyType type) const = 0;
    /// Diamonds fly into the top bar.
    virtual void ThrowDiamond(int count) = 0;
    /// Shows the full-screen input blocker and hides the HUD panels, or the reverse.
    virtual void SetUIBlocker(bool enable) = 0;
    /// The fold-out menu is open: its backdrop takes the next tap anywhere to shut it.
    virtual bool IsMenuOpen() const = 0;
    /// Folds the menu shut, as a tap on its backdrop does.
    virtual void ShutMenu() = 0;
    /// Points at the relic button, for the creature that the relic is meant for.
    virtual void PlayTutorialRelic(int targetCreatureEggID) = 0;
    /// Asks a player who has never linked the save to do so.
    virtual void TryGuideToCloudSaving() = 0;
};
