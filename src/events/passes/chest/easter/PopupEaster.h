#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "events/passes/chest/popups/PopupChestEvent.h"
#include "events/passes/chest/popups/PopupChestNotice.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/AbstractPopup.h"

class Label;

/// The Easter look of the chest event's popup: the same track, without packages; its last claim offers the package.
class PopupEasterEvent : public PopupChestEvent_Base {
protected:
    E_Resource PopupExplanationType() const override { return E_Resource::Popup_Easter_Explanation; }
    bool ShowsExplanationOnTop() const override { return false; }
    bool RaisesMailTrigger() const override { return false; }
    float NextRewardScale() const override { return 1; }
    bool ResetsRewardPictures() const override { return false; }
    void OnAllRewardsClaimed() override;

private:
    void Bind() override { BindTrack(); }
};

/// The Easter explanation; closed, it opens the event popup.
class PopupEasterExplanation : public AbstractPopup {
public:
    void Show() override;
    void Hide() override;
};

/// The Easter teaser, counting down to the start.
class PopupEasterNotice : public PopupChestNotice_Base {};

/// The offer of the first Easter package.
class PopupEasterBM : public AbstractPopup {
public:
    static constexpr int EasterEventId = 1101;

    void OnShow() override;
    void OnHide() override;

private:
    void Bind() override;
    void OnClickPurchase();
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);
    Routine WaitForPrice(std::string productId);

    Handle<Label> _priceText;
    RoutineHandle _price;
};

/// The goodbye of the Easter event, with a way to the community page; it offers the package to a player who took
/// part and did not buy it.
class PopupEasterClose : public AbstractPopup {
public:
    void CorvantaAwake() override {}
    void Hide() override;

private:
    void Bind() override;
    void OnClickHelp();
};
