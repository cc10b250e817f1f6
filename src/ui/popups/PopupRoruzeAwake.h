#pragma once

#include "ui/popups/AbstractPopup.h"

/// Wakes a sleeping creature, for diamonds or after an advertisement.
class PopupRoruzeAwake : public AbstractPopup {
public:
    /// `uID` is the creature that the advertisement would wake; `isShowAdButton` offers the advertisement at all.
    void SetInfo(int /*uID*/, bool /*isShowAdButton*/) {}  // TODO(ui)
};
