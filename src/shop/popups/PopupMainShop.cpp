#include "shop/popups/PopupMainShop.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/SingularManager.h"
#include "base/Random.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "board/engine/cells/CampCell.h"
#include "board/extras/skills/ModuleSkillManager.h"
#include "board/icons/IconManager.h"
#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/sound/SoundManager.h"
#include "core/utils/Ids.h"
#include "core/utils/Texts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "data/specs/shops/ProductSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "save/DataManager.h"
#include "save/player/MPUserExperienceData.h"
#include "save/player/SUserData.h"
#include "shop/InAppPurchaser.h"
#include "shop/ShopUtils.h"
#include "shop/SubscriptionProductManager.h"
#include "shop/cells/ShopDiamondSlots.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "shop/cells/ShopSubscriptionSlots.h"
#include "shop/daily/DailyShopManager.h"
#include "shop/popups/PopupRefreshDailyStore.h"
#include "ui/hud/UICurrencyBar.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupMainShop);

namespace {

constexpr int MagicWandObjectID = 1220101;
constexpr float ThrowRadius = 200;
constexpr float ThrowSeconds = 1;
constexpr int ThrownDiamonds = 10;
constexpr char FlyingDiamond[] = "Eff_Get_fly_UI";
constexpr float PurchasedEffectSeconds = 8;
/// The flash over a bought good holds its look this long, then fades out while the card under it comes in.
constexpr float FlashHoldSeconds = 1.6f;
constexpr float FlashFadeSeconds = 0.4f;

SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

bool IsSubscriptionHeld(const DiamondShopSpec& spec) {
    if (!Global::IAPMgr().GetProduct(spec.PID)) return false;
    const SubscriptionProduct* product = SubscriptionProductManager::Instance().GetSubscriptionProduct(spec.PID);
    if (!product) return false;
    SubscriptionProductManager::Instance().RefreshProduct(spec.PID);
    return product->IsOnSubscription();
}

void SetActive(const Handle<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

void PopupMainShop::Open(E_ShopType tab, E_From from) {
    if (const auto shop = PopupManager::Instance().Show<PopupMainShop>(E_Resource::PopupMainShop)) {
        shop->SetMode(tab, from);
    }
}

void PopupMainShop::Bind() {
    btnBg = Require<Button>("btnBg");
    btnClose = Require<Button>("close");
    textCoin = Require<UICoinBar>("textCoin");
    textPearl = Require<UIPearlBar>("textPearl");
    textDiamond = Require<UIDiamondBar>("textDiamond");
    currencyBars = Require("currencyBars");
    PanelMagicWandEgg = Require("PanelMagicWandEgg");
    txtMagicWandEgg = Require<Label>("txtMagicWandEgg");
    imgMagicWand = Optional<Image>("imgMagicWand");
    tabWindow_MainShop = Require("tabWindow_MainShop");
    tabWindow_EventShop = Require("tabWindow_EventShop");
    tabWindow_CreatureCampShop = Require("tabWindow_CreatureCampShop");
    tabWindow_magicWandEggShop = Require("tabWindow_magicWandEggShop");
    for (int i = 0; i < 4; ++i) {
        listTabs[i] = Require<Button>(fmt::format("tabWindow_MainShop/row/tab{}", i));
        listTabsActivated[i] = Require(fmt::format("tabWindow_MainShop/row/tab{}/on", i));
    }
    for (int i = 0; i < 2; ++i) {
        listTabs_event[i] = Require<Button>(fmt::format("tabWindow_EventShop/row/tab{}", i));
        listTabsActivated_event[i] = Require(fmt::format("tabWindow_EventShop/row/tab{}/on", i));
    }
    for (int i = 0; i < 3; ++i) {
        listTabs_creatureCamp[i] = Require<Button>(fmt::format("tabWindow_CreatureCampShop/row/tab{}", i));
        listTabsActivated_creatureCamp[i] = Require(fmt::format("tabWindow_CreatureCampShop/row/tab{}/on", i));
    }
    goWifiOff = Require("goWifiOff");
    goDailyTimer = Require("goDailyTimer");
    textDailyShopRefreshTimerOn = Require<Label>("textDailyShopRefreshTimerOn");
    textDailyShopRefreshTimerOff = Require<Label>("textDailyShopRefreshTimerOff");
    btnRefreshDailyStore = Require<Button>("btnRefreshDailyStore");
    containerSoldOut = Require("containerSoldOut");
    btnSoldOutRefreshDailyStore = Require<Button>("btnSoldOutRefreshDailyStore");
    goRefresh = Require("goRefresh");
    goRefreshSoldOut = Require("goRefreshSoldOut");
    scrollView = Require<RecyclingList>("cells/list");
    eggTemplate = Require<ShopEggSlot>("ShopEggSlot");
    specialGoodsTemplate = Require<ShopSpecialGoodsSlot>("ShopSpecialGoodsSlot");
    todayTemplate = Require<ShopTodaySlot>("ShopTodaySlot");
    adsTemplate = Optional<ShopADSSlot>("ShopADSSlot");
    diamondTemplate = Require<ShopDiamondSlot>("ShopDiamondSlot");
    decorationTemplate = Require<ShopDecorationSlot>("ShopDecorationSlot");
    dyeTemplate = Require<ShopDyeSlot>("ShopDyeSlot");
    magicWandEggTemplate = Require<ShopMagicWandEggSlot>("ShopMagicWandEggSlot");
    subscriptionTemplate = Require<ShopSubscriptionSlot>("ShopSubscriptionSlot");
    subscriptionIOSTemplate = Require<ShopSubscriptionSlot_IOS>("ShopSubscriptionSlot_IOS");
    atEffect = Require<Animator>("atEffect");
    textCount = Require<Label>("atEffect/plate/textCount");
    textEggName = Require<LocalizationText>("atEffect/plate/textEggName");
    effDiamond = Require("atEffect/plate/effDiamond");
    effEgg = Require("atEffect/plate/effEgg");
    diamondTarget = Require("diamondTarget");
}

void PopupMainShop::CorvantaAwake() {
    textCoin->Init();
    textPearl->Init();
    textDiamond->Init();
    btnClose->OnClick.Add(this, &PopupMainShop::OnBtnClose);
    btnBg->OnClick.Add(this, &PopupMainShop::OnBtnClose);
    btnRefreshDailyStore->OnClick.Add(this, &PopupMainShop::OnBtnRefreshDailyStore);
    btnSoldOutRefreshDailyStore->OnClick.Add(this, &PopupMainShop::OnBtnRefreshDailyStore);
    const auto diamonds = [this] {
        AppEventUtil::PurchaseInfo info = AppEventUtil::purchaseInfo;
        info.where = Purchases::PurchaseWHERE::NONE;
        AppEventUtil::purchaseInfo = info;
        OnDiamondShopButton();
    };
    listTabs[0]->OnClick.Add(this, &PopupMainShop::OnSpecialGoodsButton);
    listTabs[1]->OnClick.Add(this, &PopupMainShop::OnDialyButton);
    listTabs[2]->OnClick.Add(this, &PopupMainShop::OnEggShopButton);
    listTabs[3]->OnClick.Add(this, diamonds);
    listTabs_event[0]->OnClick.Add(this, &PopupMainShop::OnSpecialGoodsButton);
    listTabs_event[1]->OnClick.Add(this, diamonds);
    listTabs_creatureCamp[0]->OnClick.Add(this, &PopupMainShop::OnDecorationShopButton);
    listTabs_creatureCamp[1]->OnClick.Add(this, &PopupMainShop::OnDyeShopButton);
    listTabs_creatureCamp[2]->OnClick.Add(this, diamonds);
    scrollView->SetSource(this);
    EventManager::AddSimpleEventListner(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                        &PopupMainShop::OnDailyShopRefreshed);
}

void PopupMainShop::CorvantaOnDestroy() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                            &PopupMainShop::OnDailyShopRefreshed);
    AbstractPopup::CorvantaOnDestroy();
}

// Showing and hiding.

void PopupMainShop::Show() {
    if (_bShowing) return;
    _bShowing = true;
    _bTabShown = false;
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_TOPBAR_HIDE_REQUESTED);
    AbstractPopup::Show();
    goWifiOff->SetActive(!NetworkManager::Instance().IsNetworkOn());
}

void PopupMainShop::Hide() {
    if (!_bShowing) return;
    _bShowing = false;
    AbstractPopup::Hide();
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_TOPBAR_SHOW_REQUESTED);
    EventManager::TriggerSimpleEvent(SimpleEventType::MAIN_SHOP_CLOSED);
    ShowAllPurchaseEffect();
    atEffect->Object().SetActive(false);
    LetHeldCardShow();
    // The diamonds still on their way go back to the pool at once; their flights end with them.
    for (const Handle<CampPoolItemContainer>& thrown : std::exchange(_listThrows, {})) {
        if (!thrown) continue;
        Tweens::Kill(thrown->Object());
        if (CampEngine::IsConstructed()) CampEngine::Mod_PrefabFct().ReleaseItem(thrown);
    }
    // A wand pays only for the visit it opened.
    magicWandEggItem = {};
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) {
        RememberScrollPlace();
        latestShopType = currentShopType;
    }
}

void PopupMainShop::OnBtnClose() {
    Global::SoundMgr().PlayTap();
    Hide();
}

// Tabs.

void PopupMainShop::ShowWindowForCamp() {
    const eCampType camp = CampEngine::CurrentCampType();
    tabWindow_MainShop->SetActive(camp == eCampType::MAIN);
    tabWindow_EventShop->SetActive(camp == eCampType::EVENT);
    tabWindow_CreatureCampShop->SetActive(camp == eCampType::SUB_CREATURE);
    tabWindow_magicWandEggShop->SetActive(false);
}

void PopupMainShop::SetMode(E_ShopType type, E_From from) {
    if (type == E_ShopType::MAGICWAND_EGG) {
        currencyBars->SetActive(false);
        PanelMagicWandEgg->SetActive(true);
        tabWindow_MainShop->SetActive(false);
        tabWindow_EventShop->SetActive(false);
        tabWindow_CreatureCampShop->SetActive(false);
        tabWindow_magicWandEggShop->SetActive(true);
        ShowMagicWandEggShop();
    } else {
        currencyBars->SetActive(true);
        PanelMagicWandEgg->SetActive(false);
        ShowWindowForCamp();
        switch (type) {
            case E_ShopType::CHEST: OnSpecialGoodsButton(); break;
            case E_ShopType::DAILY: OnDialyButton(); break;
            case E_ShopType::EGGSHOP: OnEggShopButton(); break;
            case E_ShopType::DIAMONDSHOP:
                if (!NetworkManager::Instance().IsNetworkOn() && !_bTabShown) {
                    // A fresh opening offline lists nothing, rather than whatever an earlier visit left.
                    DeactivateAllTabs();
                    MarkTab(E_ShopType::DIAMONDSHOP);
                    currentShopType = E_ShopType::DIAMONDSHOP;
                    diamondShopItemList.clear();
                    ShowSoldOutIfEmpty(true);
                    goWifiOff->SetActive(true);
                    scrollView->ReloadData();
                    _bTabShown = true;
                    break;
                }
                OnDiamondShopButton();
                if (from == E_From::DIAMONDBAR) textDiamond->PlayAnim();
                break;
            case E_ShopType::DECORATION: OnDecorationShopButton(); break;
            case E_ShopType::DYE: OnDyeShopButton(); break;
            case E_ShopType::CHEST_COIN: ShowSpecialGoods(4); break;
            default: break;
        }
    }
    FROM = from;
}

void PopupMainShop::MarkTab(E_ShopType tab) {
    switch (tab) {
        case E_ShopType::CHEST:
            SetActive(listTabsActivated[0], true);
            SetActive(listTabsActivated_event[0], true);
            break;
        case E_ShopType::DAILY: SetActive(listTabsActivated[1], true); break;
        case E_ShopType::EGGSHOP: SetActive(listTabsActivated[2], true); break;
        case E_ShopType::DIAMONDSHOP:
            SetActive(listTabsActivated[3], true);
            SetActive(listTabsActivated_event[1], true);
            SetActive(listTabsActivated_creatureCamp[2], true);
            break;
        case E_ShopType::DECORATION: SetActive(listTabsActivated_creatureCamp[0], true); break;
        case E_ShopType::DYE: SetActive(listTabsActivated_creatureCamp[1], true); break;
        default: break;
    }
}

void PopupMainShop::DeactivateAllTabs() {
    for (const auto& mark : listTabsActivated) SetActive(mark, false);
    for (const auto& mark : listTabsActivated_event) SetActive(mark, false);
    for (const auto& mark : listTabsActivated_creatureCamp) SetActive(mark, false);
    goRefresh->SetActive(false);
    goDailyTimer->SetActive(false);
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) RememberScrollPlace();
}

void PopupMainShop::OnSpecialGoodsButton() {
    Global::SoundMgr().PlayTap();
    DeactivateAllTabs();
    MarkTab(E_ShopType::CHEST);
    ShowSpecialGoodsShop(-1);
}

void PopupMainShop::ShowSpecialGoods(int moveTab) {
    DeactivateAllTabs();
    MarkTab(E_ShopType::CHEST);
    ShowSpecialGoodsShop(moveTab);
}

void PopupMainShop::OnDialyButton() {
    Global::SoundMgr().PlayTap();
    DeactivateAllTabs();
    MarkTab(E_ShopType::DAILY);
    ShowDailyShop();
}

void PopupMainShop::OnEggShopButton() {
    Global::SoundMgr().PlayTap();
    DeactivateAllTabs();
    MarkTab(E_ShopType::EGGSHOP);
    ShowEggShop();
}

void PopupMainShop::OnDiamondShopButton() {
    if (!NetworkManager::Instance().IsNetworkOn()) return;
    Global::SingularMgr().SendSingularEvent(eSingularEventType::Singular_Visit_Diamond_Store);
    Global::SoundMgr().PlayTap();
    DeactivateAllTabs();
    MarkTab(E_ShopType::DIAMONDSHOP);
    ShowDiamondShop();
}

void PopupMainShop::OnDecorationShopButton() {
    Global::SoundMgr().PlayTap();
    DeactivateAllTabs();
    MarkTab(E_ShopType::DECORATION);
    ShowDecorationShop();
}

void PopupMainShop::OnDyeShopButton() {
    Global::SoundMgr().PlayTap();
    DeactivateAllTabs();
    MarkTab(E_ShopType::DYE);
    ShowDyeShop();
}

// Building the lists.

template <typename Spec>
std::vector<std::shared_ptr<Spec>> PopupMainShop::Arrange(std::vector<std::shared_ptr<Spec>> source, auto isLocked,
                                                          auto isUnlocked, auto seq, auto lockOrder) {
    std::vector<std::shared_ptr<Spec>> open;
    std::vector<std::shared_ptr<Spec>> locked;
    for (auto& spec : source) (isLocked(*spec) ? locked : open).push_back(std::move(spec));
    std::ranges::stable_sort(open, [&](const auto& a, const auto& b) {
        const bool ua = isUnlocked(*a);
        const bool ub = isUnlocked(*b);
        if (ua != ub) return ua;
        return seq(*a) < seq(*b);
    });
    std::ranges::stable_sort(locked, [&](const auto& a, const auto& b) { return lockOrder(*a) < lockOrder(*b); });
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

void PopupMainShop::ShowSoldOutIfEmpty(bool empty) {
    containerSoldOut->SetActive(empty);
    goRefreshSoldOut->SetActive(false);
}

void PopupMainShop::ShowSpecialGoodsShop(int moveTab) {
    currentShopType = E_ShopType::CHEST;
    _bTabShown = true;
    std::vector<std::shared_ptr<ObjectShopSpec>> source;
    const eCampType camp = CampEngine::CurrentCampType();
    if (camp == eCampType::MAIN) {
        const auto list = Global::SpecMgr().TryGetObjectShopList();
        source.assign(list.begin(), list.end());
    } else if (camp == eCampType::EVENT) {
        const auto list = Global::SpecMgr().TryGetEventShopList();
        source.assign(list.begin(), list.end());
    }
    std::erase_if(source, [](const auto& spec) {
        return !spec || (spec->limit > 0 && ShopUtils::GetSpecialGoodsPurchaseCount(*spec) >= spec->limit);
    });
    specialShopItemList = Arrange(
        std::move(source), [](const ObjectShopSpec& s) { return ShopUtils::GetSpecialGoodsLockConditionStatus(s); },
        [](const ObjectShopSpec& s) { return ShopUtils::GetSpecialGoodsUnlockStatus(s); },
        [](const ObjectShopSpec& s) { return s.seq; }, [](const ObjectShopSpec& s) { return s.unlockmissioncount; });
    ShowSoldOutIfEmpty(specialShopItemList.empty());
    scrollView->ReloadData();
    if (moveTab != -1) scrollView->JumpToDataIndex(moveTab, 0);
}

void PopupMainShop::ShowEggShop() {
    currentShopType = E_ShopType::EGGSHOP;
    _bTabShown = true;
    const auto all = Global::SpecMgr().TryGetEggShopList();
    if (all.empty()) return;
    std::vector<std::shared_ptr<EggShopSpec>> source;
    const SUserData& user = User();
    const auto experience = Global::DataMgr().UserExperienceData();
    for (const auto& spec : all) {
        if (!spec) continue;
        if (spec->UnlockObjCreatureID != 0 &&
            (!experience || !experience->IsAlreadyDiscoverd(spec->UnlockObjCreatureID) ||
             spec->UnlockMissionCount + 2 > user.Missionlevel + user.BonusMissionLevel)) {
            continue;
        }
        source.push_back(spec);
    }
    eggShopItemList = Arrange(
        std::move(source), [](const EggShopSpec& s) { return ShopUtils::GetEggLockConditionStatus(s); },
        [](const EggShopSpec& s) { return ShopUtils::GetEggUnlockStatus(s); },
        [](const EggShopSpec& s) { return s.Seq; }, [](const EggShopSpec& s) { return s.UnlockMissionCount; });
    ShowSoldOutIfEmpty(eggShopItemList.empty());
    scrollView->ReloadData();
}

void PopupMainShop::ShowDecorationShop() {
    ShowCreatureCampShop(E_ShopType::DECORATION, Global::SpecMgr().TryGetDecoShopList(),
                         {&ShopUtils::GetDecorationPurchaseCount, &ShopUtils::GetDecorationLockConditionStatus,
                          &ShopUtils::GetDecorationUnlockStatus},
                         decorationShopItemList);
}

void PopupMainShop::ShowDyeShop() {
    ShowCreatureCampShop(
        E_ShopType::DYE, Global::SpecMgr().TryGetDyeShopList(),
        {&ShopUtils::GetDyePurchaseCount, &ShopUtils::GetDyeLockConditionStatus, &ShopUtils::GetDyeUnlockStatus},
        dyeShopItemList);
}

void PopupMainShop::ShowCreatureCampShop(E_ShopType type,
                                         const std::vector<std::shared_ptr<CreatureCampShopSpec>>& list,
                                         const CreatureCampRecords& records,
                                         std::vector<std::shared_ptr<CreatureCampShopSpec>>& shown) {
    currentShopType = type;
    _bTabShown = true;
    std::vector<std::shared_ptr<CreatureCampShopSpec>> source(list.begin(), list.end());
    std::erase_if(source, [&records](const auto& spec) {
        return !spec || (spec->Limit > 0 && records.purchaseCount(*spec) >= spec->Limit);
    });
    shown = Arrange(
        std::move(source), records.isLocked, records.isUnlocked, [](const CreatureCampShopSpec& s) { return s.Seq; },
        [](const CreatureCampShopSpec& s) { return s.Unlockmissioncount; });
    ShowSoldOutIfEmpty(shown.empty());
    scrollView->ReloadData();
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) JumpToRemembered(type);
}

void PopupMainShop::ShowDiamondShop() {
    currentShopType = E_ShopType::DIAMONDSHOP;
    _bTabShown = true;
    std::vector<std::shared_ptr<DiamondShopSpec>> list;
    // Subscriptions first, and only while the player holds one.
    for (const auto& spec : Global::SpecMgr().TryGetSubscriptionDiamondShopList()) {
        if (spec && IsSubscriptionHeld(*spec)) list.push_back(spec);
    }
    const auto normalList = Global::SpecMgr().TryGetNormalDiamondShopList();
    std::vector<std::shared_ptr<DiamondShopSpec>> normal;
    for (const auto& spec : normalList) {
        if (!spec) continue;
        if (spec->Category == 1) ShopUtils::ConversionPurchasedOneTimeData(spec->PID);
        if (spec->Category == 1 && ShopUtils::IsPurchasedOneTimeItem(spec->PID)) continue;
        normal.push_back(spec);
    }
    // Packs that share their price with another come first; the keys are taken before the sort moves the rows.
    std::map<const DiamondShopSpec*, int> keys;
    for (const auto& spec : normal) {
        const bool shared = std::ranges::any_of(
            normal, [&](const auto& other) { return other != spec && other->Price == spec->Price; });
        keys[spec.get()] = shared ? spec->Seq : spec->Seq + 9999;
    }
    std::ranges::stable_sort(normal, [&](const auto& a, const auto& b) { return keys[a.get()] < keys[b.get()]; });
    list.insert(list.end(), normal.begin(), normal.end());
    diamondShopItemList = std::move(list);
    ShowSoldOutIfEmpty(diamondShopItemList.empty());
    scrollView->ReloadData();
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) JumpToRemembered(E_ShopType::DIAMONDSHOP);
}

void PopupMainShop::ShowMagicWandEggShop() {
    currentShopType = E_ShopType::MAGICWAND_EGG;
    _bTabShown = true;
    SetMagicWandEggCount();
    magicWandEggShopItemList.clear();
    const auto experience = Global::DataMgr().UserExperienceData();
    const auto& eggs = Global::SpecMgr().GetEggList();
    for (auto it = eggs.rbegin(); it != eggs.rend(); ++it) {
        if (*it && experience && experience->IsAlreadyDiscoverd((*it)->ObjectID))
            magicWandEggShopItemList.push_back(*it);
    }
    ShowSoldOutIfEmpty(false);
    scrollView->ReloadData();
}

void PopupMainShop::SetMagicWandEggCount() {
    if (imgMagicWand) IconManager::Instance().SetIconIntoImage(*imgMagicWand, MagicWandObjectID);
    const Utils::ChainAndLevel wand = Utils::ParseObjectID(MagicWandObjectID);
    const auto count = static_cast<int>(CampEngine::GetCampObjects(wand.chainID, wand.level, true).size());
    txtMagicWandEgg->SetText(Utils::GetThreeDigitSeperatedString(count));
}

// Scroll memory of the creature camp.

void PopupMainShop::RememberScrollPlace() {
    if (scrollView->NumberOfCells() == 0) return;
    const int index = scrollView->StartDataIndex();
    const float offset = (scrollView->ScrollPosition() - scrollView->ScrollPositionOf(index)) / cellViewSize;
    switch (currentShopType) {
        case E_ShopType::DIAMONDSHOP:
            dataIndex_diamond = index;
            offset_diamond = offset;
            break;
        case E_ShopType::DECORATION:
            dataIndex_deco = index;
            offset_deco = offset;
            break;
        case E_ShopType::DYE:
            dataIndex_dye = index;
            offset_dye = offset;
            break;
        default: break;
    }
}

void PopupMainShop::JumpToRemembered(E_ShopType tab) {
    switch (tab) {
        case E_ShopType::DIAMONDSHOP: scrollView->JumpToDataIndex(dataIndex_diamond, offset_diamond); break;
        case E_ShopType::DECORATION: scrollView->JumpToDataIndex(dataIndex_deco, offset_deco); break;
        case E_ShopType::DYE: scrollView->JumpToDataIndex(dataIndex_dye, offset_dye); break;
        default: break;
    }
}

// The list.

int PopupMainShop::GetNumberOfCells(RecyclingList& /*list*/) {
    switch (currentShopType) {
        case E_ShopType::CHEST: return static_cast<int>(specialShopItemList.size());
        case E_ShopType::DAILY:
            return static_cast<int>(dailyShopItemList.size()) + (adsTemplate && IsAdsSlotAvailable() ? 1 : 0);
        case E_ShopType::EGGSHOP: return static_cast<int>(eggShopItemList.size());
        case E_ShopType::DIAMONDSHOP: return static_cast<int>(diamondShopItemList.size());
        case E_ShopType::DECORATION: return static_cast<int>(decorationShopItemList.size());
        case E_ShopType::DYE: return static_cast<int>(dyeShopItemList.size());
        case E_ShopType::MAGICWAND_EGG: return static_cast<int>(magicWandEggShopItemList.size());
        default: return 0;
    }
}

float PopupMainShop::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
    return cellViewSize;
}

Handle<ListCell> PopupMainShop::GetCellView(RecyclingList& list, int dataIndex) {
    const auto at = [dataIndex](const auto& items) { return items.at(static_cast<std::size_t>(dataIndex)); };
    switch (currentShopType) {
        case E_ShopType::CHEST: {
            auto& cell = list.TakeCell(*specialGoodsTemplate);
            cell.SetData(at(specialShopItemList), [this](auto& slot, const auto& spec, const auto& object, Vec3 pos) {
                OnSpecialGoodsPurchaseSuccess(slot, spec, object, pos);
            });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::DAILY: {
            const bool ads = adsTemplate && IsAdsSlotAvailable();
            if (ads && dataIndex == 0) {
                auto& cell = list.TakeCell(*adsTemplate.As<ShopADSSlot>());
                cell.SetData();
                return Handle<ListCell>(&cell);
            }
            const auto& [sequence, item] = dailyShopItemList.at(static_cast<std::size_t>(dataIndex - (ads ? 1 : 0)));
            auto& cell = list.TakeCell(*todayTemplate);
            if (_heldUnderFlash && &_heldUnderFlash->Object() == &cell.Object()) LetHeldCardShow();
            cell.SetData(sequence, item,
                         [this](auto& slot, const auto& pair, const auto& object, Vec3 pos, int cost, int pearls) {
                             OnDailyShopPurchaseSuccess(slot, pair, object, pos, cost, pearls);
                         });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::EGGSHOP: {
            auto& cell = list.TakeCell(*eggTemplate);
            cell.SetData(at(eggShopItemList), [this](const auto& spec, const auto& object, Vec3 pos) {
                OnEggPurchaseSuccess(spec, object, pos);
            });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::DIAMONDSHOP: {
            const auto spec = at(diamondShopItemList);
            if (spec->Category == 0 || spec->Category == 1) {
                auto& cell = list.TakeCell(*diamondTemplate.As<ShopDiamondSlot>());
                cell.SetData(spec,
                             [this](const DiamondShopSpec& bought, Vec3 pos) { OnDiamondPaymentSuccess(bought, pos); });
                return Handle<ListCell>(&cell);
            }
            if (spec->Category == DiamondShopSpec::SubscriptionCategory ||
                spec->Category == DiamondShopSpec::IOSSubscriptionCategory) {
                ShopSubscriptionSlotBase& cell =
                    spec->Category == DiamondShopSpec::SubscriptionCategory
                        ? static_cast<ShopSubscriptionSlotBase&>(list.TakeCell(*subscriptionTemplate))
                        : static_cast<ShopSubscriptionSlotBase&>(list.TakeCell(*subscriptionIOSTemplate));
                cell.SetData(
                    spec,
                    [this](const DiamondShopSpec& bought, Vec3 pos) { OnSubscriptionPaymentSuccess(bought, pos); },
                    [this](const DiamondShopSpec& claimed, Vec3 pos) {
                        OnSubscriptionRewardClaimSuccess(claimed, pos);
                    });
                return Handle<ListCell>(&cell);
            }
            SRLog::LogErrorFormat("[PopupMainShop] No cell for diamond row {} of category {}", spec->IID,
                                  spec->Category);
            return {};
        }
        case E_ShopType::DECORATION: {
            auto& cell = list.TakeCell(*decorationTemplate);
            cell.SetData(at(decorationShopItemList),
                         [this](auto& slot, const auto& spec, const auto& object, Vec3 pos) {
                             OnDecorationPurchaseSuccess(slot, spec, object, pos);
                         });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::DYE: {
            auto& cell = list.TakeCell(*dyeTemplate);
            cell.SetData(at(dyeShopItemList), [this](auto& slot, const auto& spec, const auto& object, Vec3 pos) {
                OnDyePurchaseSuccess(slot, spec, object, pos);
            });
            return Handle<ListCell>(&cell);
        }
        case E_ShopType::MAGICWAND_EGG: {
            auto& cell = list.TakeCell(*magicWandEggTemplate);
            cell.SetData(
                at(magicWandEggShopItemList),
                [this](const ObjectSpec& egg, Vec3 pos) { OnMagicWandEggPurchaseSuccess(egg, pos); }, magicWandEggItem);
            return Handle<ListCell>(&cell);
        }
        default: return {};
    }
}

// What was bought.

void PopupMainShop::RecordBought(const Handle<CampObjectBase>& object, bool highlight) {
    if (!object || !object->Campcell()) return;
    _boughtItemPositions.push_back(object->Campcell()->DisplayPos());
    if (highlight) _boughtItemTrans.push_back(object);
}

void PopupMainShop::OnEggPurchaseSuccess(const EggShopSpec& spec, const ObjectSpec& eggspec, Vec3 position) {
    ShowEffGetEffect(eggspec, position);
    RecordBought(CampEngine::MakeAndDropFromShopBubblingGuranteed(spec.ObjectID, eAttachType::MAINSHOP_EGG_PURCHASE),
                 true);
    scrollView->RefreshActiveCellViews();
}

void PopupMainShop::OnSpecialGoodsPurchaseSuccess(ShopSpecialGoodsSlot& /*slot*/, const ObjectShopSpec& spec,
                                                  const ObjectSpec& objectspec, Vec3 position) {
    ShowEffGetEffect(objectspec, position);
    RecordBought(
        CampEngine::MakeAndDropFromShopBubblingGuranteed(spec.objectID, eAttachType::MAINSHOP_SPECIALGOODS_PURCHASE),
        true);
    if (spec.limit > 0 && ShopUtils::GetSpecialGoodsPurchaseCount(spec) >= spec.limit) {
        const int index = scrollView->StartDataIndex();
        const float offset = (scrollView->ScrollPosition() - scrollView->ScrollPositionOf(index)) / cellViewSize;
        ShowSpecialGoodsShop(-1);
        scrollView->JumpToDataIndex(index, offset);
    } else {
        scrollView->RefreshActiveCellViews();
    }
    if (CampEngine::CurrentCampType() == eCampType::EVENT) Global::DataMgr().SaveAll(eSaveOrigin::SAVE_BUY_EVENT_SHOP);
}

void PopupMainShop::OnDecorationPurchaseSuccess(ShopCreatureCampSlot& /*slot*/, const CreatureCampShopSpec& spec,
                                                const ObjectSpec& /*objectSpec*/, Vec3 /*position*/) {
    RecordBought(CampEngine::MakeAndDropToCameraPositionFromShopBubblingGuranteed(
                     spec.ObjectID, eAttachType::CREATURECAMP_SHOP_PURCHASE),
                 true);
    scrollView->RefreshActiveCellViews();
}

void PopupMainShop::OnDyePurchaseSuccess(ShopCreatureCampSlot& slot, const CreatureCampShopSpec& spec,
                                         const ObjectSpec& objectSpec, Vec3 position) {
    OnDecorationPurchaseSuccess(slot, spec, objectSpec, position);
}

void PopupMainShop::OnMagicWandEggPurchaseSuccess(const ObjectSpec& eggspec, Vec3 /*position*/) {
    Handle<CampObjectBase> egg;
    if (ShopMagicWandEggSlot::IsLiveWand(magicWandEggItem)) {
        CampCell* const cell = magicWandEggItem->Campcell();
        const Handle<CampObjectBase> wand = std::exchange(magicWandEggItem, {});
        wand->DespawnByConsume();
        egg = CampEngine::MakeAndLocateItem(eggspec.ObjectID, 1, cell, eAttachType::MAINSHOP_EGG_PURCHASE, 0);
    } else {
        // The cell has taken another wand off the board.
        egg = CampEngine::MakeAndDropFromShopBubblingGuranteed(eggspec.ObjectID, eAttachType::MAINSHOP_EGG_PURCHASE);
    }
    RecordBought(egg, true);
    scrollView->RefreshActiveCellViews();
    SetMagicWandEggCount();
    Hide();
}

void PopupMainShop::OnDiamondPaymentSuccess(const DiamondShopSpec& spec, Vec3 position) {
    ShowDiamondGetEffect(spec, position);
    const auto row = std::ranges::find_if(diamondShopItemList, [&](const auto& s) { return s->PID == spec.PID; });
    AppEventUtil::PurchaseInfo info = AppEventUtil::purchaseInfo;
    info.position = row == diamondShopItemList.end() ? 0 : static_cast<int>(row - diamondShopItemList.begin()) + 1;
    AppEventUtil::purchaseInfo = info;
    if (spec.Category == 1) {
        const int index = scrollView->StartDataIndex();
        const float offset = (scrollView->ScrollPosition() - scrollView->ScrollPositionOf(index)) / cellViewSize;
        ShowDiamondShop();
        scrollView->JumpToDataIndex(index, offset);
    }
}

void PopupMainShop::OnSubscriptionPaymentSuccess(const DiamondShopSpec& /*spec*/, Vec3 /*position*/) {
    scrollView->RefreshActiveCellViews();
    SubscriptionProductManager::Instance().CheckAndStartTimer();
}

void PopupMainShop::OnSubscriptionRewardClaimSuccess(const DiamondShopSpec& spec, Vec3 position) {
    User().EarnDiamond(spec.DiamondCount);
    ShowDiamondGetEffect(spec, position);
}

void PopupMainShop::ShowEffGetEffect(const ObjectSpec& spec, Vec3 position) {
    atEffect->Object().SetActive(true);
    textCount->SetText("+1");
    textEggName->SetStringID(spec.StrIdObjName);
    textEggName->Object().SetActive(true);
    effEgg->SetActive(true);
    effDiamond->SetActive(false);
    atEffect->Object().SetPosition(Vec3(position.x, position.y, atEffect->Object().Position().z));
    atEffect->Play("play");
}

void PopupMainShop::ShowDiamondGetEffect(const DiamondShopSpec& spec, Vec3 position) {
    atEffect->Object().SetActive(true);
    textCount->SetText(Utils::GetThreeDigitSeperatedString(spec.DiamondCount));
    // Diamonds have no name under them: the last thing bought would still be named there.
    textEggName->Object().SetActive(false);
    effDiamond->SetActive(true);
    effEgg->SetActive(false);
    atEffect->Object().SetPosition(Vec3(position.x, position.y, atEffect->Object().Position().z));
    atEffect->Play("play");
    if (!CampEngine::IsConstructed()) return;
    for (int i = 0; i < ThrownDiamonds; ++i) {
        const auto item = CampEngine::Mod_PrefabFct().GetItem(FlyingDiamond);
        if (!item) return;
        SceneObject& diamond = item->GetItem();
        diamond.SetParent(Object());
        _listThrows.push_back(item);
        const Vec2 scatter = Random::InsideUnitCircle() * ThrowRadius;
        diamond.SetPosition(Vec3(position.x + scatter.x, position.y + scatter.y, position.z));
        Tweens::Move(diamond, diamondTarget->Position(), ThrowSeconds)
            .OnComplete({this, [this, item] {
                             if (std::erase(_listThrows, item) > 0) CampEngine::Mod_PrefabFct().ReleaseItem(item);
                         }});
    }
}

void PopupMainShop::ShowAllPurchaseEffect() {
    for (const Handle<CampObjectBase>& object : _boughtItemTrans) {
        if (object && CampEngine::IsConstructed()) {
            CampEngine::Mod_SkillMgr().AddCampFX("EffObjectPurchased", PurchasedEffectSeconds, object->CellPosition());
        }
    }
    _boughtItemTrans.clear();
    if (!_boughtItemPositions.empty()) {
        const Vec3 last = _boughtItemPositions.back();
        if (last.x * last.x + last.y * last.y + last.z * last.z >= 1e-10f && CampEngine::IsConstructed()) {
            CampEngine::SetCameraFocusOnPoint(0.3f, 0.3f, last.x, last.y, -1);
        }
    }
    _boughtItemPositions.clear();
}

bool PopupMainShop::IsSoldOutShown() const {
    return containerSoldOut->IsActiveSelf();
}

bool PopupMainShop::IsWifiOffShown() const {
    return goWifiOff->IsActiveSelf();
}

// The daily tab.

bool PopupMainShop::IsAdsSlotAvailable() {
    return User().Missionlevel >= 10 && CampEngine::IsConstructed() && CampEngine::Mod_CreatureMgr().Totalpower() > 3;
}

void PopupMainShop::ShowDailyShop() {
    currentShopType = E_ShopType::DAILY;
    _bTabShown = true;
    constexpr std::string_view CountKey = "refresh_daily_store";
    constexpr std::string_view TimeKey = "refresh_daily_store_time";
    const std::string stored = PlayerPrefsManager::GetString(PlayerPrefsManager::GetKeyByUID(TimeKey));
    if (stored.empty() || Utils::IsLocalTimeOverNight(stored)) {
        _refreshDailyStoreCount = REFRESH_DAILY_STORE_MAX;
        _refreshDailyStoreTime = DateTime::Now().ToString(TIME_FORMAT);
        PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID(CountKey), REFRESH_DAILY_STORE_MAX);
        PlayerPrefsManager::SetString(PlayerPrefsManager::GetKeyByUID(TimeKey), _refreshDailyStoreTime);
    } else {
        _refreshDailyStoreTime = stored;
        _refreshDailyStoreCount =
            PlayerPrefsManager::GetInt(PlayerPrefsManager::GetKeyByUID(CountKey), REFRESH_DAILY_STORE_MAX);
    }
    goRefresh->SetActive(_refreshDailyStoreCount > 0);
    goDailyTimer->SetActive(true);
    if (_bDailyShopRefreshRequested) {
        _bDailyShopRefreshRequested = false;
        dailyShopItemList.clear();
        for (const auto& [slot, item] : DailyShopManager::Instance().GetDailyShopItemList()) {
            dailyShopItemList.emplace_back(slot, item);
        }
    }
    showRefreshDailyStore();
    containerSoldOut->SetActive(dailyShopItemList.empty());
    scrollView->ReloadData();
}

void PopupMainShop::showRefreshDailyStore() {
    if (!dailyShopItemList.empty()) {
        goRefresh->SetActive(_refreshDailyStoreCount > 0);
        goRefreshSoldOut->SetActive(false);
    } else {
        goRefresh->SetActive(false);
        goRefreshSoldOut->SetActive(_refreshDailyStoreCount > 0 && !Global::DataMgr().IsFirstPlayUser());
    }
}

void PopupMainShop::OnDailyShopRefreshed() {
    _bDailyShopRefreshRequested = true;
    if (_bShowing && currentShopType == E_ShopType::DAILY) ShowDailyShop();
}

void PopupMainShop::OnDailyShopPurchaseSuccess(ShopTodaySlot& slot,
                                               const std::pair<int, std::shared_ptr<DailyStoreItem>>& item,
                                               const ObjectSpec& objectspec, Vec3 position, int realcost,
                                               int pearlbalancebeforepurchase) {
    ShowEffGetEffect(objectspec, position);
    RecordBought(
        CampEngine::MakeAndDropFromShopBubblingGuranteed(objectspec.ObjectID, eAttachType::MAINSHOP_DAILYSHOP_PURCHASE),
        false);
    std::erase_if(dailyShopItemList, [&](const auto& entry) { return entry.first == item.first; });
    DailyShopManager::Instance().SetPurchased(slot.sequence, item.second->UID);
    AppEventManager::Instance().DailyStorePurchasedAnItem(pearlbalancebeforepurchase, item.second->CurrencyType,
                                                          realcost, item.second->UID, slot.sequence, objectspec);
    if (dailyShopItemList.empty()) AppEventManager::Instance().DailyStorePurchasedAll(pearlbalancebeforepurchase);
    containerSoldOut->SetActive(dailyShopItemList.empty());
    showRefreshDailyStore();
    scrollView->ReloadData();
    HoldUnderFlash(position);
}

void PopupMainShop::HoldUnderFlash(Vec3 position) {
    LetHeldCardShow();
    for (const Handle<ListCell>& cell : scrollView->ActiveCells()) {
        if (!cell || !cell->GetWidget().WorldRect().Contains(Vec2(position))) continue;
        FadeGroup& fade = cell->Object().GetOrAddComponent<FadeGroup>();
        fade.SetAlpha(0);
        fade.SetInteractable(false);
        _heldUnderFlash = Handle<FadeGroup>(&fade);
        _heldTween = Tweens::Fade(fade, 1, FlashFadeSeconds)
                         .Delay(FlashHoldSeconds)
                         .OnComplete({this, [this] {
                                          if (const Handle<FadeGroup> held = std::exchange(_heldUnderFlash, {}))
                                              held->SetInteractable(true);
                                      }});
        return;
    }
}

void PopupMainShop::LetHeldCardShow() {
    _heldTween.Kill();
    if (const Handle<FadeGroup> held = std::exchange(_heldUnderFlash, {})) {
        held->SetAlpha(1);
        held->SetInteractable(true);
    }
}

void PopupMainShop::OnBtnRefreshDailyStore() {
    if (const auto popup =
            PopupManager::Instance().ForceShow<PopupRefreshDailyStore>(E_Resource::Popup_Ads_RefreshTodayShop)) {
        popup->SetInfo({this, &PopupMainShop::OnCallbackAdsSuccess});
    }
}

void PopupMainShop::OnCallbackAdsSuccess() {
    _refreshDailyStoreCount = std::max(0, _refreshDailyStoreCount - 1);
    PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID("refresh_daily_store"), _refreshDailyStoreCount);
    DailyShopManager::Instance().RefreshDailyShop();
    goRefresh->SetActive(_refreshDailyStoreCount > 0);
}

void PopupMainShop::Update() {
    if (currentShopType != E_ShopType::DAILY) return;
    const auto left = static_cast<long long>(std::max(0.0, DailyShopManager::Instance().remainSecond));
    const std::string text = fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
    textDailyShopRefreshTimerOn->SetText(text);
    textDailyShopRefreshTimerOff->SetText(text);
}
