#pragma once

#include <memory>

#include "net/packets/ServerError.h"
#include "shop/SubscriptionProductManager.h"
#include "ui/popups/AbstractPopup.h"

class Button;
class Label;
struct DiamondShopSpec;

/// Hands out one day's diamonds of the weekly subscription per tap, until none is left. The server counts the claims;
/// the diamonds are saved as soon as it has answered.
class PopupSubscriptionRewardClaim : public AbstractPopup {
public:
    void SetSpec(std::shared_ptr<const DiamondShopSpec> spec, const SubscriptionProduct& sp);

    void OnButtonClaim();
    void OnClaimComplete();
    void OnClaimFailed(ServerError error);
    void OnButtonClose() { Hide(); }

protected:
    /// The rewards still to claim.
    virtual int RemainingCount() const { return _sp.GetCurrentRewardsCount(); }
    virtual void SendClaim();
    /// Whether the claim button waits, disabled, for the server's answer.
    virtual bool HoldsButton() const { return true; }
    /// Gives one day's diamonds and saves them.
    void Grant();
    void ShowRemaining(int remaining);

    Handle<Label> _textDailyDiamond, _textTotalDiamond, _textRewardCount;
    Handle<Button> _buttonClaim;
    std::shared_ptr<const DiamondShopSpec> _spec;

private:
    void Bind() override;

    SubscriptionProduct _sp;
};

/// The same for the 30-day product. Its claim button stays usable while a claim is on its way.
class PopupSubscriptionRewardClaim_IOS final : public PopupSubscriptionRewardClaim {
public:
    void SetSpec(std::shared_ptr<const DiamondShopSpec> spec);

protected:
    int RemainingCount() const override { return PeriodProductManager::Instance().GetCurrentRewardsCount(); }
    void SendClaim() override;
    bool HoldsButton() const override { return false; }
};
