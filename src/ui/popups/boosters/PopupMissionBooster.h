#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

/// Summons the next mission island at once: for pearls, after an advertisement, or free the first time.
class PopupMissionBooster final : public AbstractPopup {
public:
    /// `adsCallback` summons; `pearCallback` hears whether the pearls were paid.
    void SetInfo(Callback<> /*adsCallback*/, Callback<bool> /*pearCallback*/, int /*pearCount*/) {}  // TODO(ui)
};
