#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;

/// Takes the code of the community page that opens a community reward chest.
class PopupFanpage : public AbstractPopup {
public:
    // TODO(ui)
    void SetObject(CampObjectBase& /*object*/, Callback<> /*onSuccess*/, Callback<> /*onFail*/) {}
};
