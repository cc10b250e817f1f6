#pragma once

#include "net/cloud/CloudPopupShowData.h"
#include "ui/popups/AbstractPopup.h"

/// Lets the player choose between the cloud copy and the local state.
class PopupCloud_4 : public AbstractPopup {
public:
    void SetData(const CloudPopupShowData& /*data*/, bool /*isForceLoad*/) {}  // TODO(net)
};
