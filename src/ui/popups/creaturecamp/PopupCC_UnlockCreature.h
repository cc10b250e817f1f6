#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

/// Shows the creature that a creature-camp statue waits for.
class PopupCC_UnlockCreature : public AbstractPopup {
public:
    void SetInfo(int /*creatureID*/, Callback<> /*onClose*/) {}  // TODO(ui)
};
