#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

/// Upgrades an object for its price.
class PopupUpgrade final : public AbstractPopup {
public:
    /// `succesCallback` hears once the price is paid; `failCallback` when the player gives up.
    void SetInfo(int /*objectID*/, Callback<> /*succesCallback*/, Callback<> /*failCallback*/) {}  // TODO(ui)
};
