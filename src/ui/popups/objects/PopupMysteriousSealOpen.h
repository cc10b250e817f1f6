#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;
class DimensionConsume;

/// Offers to break a mysterious seal for diamonds, or once a day for an advertisement.
class PopupMysteriousSealOpen : public AbstractPopup {
public:
    // TODO(ui)
    void SetOjbect(CampObjectBase& /*object*/, DimensionConsume& /*dc*/, Callback<> /*onSuccess*/,
                   Callback<> /*onFail*/, bool /*isAd*/) {}
    /// Whether it is open for this seal.
    bool CheckObject(const CampObjectBase& /*object*/) const { return false; }
};
