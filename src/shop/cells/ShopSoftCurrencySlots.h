#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Geometry.h"
#include "base/Handle.h"
#include "data/specs/CurrencyType.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/RecyclingList.h"

class Animator;
class CampObjectBase;
class Image;
class Label;
class LocalizationText;
struct ObjectSpec;

/// The pieces that every shop cell shows: icon, title, description, price with its currency.
class ShopSlotBase : public ListCell {
public:
    /// The price last shown, which a purchase spends.
    int RealCost() const { return realcost; }
    /// Whether the cell is bound to an offer it can sell.
    virtual bool HasOffer() const = 0;
    /// The words after the count on the lock cover ("mission to go"), empty when they do not show.
    std::string UnlockWordsText() const;
    /// Fires the refresh of the cell's look once the frame is over.
    void RefreshAfterOneFrame();

protected:
    void Bind() override;
    /// Finds a part that a cell kind may lack.
    template <typename T = SceneObject>
    Handle<T> Part(std::string_view name) {
        return Optional<T>(name);
    }

    void SetTexts(const ObjectSpec& object, int descriptionID);
    void SetLevelText(const ObjectSpec& object);
    void SetMainIcon(int objectID);
    void ShowCurrency(eCurrencyType currency);
    void ShowPrice();
    /// Broken data: nothing shows, and nothing can be bought.
    void ShowNothing(const char* what, int id);
    void SetAnimatorState(bool ready, bool unlocked);
    /// The cover: a lock and what it waits for while held back, a tap to open it once ready, nothing once open.
    void ShowLockCover(bool held, bool closed);
    /// The lock cover's words after the count of missions left, in the count's plural form; hidden for any other
    /// condition, which says itself in full.
    void ShowMissionsToGo(std::optional<int> remaining);
    void Fire(std::string_view trigger);
    Vec3 WorldPosition() const;

    Handle<Button> btnSelf;
    Handle<Image> imgMainIcon;
    Handle<LocalizationText> textTitle;
    Handle<LocalizationText> textDescription;
    Handle<Label> textPrice;
    Handle<SceneObject> containerLevelText;
    Handle<LocalizationText> textLevel;
    Handle<SceneObject> containerCurrencyIconCoin;
    Handle<SceneObject> containerCurrencyIconPearl;
    Handle<SceneObject> containerCurrencyIconDiamond;
    Handle<Animator> slotAnimator;
    Handle<SceneObject> containerLockCover;
    Handle<SceneObject> containerBeforeLock;
    Handle<SceneObject> containerTapToUnlock;
    Handle<LocalizationText> textUnlockWords;
    int realcost = 0;
};

/// A cell whose offer waits behind a lock cover until it is ready and opened by hand, and that may be sold in a limited
/// number.
class ShopLockedSlot : public ShopSlotBase {
public:
    virtual void OnBtn() = 0;
    virtual void OnLockCoverBtn() = 0;

    bool IsReady() const { return _bReady; }
    bool IsUnlocked() const { return isUnlocked; }

protected:
    void Bind() override;
    /// The limited badge: how many are left, or hidden for an offer without a limit.
    void ShowEdition(std::optional<int> left);
    /// The hand unlock, once the saved mark is set: the cover goes.
    void ShowOpened();

    Handle<Button> btnLockCover;
    Handle<Label> textUnlockCondition;
    Handle<SceneObject> containerLimitedEdition;
    Handle<Label> textLimitedCount;
    bool _bReady = false;
    bool isUnlocked = false;
};

/// A decoration or a dye of the creature camp, or any offer with a mission lock, a discovery lock, a hand unlock and a
/// limited number for sale.
class ShopCreatureCampSlot : public ShopLockedSlot {
public:
    using Success = std::function<void(ShopCreatureCampSlot&, const CreatureCampShopSpec&, const ObjectSpec&, Vec3)>;

    void SetData(std::shared_ptr<CreatureCampShopSpec> spec, Success onPurchaseSuccess);
    void Refresh();
    void RefreshCost();
    void RefreshLockState();
    void RefreshEdition();
    void RefreshCellView() override { Refresh(); }
    void OnBtn() override;
    void OnLockCoverBtn() override;
    void Unlock();
    bool CheckAndSpendCurrency();
    void ShowCurrencyShortagePopup();

    bool HasOffer() const override { return _spec && _objectSpec; }
    const std::shared_ptr<CreatureCampShopSpec>& spec() const { return _spec; }
    /// What the limited badge shows, or nothing when the offer has no limit.
    std::optional<int> LimitedCount() const;
    std::string UnlockConditionText() const;
    /// Answers a tap on a card that is held back with what must happen first.
    void TellWhyHeldBack();

    int sequence = 0;

protected:
    struct Rules {
        int (*cost)(const CreatureCampShopSpec&);
        bool (*missionLock)(const CreatureCampShopSpec&);
        bool (*discoveryLock)(const CreatureCampShopSpec&);
        bool (*unlockStatus)(const CreatureCampShopSpec&);
        void (*setUnlock)(const CreatureCampShopSpec&);
        int (*purchaseCount)(const CreatureCampShopSpec&);
        void (*increment)(const CreatureCampShopSpec&);
        const char* purpose;
        int diamondWhere;
        bool sendsAppEvent;
    };
    virtual const Rules& GetRules() const = 0;

private:
    std::shared_ptr<CreatureCampShopSpec> _spec;
    std::shared_ptr<ObjectSpec> _objectSpec;
    Success PURCHASE_SUCCESS;
};

/// A decoration of the creature camp.
class ShopDecorationSlot final : public ShopCreatureCampSlot {
protected:
    const Rules& GetRules() const override;
};

/// A dye of the creature camp.
class ShopDyeSlot final : public ShopCreatureCampSlot {
protected:
    const Rules& GetRules() const override;
};

/// An object of the special goods, or of the event camp's shop.
class ShopSpecialGoodsSlot final : public ShopLockedSlot {
public:
    using Success = std::function<void(ShopSpecialGoodsSlot&, const ObjectShopSpec&, const ObjectSpec&, Vec3)>;

    void SetData(std::shared_ptr<ObjectShopSpec> spec, Success onPurchaseSuccess);
    void Refresh();
    void RefreshCost();
    void RefreshLockState();
    void RefreshEdition();
    void RefreshCellView() override {
        RefreshCost();
        RefreshEdition();
    }
    void OnBtn() override;
    void OnLockCoverBtn() override;
    bool CheckAndSpendCurrency();

    bool HasOffer() const override { return _spec && _objectSpec; }
    const std::shared_ptr<ObjectShopSpec>& spec() const { return _spec; }

    int sequence = 0;

private:
    std::shared_ptr<ObjectShopSpec> _spec;
    std::shared_ptr<ObjectSpec> _objectSpec;
    Success PURCHASE_SUCCESS;
};

/// An egg of the egg shop.
class ShopEggSlot final : public ShopSlotBase {
public:
    using Success = std::function<void(const EggShopSpec&, const ObjectSpec&, Vec3)>;

    void SetData(std::shared_ptr<EggShopSpec> spec, Success onPurchaseSuccess);
    void RefreshCost();
    void RefreshLockState();
    void RefreshCellView() override { RefreshCost(); }
    void OnBtn();
    void OnLockCoverBtn();
    bool CheckAndSpendCurrency();

    bool HasOffer() const override { return _spec && _objectSpec; }
    const std::shared_ptr<EggShopSpec>& spec() const { return _spec; }
    bool IsLocked() const { return isLocked; }
    bool IsUnlockConditionMet() const { return isUnlockConditionMet; }

private:
    void Bind() override;

    std::shared_ptr<EggShopSpec> _spec;
    std::shared_ptr<ObjectSpec> _objectSpec;
    Handle<Button> btnLockCover;
    Handle<Label> textUnlockCondition;
    bool isLocked = false;
    bool isUnlockConditionMet = false;
    Success PURCHASE_SUCCESS;
};

/// A good of the day's line-up; reward popups also show an object, a creature or diamonds in it.
class ShopTodaySlot final : public ShopSlotBase {
public:
    using Item = std::pair<int, std::shared_ptr<DailyStoreItem>>;
    using Success = std::function<void(ShopTodaySlot&, const Item&, const ObjectSpec&, Vec3, int realcost,
                                       int pearlbalancebeforepurchase)>;

    void SetData(int sequence, std::shared_ptr<DailyStoreItem> item, Success onPurchaseSuccess);
    void SetCost();
    void RefreshCellView() override { SetCost(); }
    void OnBtn();
    bool CheckAndSpendCurrency();

    void SetObjectSpec(const ObjectSpec& spec, int count);
    void SetCretureSpec(const struct CreatureSpec& spec, int count);
    void SetDiamondReward(int amount);

    bool HasOffer() const override { return _data.second && _objectSpec; }
    const Item& Data() const { return _data; }

    int sequence = 0;

private:
    void Bind() override;

    bool Spend();

    Item _data;
    std::shared_ptr<ObjectSpec> _objectSpec;
    Handle<Label> textDiamondCount;
    std::vector<Handle<SceneObject>> listDiamondImage;
    Success PURCHASE_SUCCESS;
};

/// An egg that a magic wand on the board pays for.
class ShopMagicWandEggSlot final : public ShopSlotBase {
public:
    using Success = std::function<void(const ObjectSpec&, Vec3)>;

    /// `currency` is the wand that opened the shop; it pays only while it still stands on the board.
    void SetData(std::shared_ptr<ObjectSpec> data, Success onPurchaseSuccess, Handle<CampObjectBase> currency);
    void OnBtn();
    bool CheckAndSpendCurrency();

    bool HasOffer() const override { return static_cast<bool>(_data); }
    /// Whether the wand still stands on the board, so that it can pay.
    static bool IsLiveWand(const Handle<CampObjectBase>& wand);

private:
    void Bind() override;

    bool Spend();

    std::shared_ptr<ObjectSpec> _data;
    Handle<CampObjectBase> _currency;
    Success PURCHASE_SUCCESS;
};
