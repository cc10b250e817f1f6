#pragma once

#include "base/Callback.h"
#include "base/Handle.h"

class FloatingObj;

/// What the board offers the player through a popup beyond its objects: a booster for the mission island, a balloon's
/// reward for a video, and the download of art that a touched thing lacks.
class BoardOffers {
public:
    virtual ~BoardOffers() = default;

    /// Offers the mission booster for the price in pearls or for a video.
    virtual void OfferMissionBooster(Callback<> onAds, Callback<bool> onClose, int pricePearl) = 0;
    /// Offers the balloon's reward for a video.
    virtual void OfferAdsBalloon(Handle<FloatingObj> balloon, Callback<Handle<FloatingObj>> onRewarded) = 0;
    /// Offers to download the art that is missing.
    virtual void OfferDownload() = 0;
    /// Offers to wake the sleeping creature, with or without a video.
    virtual void OfferCreatureWake(int creatureUID, bool withAd) = 0;
};
