#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/time/DateTime.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/streams/Subscription.h"
#include "engine/tweens/Tween.h"
#include "platform/store/PurchaseStore.h"
#include "platform_sdk/ads/AdScenario.h"

class Button;
class Label;
struct GachaPackShopRewardSpec;

namespace GachaViews {

/// What a pack or a video gives, one "name xN" for each row, the running event's currency by its own name.
std::string RewardsText(const std::vector<GachaPackShopRewardSpec>& rewards, std::string_view separator = "\n");

}  // namespace GachaViews

/// One of the event's packs, at the store's price, until it has been bought three times.
class GachaShopUISlot : public Component {
public:
    static constexpr int MaxPurchaseCount = 3;

    void Initialize();
    void SetPurchaseEffect(Callback<std::vector<GachaPackShopRewardSpec>> purchaseEffect) {
        _purchaseEffect = std::move(purchaseEffect);
    }
    void SetPurchaseButton();
    void SetAvailableText();
    void OnClickPurchase();
    int PID() const { return _pid; }

private:
    void Configure(const Properties& properties) override;
    void Bind() override;
    void OnDisable() override;
    Routine WaitForPrice();
    int PurchaseCount() const;
    void OnPurchaseSuccess();
    void OnPurchaseFail(PurchaseFailureReason reason);

    int _pid = 0;
    Handle<Button> _buttonPurchase;
    Handle<SceneObject> _alreadyPurchased;
    Handle<Label> _textAvailableCount;
    Handle<Label> _textPrice;
    Handle<Label> _textContents;
    Callback<std::vector<GachaPackShopRewardSpec>> _purchaseEffect;
    RoutineHandle _priceRoutine;
};

/// Event currency besides the draws: a few videos a day, and the packs. The currency of either flies into its label;
/// it is saved when it is given, and only the label waits for the flight.
class GachaBaseShopPage : public Component {
public:
    void Show(Callback<> onPurchaseEffect = {});
    void Hide();
    void SetAdsButtonState();
    void SetAdsCountText();
    void SetAdsButtonActive(bool isActive);
    void CheckNextDay();
    void OnClickAds();
    void OnPurchaseEffect(const std::vector<GachaPackShopRewardSpec>& rewards);
    void MoveRewardEffect(int amount, bool isDiamondReward, const std::string& source = "purchase");

protected:
    void Bind() override;
    void OnDisable() override;
    virtual void OnCompleteRewarded();
    virtual std::string_view LogName() const { return "GachaShopPage"; }
    /// Whether a pack's currency flies to its label.
    virtual bool HasFlight() const { return true; }

private:
    void OnCancelRewarded();
    void OnFailRewarded(E_ADMobFailureCause cause);
    void TickCoolTime(DateTime startDate);
    void LandFlight();

    std::vector<Handle<GachaShopUISlot>> _shopSlots;
    std::vector<Handle<SceneObject>> _effect;
    Handle<SceneObject> _target;
    Handle<Label> _textAdsCount;
    Handle<Label> _textAdsReward;
    Handle<Button> _buttonAds;
    Handle<SceneObject> _adsBlocker;
    Handle<SceneObject> _coolTimeButton;
    Handle<Label> _textAdsCoolTime;
    SubscriptionBag _adsDisposable;
    Callback<> _onPurchaseEffect;
    Tween _flight;
    /// The flight under way: what it brings, and whether it reports itself as currency events.
    struct Flight {
        int amount = 0;
        bool isDiamondReward = false;
        bool reported = false;
    };
    std::optional<Flight> _flying;
};
