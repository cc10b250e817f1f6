#pragma once

#include "base/Callback.h"
#include "platform_sdk/ads/AdScenario.h"
#include "ui/popups/AbstractPopup.h"

class Image;
class RoruzeBase;

/// Offers fever for the whole event camp for watching a rewarded video.
class PopupFeverTime : public AbstractPopup {
public:
    /// Extra fever, in seconds, that one video gives.
    static constexpr int RewardedFeverSeconds = 180;

    void SetInfo(Callback<> callback);

protected:
    void Bind() override;
    /// Shows the creature's picture, or hides the picture without one.
    void ShowCreatureIcon(const RoruzeBase* creature);

    virtual void OnButtonFeverTime();
    virtual void OnCompleteRewarded();
    virtual void OnCancelRewarded();
    virtual void OnFailRewarded(E_ADMobFailureCause cause);
    void ShowRewardAds(E_ADMobRewardScenario scenario);

    Handle<Button> _btnClose;
    Handle<Button> _btnCancel;
    Handle<Button> _btnFeverTime;
    Handle<Image> _imgIcon;
    Callback<> _successCallback;

private:
    void Close();
};

/// The main camp's fever boost: a rewarded video for fever of its own for the strongest awake creature.
class PopupFeverBoost final : public PopupFeverTime {
public:
    /// Hides at once when no creature of at least that level with stamina can be offered.
    void SetInfo(int levelCondition, Callback<Handle<RoruzeBase>> callback);

private:
    void OnButtonFeverTime() override;
    void OnCompleteRewarded() override;
    void OnCancelRewarded() override;
    void OnFailRewarded(E_ADMobFailureCause cause) override;

    Handle<RoruzeBase> _target;
    Callback<Handle<RoruzeBase>> _successCallback;
};

/// The event camp's fever on sale: more of it, without a video.
class PopupFeverTimeSale final : public PopupFeverTime {
public:
    static constexpr int SaleFeverSeconds = 300;

private:
    void OnButtonFeverTime() override;
};
