#pragma once

#include <optional>
#include <vector>

#include "board/objects/consume/containers/TimedOfferConsume.h"

class Animator;
class SpriteRenderer;
struct ObjectSpec;

/// A mysterious seal: it holds one object or creature for a limited time, and releases it for diamonds or, for one
/// kind of content once a day, for an advertisement. Once it is paid for, its contents are out at once, so that no save
/// or change of camp can find a paid seal still closed; the seal only plays its breaking afterwards.
class DimensionConsume final : public TimedOfferConsume {
public:
    void Initialize(CampObjectBase& host) override;
    void OnCreated() override;
    void OnSpawn() override;
    void OnDespawn() override;
    void OnSold() override;
    void OnConsume(Callback<bool> onFinished) override;
    void OnAdConsume(Callback<bool> onFinished) override;

    void SetContainedItem(int id);
    /// The object or creature id inside.
    int GetHostObjectContainedID() const;
    /// The diamonds that break the seal.
    int Price() const { return _price; }
    /// Its contents may be had for an advertisement now.
    bool IsDimensionRvOptionEnabled() const;
    /// One advertisement a UTC day, for all seals together.
    static bool IsDailyAdAvailable();

    void RefreshAdsButton();
    /// Another seal's free video was watched today.
    void HideAdsButton();
    /// Releases the contents, as a purchase does.
    void SpawnContainedItemForAds() { SpawnContainedItem(); }

    void ShowCreatedEffect();
    /// How large a held picture is drawn that no frame fits: a wide object smaller than a one-cell one, a creature by
    /// its level.
    static float FallbackObjectScale(const ObjectSpec& spec);
    static float FallbackCreatureScale(int level);
    static void SetOrderInLayerToZero(const std::vector<Handle<SpriteRenderer>>& renderers);
    /// Shifts the renderers' orders so that the highest of them becomes `highestOrderInLayer`.
    static void SetHighestOrderInLayer(int highestOrderInLayer, const std::vector<Handle<SpriteRenderer>>& renderers);

    /// The answers of the purchase popup.
    void OnPurchaseSuccess();
    void OnPurchaseFail();

private:
    void OnTimeOver() override;
    void OnTimerStarted() override;

    void OpenPurchasePopup(Callback<bool> onFinished, bool isAd);
    Routine Pop();
    void OnPopAnimFinished(int step);
    void FinishPop();
    void CleanUp();
    void SpawnContainedItem();
    void UpdateSkin();
    /// How small the held skin must be to fit into "pivotSkin", never enlarged; none without both rectangles.
    std::optional<float> FittedScale(const std::optional<Rect>& skinRect) const;
    void DestroyHeldSkin();
    void ReportDeal(int deal) const;

    Callback<bool> _consumeFinished;
    Handle<SceneObject> _uiAdsButton;
    Handle<SceneObject> _pivotSkin;
    Handle<SceneObject> _goSkin;
    int _price = 0;
    Handle<Animator> _animator;
    bool _isPoped = false;
    bool _isReleased = false;
    bool _isAdsButtonWired = false;
};
