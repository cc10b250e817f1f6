#pragma once

#include "ui/popups/AbstractPopup.h"

/// Invites the player over to the creature camp.
class Popup_GOCreaturesCamp : public AbstractPopup {
public:
    /// `isFromCamp` picks the look of the invitation: from the camp's own button, or from a forgotten island.
    void SetObject(bool /*isFromCamp*/) {}  // TODO(ui)
};
