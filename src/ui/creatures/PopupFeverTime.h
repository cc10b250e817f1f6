#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

/// Offers fever for the whole event camp for watching a rewarded video.
class PopupFeverTime : public AbstractPopup {
public:
    void SetInfo(Callback<> /*callback*/) {}  // TODO(ui/creatures)
};

/// The event camp's fever on sale: more of it, without a video.
class PopupFeverTimeSale final : public AbstractPopup {
public:
    void SetInfo(Callback<> /*callback*/) {}  // TODO(ui/creatures)
};
