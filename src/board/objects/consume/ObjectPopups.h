#pragma once

#include <memory>

#include "base/Callback.h"
#include "base/Handle.h"

class CampObjectBase;
class DimensionConsume;
struct ChestSpec;

/// What the board's objects ask the player, or tell them, through a popup as they are tapped or used up. The object
/// decides and grants; the popup only asks and answers through the callbacks.
class ObjectPopups {
public:
    virtual ~ObjectPopups() = default;

    /// Asks whether to use the object up: `grant` on yes, `cancel` on no.
    virtual void ConfirmConsume(Handle<CampObjectBase> object, Callback<> grant, Callback<> cancel) = 0;
    /// Asks whether to pay to unlock the chest; an event's chest asks in its own popup.
    virtual void ConfirmUnlock(Handle<CampObjectBase> chest, std::shared_ptr<ChestSpec> spec, bool isEventChest,
                               Callback<> onSuccess, Callback<> onFail) = 0;
    /// Invites the player to the fan page before the community chest opens.
    virtual void InviteToFanpage(Handle<CampObjectBase> chest, Callback<> onSuccess, Callback<> onFail) = 0;
    /// Offers to break the mysterious seal, for the price or for a video. False when the offer cannot be shown.
    virtual bool OfferSealOpen(Handle<CampObjectBase> seal, DimensionConsume& consume, Callback<> onSuccess,
                               Callback<> onFail, bool isAd) = 0;
    /// Takes the seal's offer down if it shows for this seal.
    virtual void CloseSealOpen(const CampObjectBase& seal) = 0;
    /// Offers the creature that a silhouette holds.
    virtual void OfferCreatureUnlock(int creatureID, Callback<> onClose) = 0;
    /// Points the way to the creature camp.
    virtual void ShowCreatureCampWay() = 0;
    /// Offers the fever time, for a video or, for a sale, for a price.
    virtual void OfferFeverTime(bool isSale, Callback<> onSuccess) = 0;
    /// The settings of the cloud save, as a sign's end shows them.
    virtual void ShowCloudSaveSettings() = 0;
    /// Asks before an object is given to a silhouette of the creature camp.
    virtual void ConfirmDonation(Callback<> onGive) = 0;
    /// Asks before the creature camp's silhouette opens its area.
    virtual void ConfirmAreaUnlock(Callback<> onConfirmed) = 0;
    /// Offers the object's upgrade for its price.
    virtual void OfferUpgrade(int objectID, Callback<> onSuccess, Callback<> onFail) = 0;
};
