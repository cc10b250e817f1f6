#pragma once

#include "base/Callback.h"
#include "ui/popups/AbstractPopup.h"

class CampObjectBase;
class FireFlyMagicBoxConsume;

/// Sells a firefly box's product while its time lasts.
class PopupPurchaseEggPieceBox : public AbstractPopup {
public:
    // TODO(shop)
    void SetObject(CampObjectBase& /*object*/, FireFlyMagicBoxConsume& /*box*/, int /*fid*/, Callback<> /*onSuccess*/,
                   Callback<> /*onFail*/) {}
};
