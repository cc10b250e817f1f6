#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "data/specs/shops/ProductSpecs.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/RecyclingList.h"

class Animator;
class Image;
class Label;
class LocalizationText;
enum class E_ADMobFailureCause;

/// One bonus item of a diamond pack: its icon and count. In the shop a tap on it describes the item.
class DiamondSlotBonus final : public Component {
public:
    /// With no bonus, hides the badge.
    void SetBonus(const DiamondShopBonus* spec, bool isSelect);
    void OnBtnSelf();
    int BonusID() const { return _spec.BonusID; }

private:
    void Bind() override;

    Handle<SceneObject> containerIcons;
    Handle<Image> imgIcon;
    Handle<SceneObject> containerCount;
    Handle<Label> textCount;
    DiamondShopBonus _spec;
    Handle<Button> btnSelf;
    bool _isSelect = false;
};

/// A pack of diamonds for real money: its size, the store's price, its bonus items, and its dress by kind.
class ShopDiamondSlot final : public ListCell {
public:
    enum class E_BG_TYPE { PUPPLE = 0, YELLOW, BLUE, BASIC, BG_SIZE };
    enum class E_BADGE_TYPE { POPULAR = 0, ONETIME, BASIC, BADGE_SIZE };
    using Success = std::function<void(const DiamondShopSpec&, Vec3)>;

    void SetData(std::shared_ptr<DiamondShopSpec> spec, Success onPaymentSuccess);
    void SetBGType(E_BG_TYPE type);
    void SetTexts();
    void SetMainIcon();
    void SetBonus();
    void SetLimitedEdition();
    void SetValueRibbon() {}
    void SetAnimator();
    void OnIAPInitialized();
    void OnBtn();
    void ShowPurchaseEffect();
    void OnPurchaseSuccess();
    /// Shows a pack without selling it.
    void DisableButton();

    bool IsPopular() const { return _spec && (_spec->IID == 1003 || _spec->IID == 1004); }
    bool IsOnetime() const { return _spec && _spec->Category == DiamondShopSpec::OneTimeCategory; }
    const std::shared_ptr<DiamondShopSpec>& Spec() const { return _spec; }
    std::string PriceText() const;
    int ShownBonusCount() const;
    const std::vector<Handle<DiamondSlotBonus>>& BonusSlots() const { return listBonusSlot; }

private:
    void Bind() override;
    void OnDisable() override;

    Handle<Button> btnSelf;
    Handle<Label> textCount;
    Handle<Label> textPrice;
    Handle<LocalizationText> textTitle;
    std::map<E_BADGE_TYPE, Handle<SceneObject>> dicBadgeGameObject;
    std::map<E_BADGE_TYPE, Handle<Label>> dicBadgeText;
    Handle<SceneObject> containerSpecialBadgeBoundary;
    Handle<SceneObject> labelPopular;
    Handle<SceneObject> labelOnetime;
    std::vector<Handle<DiamondSlotBonus>> listBonusSlot;
    std::map<E_BG_TYPE, Handle<SceneObject>> dicBG;
    Handle<SceneObject> containerMainIcon;
    Handle<Animator> slotAnimator;
    Success PAYMENT_SUCCESS;
    std::shared_ptr<DiamondShopSpec> _spec;
    bool _waitingForStore = false;
    bool _buttonDisabled = false;
};

/// The daily store's first row: once a UTC day, an advertisement for a free object.
class ShopADSSlot final : public ListCell {
public:
    static constexpr int REWARD_OBJECT_ID = 1201101;
    /// Told once the gift floats in its bubble at the view's middle.
    using Bubbled = std::function<void()>;

    void SetData(Bubbled onGiftBubbled);
    static bool IsAvailable();
    static bool IsDailyAdAvailable();
    void SetLevelText();
    void RefreshUI();
    void UpdateCooldownText();
    /// The countdown to the next UTC midnight, as the cell shows it.
    static std::string CooldownText(double secondsLeft);
    void OnButtonWatchAds();
    void OnAdStart();
    void OnCompleteAds();
    void OnCancelAds() {}
    void OnFailAds(E_ADMobFailureCause cause);

private:
    void Bind() override;
    void OnEnable() override;
    void Update() override;

    Handle<Button> btnWatchAds;
    Handle<SceneObject> containerLevelText;
    Handle<LocalizationText> textLevel;
    Handle<SceneObject> goAvailable;
    Handle<SceneObject> goCompleted;
    Handle<Label> textCooldown;
    Handle<LocalizationText> textItemName;
    Handle<Image> imgRewardIcon;
    Handle<Animator> slotAnimator;
    Bubbled GIFT_BUBBLED;
    bool _isWatched = false;
};
