#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

/// Upgrades an object for its price.
class PopupUpgrade : public AbstractPopup {
public:
    /// `onSuccess` hears once the price is paid; `onFail` when the player gives up.
    void SetInfo(int /*objectID*/, Callback<> /*onSuccess*/, Callback<> /*onFail*/) {}  // TODO(ui)
};
