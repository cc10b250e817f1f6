#pragma once

#include "board/engine/BoardOffers.h"
#include "board/objects/consume/ObjectPopups.h"
#include "core/ServiceSlot.h"

/// Opens the popups that the board asks for, with the board's data, through `PopupManager`, which it makes on first
/// use as a direct call would. The application binds it at start-up, for as long as it runs.
class BoardPopups final : public ObjectPopups, public BoardOffers {
public:
    BoardPopups() = default;
    BoardPopups(const BoardPopups&) = delete;
    BoardPopups& operator=(const BoardPopups&) = delete;
    ~BoardPopups() override = default;

    void ConfirmConsume(Handle<CampObjectBase> object, Callback<> grant, Callback<> cancel) override;
    void ConfirmUnlock(Handle<CampObjectBase> chest, std::shared_ptr<ChestSpec> spec, bool isEventChest,
                       Callback<> onSuccess, Callback<> onFail) override;
    void InviteToFanpage(Handle<CampObjectBase> chest, Callback<> onSuccess, Callback<> onFail) override;
    bool OfferSealOpen(Handle<CampObjectBase> seal, DimensionConsume& consume, Callback<> onSuccess, Callback<> onFail,
                       bool isAd) override;
    void CloseSealOpen(const CampObjectBase& seal) override;
    void OfferCreatureUnlock(int creatureID, Callback<> onClose) override;
    void ShowCreatureCampWay() override;
    void OfferFeverTime(bool isSale, Callback<> onSuccess) override;
    void ShowCloudSaveSettings() override;
    void ConfirmDonation(Callback<> onGive) override;
    void ConfirmAreaUnlock(Callback<> onConfirmed) override;
    void OfferUpgrade(int objectID, Callback<> onSuccess, Callback<> onFail) override;

    void OfferMissionBooster(Callback<> onAds, Callback<bool> onClose, int pricePearl) override;
    void OfferAdsBalloon(Handle<FloatingObj> balloon, Callback<Handle<FloatingObj>> onRewarded) override;
    void OfferDownload() override;
    void OfferCreatureWake(int creatureUID, bool withAd) override;

private:
    ServiceSlot<ObjectPopups>::Binding _objectPopups{*this};
    ServiceSlot<BoardOffers>::Binding _boardOffers{*this};
};
