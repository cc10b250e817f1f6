#pragma once

#include "base/Callback.h"
#include "base/Handle.h"

class CampObjectBase;
class FireFlyMagicBoxConsume;

/// The shop's popups that the board's objects open as they are tapped. The object decides what follows; the popup only
/// sells and answers through the callbacks. The shop provides them, through `ServiceSlot<ShopPopups>`.
class ShopPopups {
public:
    virtual ~ShopPopups() = default;

    /// Offers the locked firefly box's product, whose spec `fid` names: `onSuccess` once it is bought, `onFail` when
    /// the player declines. False when the offer cannot be shown.
    virtual bool OfferFireflyBox(Handle<CampObjectBase> box, FireFlyMagicBoxConsume& consume, int fid,
                                 Callback<> onSuccess, Callback<> onFail) = 0;
    /// Opens the shop on its page of eggs for the magic wand, which an egg bought there uses up.
    virtual void OpenMagicWandEggs(Handle<CampObjectBase> wand) = 0;
};
