#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/Geometry.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/routines/Routine.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/RecyclingList.h"

class Label;
class LocalizationText;
enum class ServerError;

/// A diamond subscription in the shop: what it gives, and once held the claim of the day's diamonds with the time to
/// the next one. New subscriptions are no longer sold, so a cell that would offer one hides itself.
class ShopSubscriptionSlotBase : public ListCell {
public:
    using Callback = std::function<void(const DiamondShopSpec&, Vec3)>;

    void SetData(std::shared_ptr<DiamondShopSpec> spec, Callback onSubscriptionPaymentSuccess,
                 Callback onSubscriptionRewardClaimSuccess);
    void RefreshSubscriptionStatus();
    void RefreshUIs();
    void SetReadyToClaimReward();
    void SetAllRewardClaimed();
    void SetStandByForNextReward();
    void SetTexts();
    void SetValueRibbon();
    void OnIAPInitialized();
    void CheckNextRewardTimer();
    void CheckNextSubscriptionTimer();
    void UpdateTimer(double sec);
    void RefreshTimer();
    void OnBtn();
    void ClaimReward();
    void OnClaimComplete();
    void OnClaimFailed(ServerError errorCode);
    void OnCompletePurchase(const std::string& productId);
    void OnPurchaseFailed(const std::string& pid);
    void RefreshCellView() override { RefreshSubscriptionStatus(); }

    /// The countdown as the cell shows it: hours of the day, minutes and seconds.
    static std::string TimerText(double sec);

    bool IsRewardable() const { return isRewardable; }
    bool IsPurchaseable() const { return isPurchaseable; }

protected:
    /// How many diamonds the period gives, claimed daily.
    virtual int PeriodDays() const = 0;
    /// Reads the flags of the held product; false when there is none.
    virtual bool ReadStatus() = 0;
    virtual int RewardCount() const = 0;
    virtual double RemainingTimeForNextReward() const = 0;
    virtual double RemainingTime() const = 0;
    virtual void Renew(bool force) = 0;
    virtual void Claim() = 0;
    /// Shows the popup that sells the product.
    virtual void OpenPurchasePopup() = 0;
    /// Re-reads the held product after a purchase.
    virtual void AfterPurchase() {}
    virtual bool RefreshesOnBinding() const { return true; }
    /// Whether the cell says so when the store does not know its product.
    virtual bool LogsMissingProduct() const { return false; }
    virtual void AfterStatus() {}

    Routine NextRewardTimer();
    Routine NextSubscriptionTimer();
    void Bind() override;
    void OnPause(bool paused) override;

    std::shared_ptr<DiamondShopSpec> _spec;
    Handle<SceneObject> containerBuy;
    Handle<Label> textTotalDiamond;
    Handle<Label> textWeeklyDiamond;
    Handle<Label> textDailyDiamond;
    Handle<Label> textPrice;
    Handle<SceneObject> containerValueRibbon;
    Handle<SceneObject> containerSub;
    Handle<Label> textTimer;
    Handle<Label> textDailyDiamondSub;
    Handle<Button> btnSelf;
    Handle<LocalizationText> textTitle;
    Handle<SceneObject> containerPurchaseButton;
    Handle<SceneObject> containerRewardClaimButton;
    Handle<Label> textRewardCount;
    Callback PAYMENT_SUCCESS;
    Callback REWARD_CLAIM_SUCCESS;
    bool isReady = false;
    bool isAllRewardCompleted = false;
    bool isOnSubscription = false;
    bool isPurchaseable = false;
    bool isRewardable = false;
    RoutineHandle coroutineTImer;
    float remainedSecond = 0;
    bool _waitingForStore = false;
};

/// The weekly subscription.
class ShopSubscriptionSlot final : public ShopSubscriptionSlotBase {
protected:
    int PeriodDays() const override { return 7; }
    bool ReadStatus() override;
    int RewardCount() const override;
    double RemainingTimeForNextReward() const override;
    double RemainingTime() const override;
    void Renew(bool force) override;
    void Claim() override;
    void OpenPurchasePopup() override;
    void AfterPurchase() override;
};

/// The 30-day product.
class ShopSubscriptionSlot_IOS final : public ShopSubscriptionSlotBase {
public:
    const int SECONDS_BETWEEN_REWARD = 20;
    const int SECONDS_BETWEEN_REWARD_REAL = 86400;
    const int SECONDS_PER_SUBSCRIPTION = 2592000;
    const int SECONDS_PER_SUBSCRIPTION_REAL = 2592000;

protected:
    int PeriodDays() const override { return 30; }
    bool ReadStatus() override;
    int RewardCount() const override;
    double RemainingTimeForNextReward() const override;
    double RemainingTime() const override;
    void Renew(bool force) override;
    void Claim() override;
    void OpenPurchasePopup() override;
    bool RefreshesOnBinding() const override { return false; }
    bool LogsMissingProduct() const override { return true; }
    void AfterStatus() override { SetTexts(); }
};
