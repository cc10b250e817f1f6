#pragma once

#include <memory>

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;
struct ChestSpec;

/// Unlocks a chest for its price. Success runs once the price is paid; close runs the fail callback.
class PopupObjectUnlock : public AbstractPopup {
public:
    // TODO(ui)
    void SetObject(CampObjectBase& /*object*/, std::shared_ptr<ChestSpec> /*chestspec*/, Callback<> /*onSuccess*/,
                   Callback<> /*onFail*/) {}
};

/// The same for the paid chest of the event camp, with the bonus that it holds.
class PopupObjectUnlock_Event_PaidChest : public AbstractPopup {
public:
    // TODO(ui)
    void SetObject(CampObjectBase& /*object*/, std::shared_ptr<ChestSpec> /*chestspec*/, Callback<> /*onSuccess*/,
                   Callback<> /*onFail*/) {}
};
