#pragma once

#include "ui/popups/AbstractPopup.h"

/// Wakes a sleeping creature, for diamonds or after an advertisement.
class PopupRoruzeAwake final : public AbstractPopup {
public:
    /// `uID` is the creature that the advertisement would wake; `isActiveAd` offers the advertisement at all.
    void SetInfo(int /*uID*/, bool /*isActiveAd*/) {}  // TODO(ui)
};
