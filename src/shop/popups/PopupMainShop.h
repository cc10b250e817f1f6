#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "base/Geometry.h"
#include "base/Handle.h"
#include "engine/tweens/Tween.h"
#include "engine/widgets/controls/RecyclingList.h"
#include "ui/popups/AbstractPopup.h"

class Animator;
class FadeGroup;
class CampPoolItemContainer;
class Image;
class CampObjectBase;
class Label;
class LocalizationText;
class ShopDecorationSlot;
class ShopDyeSlot;
class ShopEggSlot;
class ShopMagicWandEggSlot;
class ShopSpecialGoodsSlot;
class ShopSubscriptionSlot;
class ShopSubscriptionSlot_IOS;
class ShopTodaySlot;
class ShopCreatureCampSlot;
class UICoinBar;
class UIDiamondBar;
class UIPearlBar;
struct CreatureCampShopSpec;
struct DailyStoreItem;
struct DiamondShopSpec;
struct EggShopSpec;
struct ObjectShopSpec;
struct ObjectSpec;

/// The shop: a row of tabs for the camp the player is in, a list of offers for the chosen tab, and the player's
/// currencies. The cells spend; the shop puts what was bought on the board and, on closing, points at it.
class PopupMainShop final : public AbstractPopup, public ListSource {
public:
    NAMED_ENUM(E_ShopType, CHEST, DAILY, EGGSHOP, DIAMONDSHOP, DECORATION, DYE, MAGICWAND_EGG, CHEST_COIN);
    NAMED_ENUM(E_From, VIP, ETC, DIAMONDBAR);

    static constexpr int REFRESH_DAILY_STORE_MAX = 1;
    static constexpr std::string_view TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr float cellViewSize = 280;

    /// Queues the shop and switches it to the tab.
    static void Open(E_ShopType tab, E_From from);

    void Show() override;
    void Hide() override;
    bool IsShowing() const { return _bShowing; }

    void SetMode(E_ShopType type, E_From from);
    void SetLatestMode(E_From from) { SetMode(latestShopType, from); }
    void SetMagicWandEggItem(Handle<CampObjectBase> obj) { magicWandEggItem = std::move(obj); }
    void ShowSpecialGoods(int moveTab);

    void OnSpecialGoodsButton();
    void OnDialyButton();
    void OnEggShopButton();
    void OnDiamondShopButton();
    void OnDecorationShopButton();
    void OnDyeShopButton();
    void OnBtnClose();

    void ShowSpecialGoodsShop(int moveTab);
    void ShowDailyShop();
    void ShowEggShop();
    void ShowDiamondShop();
    void ShowDecorationShop();
    void ShowDyeShop();
    void ShowMagicWandEggShop();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override;

    void OnSpecialGoodsPurchaseSuccess(ShopSpecialGoodsSlot& slot, const ObjectShopSpec& spec,
                                       const ObjectSpec& objectspec, Vec3 position);
    void OnEggPurchaseSuccess(const EggShopSpec& spec, const ObjectSpec& eggspec, Vec3 position);
    void OnDiamondPaymentSuccess(const DiamondShopSpec& spec, Vec3 position);
    void OnSubscriptionPaymentSuccess(const DiamondShopSpec& spec, Vec3 position);
    void OnSubscriptionRewardClaimSuccess(const DiamondShopSpec& spec, Vec3 position);
    void OnDecorationPurchaseSuccess(ShopCreatureCampSlot& slot, const CreatureCampShopSpec& spec,
                                     const ObjectSpec& objectSpec, Vec3 position);
    void OnDyePurchaseSuccess(ShopCreatureCampSlot& slot, const CreatureCampShopSpec& spec,
                              const ObjectSpec& objectSpec, Vec3 position);
    void OnMagicWandEggPurchaseSuccess(const ObjectSpec& eggspec, Vec3 position);
    void OnDailyShopPurchaseSuccess(ShopTodaySlot& slot, const std::pair<int, std::shared_ptr<DailyStoreItem>>& item,
                                    const ObjectSpec& objectspec, Vec3 position, int realcost,
                                    int pearlbalancebeforepurchase);

    // The daily tab.
    void OnDailyShopRefreshed();
    void OnBtnRefreshDailyStore();
    void OnCallbackAdsSuccess();
    bool IsRefreshDailyStoreEnable() const { return _refreshDailyStoreCount > 0; }
    static bool IsAdsSlotAvailable();

    E_ShopType CurrentShopType() const { return currentShopType; }
    E_ShopType LatestShopType() const { return latestShopType; }
    E_From FROM = E_From::ETC;
    /// The wand that opened the wand page; it pays for one egg while it stands on the board.
    Handle<CampObjectBase> magicWandEggItem;

    // What the current tab lists, for those who look in.
    const std::vector<std::shared_ptr<ObjectShopSpec>>& SpecialGoods() const { return specialShopItemList; }
    const std::vector<std::shared_ptr<EggShopSpec>>& Eggs() const { return eggShopItemList; }
    const std::vector<std::shared_ptr<CreatureCampShopSpec>>& Decorations() const { return decorationShopItemList; }
    const std::vector<std::shared_ptr<CreatureCampShopSpec>>& Dyes() const { return dyeShopItemList; }
    const std::vector<std::shared_ptr<DiamondShopSpec>>& Diamonds() const { return diamondShopItemList; }
    const std::vector<std::pair<int, std::shared_ptr<DailyStoreItem>>>& DailyGoods() const { return dailyShopItemList; }
    bool IsSoldOutShown() const;
    bool IsWifiOffShown() const;
    RecyclingList& List() { return *scrollView; }

private:
    void Bind() override;
    void CorvantaAwake() override;
    void CorvantaOnDestroy() override;
    void Update() override;

    void DeactivateAllTabs();
    /// The card that the list puts in a bought good's place comes in as the flash over that place fades: under the
    /// flash, the bought good's name would read as that card's.
    void HoldUnderFlash(Vec3 position);
    void LetHeldCardShow();
    void MarkTab(E_ShopType tab);
    void ShowWindowForCamp();
    void ShowSoldOutIfEmpty(bool empty);
    void showRefreshDailyStore();
    void SetMagicWandEggCount();
    void RememberScrollPlace();
    void JumpToRemembered(E_ShopType tab);
    void RecordBought(const Handle<CampObjectBase>& object, bool highlight);
    /// Goods that float in a bubble come down at the view's middle: the place is kept in purchase order with the rest,
    /// so that closing goes to them when they came last.
    void RecordFloatingGoods();
    void ShowEffGetEffect(const ObjectSpec& spec, Vec3 position);
    void ShowDiamondGetEffect(const DiamondShopSpec& spec, Vec3 position);
    void ShowAllPurchaseEffect();

    template <typename Spec>
    static std::vector<std::shared_ptr<Spec>> Arrange(std::vector<std::shared_ptr<Spec>> source, auto isLocked,
                                                      auto isUnlocked, auto seq, auto lockOrder);
    /// How a creature-camp tab reads its saved counts and locks.
    struct CreatureCampRecords {
        int (*purchaseCount)(const CreatureCampShopSpec&);
        bool (*isLocked)(const CreatureCampShopSpec&);
        bool (*isUnlocked)(const CreatureCampShopSpec&);
    };
    /// A tab of the creature camp's goods: those still for sale, open ones first.
    void ShowCreatureCampShop(E_ShopType type, const std::vector<std::shared_ptr<CreatureCampShopSpec>>& list,
                              const CreatureCampRecords& records,
                              std::vector<std::shared_ptr<CreatureCampShopSpec>>& shown);

    Handle<Button> btnBg;
    Handle<Button> btnClose;
    Handle<UICoinBar> textCoin;
    Handle<UIPearlBar> textPearl;
    Handle<UIDiamondBar> textDiamond;
    Handle<SceneObject> currencyBars;
    Handle<SceneObject> PanelMagicWandEgg;
    Handle<Label> txtMagicWandEgg;
    Handle<Image> imgMagicWand;
    Handle<SceneObject> tabWindow_MainShop;
    std::array<Handle<Button>, 4> listTabs;
    std::array<Handle<SceneObject>, 4> listTabsActivated;
    Handle<SceneObject> tabWindow_EventShop;
    std::array<Handle<Button>, 2> listTabs_event;
    std::array<Handle<SceneObject>, 2> listTabsActivated_event;
    Handle<SceneObject> tabWindow_CreatureCampShop;
    std::array<Handle<Button>, 3> listTabs_creatureCamp;
    std::array<Handle<SceneObject>, 3> listTabsActivated_creatureCamp;
    Handle<SceneObject> tabWindow_magicWandEggShop;
    Handle<SceneObject> goWifiOff;
    Handle<Label> textDailyShopRefreshTimerOn;
    Handle<Label> textDailyShopRefreshTimerOff;
    Handle<Button> btnRefreshDailyStore;
    Handle<SceneObject> containerSoldOut;
    Handle<Button> btnSoldOutRefreshDailyStore;
    Handle<SceneObject> goRefresh;
    Handle<SceneObject> goRefreshSoldOut;
    Handle<SceneObject> goDailyTimer;
    bool _bDailyShopRefreshRequested = true;
    int _refreshDailyStoreCount = 0;
    std::string _refreshDailyStoreTime;
    Handle<RecyclingList> scrollView;

    Handle<ShopEggSlot> eggTemplate;
    Handle<ShopSpecialGoodsSlot> specialGoodsTemplate;
    Handle<ShopTodaySlot> todayTemplate;
    Handle<ListCell> adsTemplate;
    Handle<ListCell> diamondTemplate;
    Handle<ShopDecorationSlot> decorationTemplate;
    Handle<ShopDyeSlot> dyeTemplate;
    Handle<ShopMagicWandEggSlot> magicWandEggTemplate;
    Handle<ShopSubscriptionSlot> subscriptionTemplate;
    Handle<ShopSubscriptionSlot_IOS> subscriptionIOSTemplate;

    std::vector<std::shared_ptr<DiamondShopSpec>> diamondShopItemList;
    std::vector<std::shared_ptr<EggShopSpec>> eggShopItemList;
    std::vector<std::pair<int, std::shared_ptr<DailyStoreItem>>> dailyShopItemList;
    std::vector<std::shared_ptr<ObjectShopSpec>> specialShopItemList;
    std::vector<std::shared_ptr<CreatureCampShopSpec>> decorationShopItemList;
    std::vector<std::shared_ptr<CreatureCampShopSpec>> dyeShopItemList;
    std::vector<std::shared_ptr<ObjectSpec>> magicWandEggShopItemList;

    E_ShopType currentShopType = E_ShopType::DIAMONDSHOP;
    bool _bShowing = false;
    /// Whether a tab's list has been built since the shop was shown.
    bool _bTabShown = false;
    std::vector<Vec3> _boughtItemPositions;
    std::vector<Handle<CampObjectBase>> _boughtItemTrans;
    E_ShopType latestShopType = E_ShopType::DYE;
    int dataIndex_dye = 0;
    int dataIndex_deco = 0;
    int dataIndex_diamond = 0;
    float offset_dye = 0;
    float offset_deco = 0;
    float offset_diamond = 0;

    Handle<Animator> atEffect;
    Handle<Label> textCount;
    Handle<LocalizationText> textEggName;
    Handle<SceneObject> effDiamond;
    Handle<SceneObject> effEgg;
    Handle<SceneObject> diamondTarget;
    std::vector<Handle<CampPoolItemContainer>> _listThrows;
    Handle<FadeGroup> _heldUnderFlash;
    Tween _heldTween;
};
