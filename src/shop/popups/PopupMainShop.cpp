/*
 * Sets up the shop window and switches it between tabs; filling the lists is left to the Show…Shop
 * methods. Open shows the popup and hands the tab to SetMode, which picks the tab row for the
 * current camp and usually runs the same handler as a tap on that tab. A handler clears all tab
 * marks, sets its own and then has the list filled. In the creature camp that order also matters
 * for scrolling: clearing the marks stores the place of the tab being left, filed under
 * currentShopType, so this must happen before the type changes. Hide stops the running effects and
 * keeps that camp's last tab and scroll place.
 */
#include "shop/popups/PopupMainShop.h"

#include <fmt/format.h>

#include "analytics/AppEventUtil.h"
#include "analytics/SingularManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "core/pools/CampPoolItemContainer.h"
#include "core/pools/ModulePrefabFactory.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "shop/cells/ShopDiamondSlots.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "shop/cells/ShopSubscriptionSlots.h"
#include "ui/hud/UICurrencyBar.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupMainShop);

namespace {

// Does nothing for an empty handle, so the loops over tab marks need no check of their own.
void SetActive(const Handle<SceneObject>& part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

void PopupMainShop::Open(E_ShopType tab, E_From from) {
    // If Show returns no shop, the tab and its origin are dropped; nothing here keeps them for a
    // later try.
    if (const auto shop = PopupManager::Instance().Show<PopupMainShop>(E_Resource::PopupMainShop)) {
        shop->SetMode(tab, from);
    }
}

// imgMagicWand and adsTemplate are the two looked up with Optional, so code that uses them has to
// cope with an empty handle.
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
    // A tab's mark is the "on" child of its button, so index 2 gives "tabWindow_MainShop/row/tab2"
    // and "tabWindow_MainShop/row/tab2/on". CorvantaAwake and MarkTab rely on the order: chests 0,
    // daily 1, eggs 2, diamonds 3.
    for (int i = 0; i < 4; ++i) {
        listTabs[i] = Require<Button>(fmt::format("tabWindow_MainShop/row/tab{}", i));
        listTabsActivated[i] = Require(fmt::format("tabWindow_MainShop/row/tab{}/on", i));
    }
    // The event row has its own order: chests 0, diamonds 1.
    for (int i = 0; i < 2; ++i) {
        listTabs_event[i] = Require<Button>(fmt::format("tabWindow_EventShop/row/tab{}", i));
        listTabsActivated_event[i] = Require(fmt::format("tabWindow_EventShop/row/tab{}/on", i));
    }
    // The creature camp row holds decorations 0, dyes 1, diamonds 2.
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
    // Runs for taps on a diamond tab only. It resets where the purchase came from and leaves the
    // other fields of the shared record as they were. SetMode calls OnDiamondShopButton directly,
    // so an origin recorded before the shop was opened from elsewhere survives.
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
    // The popup listens from here until it is destroyed, not just while it is open. A refresh that
    // arrives while the shop is hidden is therefore noted and takes effect when the daily tab is
    // next filled.
    EventManager::AddSimpleEventListner(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                        &PopupMainShop::OnDailyShopRefreshed);
}

// The removal names the same event, object and method as the registration in CorvantaAwake; keep
// the two in step, or the event could still call a destroyed popup.
void PopupMainShop::CorvantaOnDestroy() {
    EventManager::RemoveSimpleEventListener(SimpleEventType::DAILYSHOP_REFRESHED, this,
                                            &PopupMainShop::OnDailyShopRefreshed);
    AbstractPopup::CorvantaOnDestroy();
}

// Showing and hiding.

void PopupMainShop::Show() {
    // A repeated call must not clear _bTabShown again, since SetMode would then take an open shop
    // for a fresh one.
    if (_bShowing) return;
    _bShowing = true;
    _bTabShown = false;
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_TOPBAR_HIDE_REQUESTED);
    AbstractPopup::Show();
    goWifiOff->SetActive(!NetworkManager::Instance().IsNetworkOn());
}

void PopupMainShop::Hide() {
    // A second close would ask for the top bar and announce the closing twice.
    if (!_bShowing) return;
    _bShowing = false;
    AbstractPopup::Hide();
    EventManager::TriggerSimpleEvent(SimpleEventType::DEFAULT_TOPBAR_SHOW_REQUESTED);
    EventManager::TriggerSimpleEvent(SimpleEventType::MAIN_SHOP_CLOSED);
    ShowAllPurchaseEffect();
    atEffect->Object().SetActive(false);
    // A card still held invisible for the flash gets its alpha and touch back now, so that it
    // isn't blank when the shop opens again.
    LetHeldCardShow();
    // The diamonds still on their way go back to the pool at once; their flights end with them.
    for (const Handle<CampPoolItemContainer>& thrown : std::exchange(_listThrows, {})) {
        if (!thrown) continue;
        // The flight ends before the release; otherwise it could go on moving an item that the
        // pool has already handed out again.
        Tweens::Kill(thrown->Object());
        // Without an engine there is no pool to return to, and asking for the factory would be
        // wrong, so the release is skipped.
        if (CampEngine::IsConstructed()) CampEngine::Mod_PrefabFct().ReleaseItem(thrown);
    }
    // A wand pays only for the visit it opened.
    magicWandEggItem = {};
    // Only this camp keeps its place between visits. latestShopType is what SetLatestMode reopens,
    // and the scroll place is filed under the tab that is still current here.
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
    // The camp is compared with one type per row, so at most one row shows, and none for any other
    // camp type.
    const eCampType camp = CampEngine::CurrentCampType();
    tabWindow_MainShop->SetActive(camp == eCampType::MAIN);
    tabWindow_EventShop->SetActive(camp == eCampType::EVENT);
    tabWindow_CreatureCampShop->SetActive(camp == eCampType::SUB_CREATURE);
    tabWindow_magicWandEggShop->SetActive(false);
}

// Both branches set the currency bars, the wand panel and all four tab rows, so switching between
// the wand page and the ordinary tabs leaves nothing of the other on screen. An object added to
// one branch needs its counterpart in the other.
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
                // OnDiamondShopButton returns at once when offline, so a fresh opening has to draw
                // its empty page here. If a tab was already shown in this visit, the call below
                // does nothing offline and that tab stays as it is.
                if (!NetworkManager::Instance().IsNetworkOn() && !_bTabShown) {
                    // A fresh opening offline lists nothing, rather than whatever an earlier visit left.
                    DeactivateAllTabs();
                    MarkTab(E_ShopType::DIAMONDSHOP);
                    // Changed only after DeactivateAllTabs, which in the creature camp files the
                    // scroll place under the old type.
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
            // CHEST_COIN has no tab of its own. It opens the chest tab without the tap sound and
            // passes 4 where OnSpecialGoodsButton passes -1.
            case E_ShopType::CHEST_COIN: ShowSpecialGoods(4); break;
            default: break;
        }
    }
    // Written last, so code that reads FROM while the tab is being filled still sees the previous
    // value.
    FROM = from;
}

// Lights the tab in every row that has it, without asking for the camp: for diamonds these are
// index 3, 1 and 2 of the three rows. Just the row chosen by ShowWindowForCamp is visible. Marks
// are only switched on here, so DeactivateAllTabs has to run first.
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

// Also hides the refresh button area and the timer, which belong to the daily tab; ShowDailyShop
// brings them back.
void PopupMainShop::DeactivateAllTabs() {
    for (const auto& mark : listTabsActivated) SetActive(mark, false);
    for (const auto& mark : listTabsActivated_event) SetActive(mark, false);
    for (const auto& mark : listTabsActivated_creatureCamp) SetActive(mark, false);
    goRefresh->SetActive(false);
    goDailyTimer->SetActive(false);
    // Has to run while the list and currentShopType still describe the tab being left.
    if (CampEngine::CurrentCampType() == eCampType::SUB_CREATURE) RememberScrollPlace();
}

void PopupMainShop::OnSpecialGoodsButton() {
    Global::SoundMgr().PlayTap();
    DeactivateAllTabs();
    MarkTab(E_ShopType::CHEST);
    ShowSpecialGoodsShop(-1);
}

// Same steps as the tap handler but silent, and the caller chooses moveTab.
void PopupMainShop::ShowSpecialGoods(int moveTab) {
    DeactivateAllTabs();
    MarkTab(E_ShopType::CHEST);
    ShowSpecialGoodsShop(moveTab);
}

// ShowDailyShop must follow DeactivateAllTabs; in the reverse order the timer it switches on would
// be hidden again.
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
    // Offline, the tap changes nothing: no visit is reported, no sound plays and the old tab stays
    // marked.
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

// Scroll memory of the creature camp.

void PopupMainShop::RememberScrollPlace() {
    // An empty list has no first cell to measure from, so the place stored earlier is kept.
    if (scrollView->NumberOfCells() == 0) return;
    const int index = scrollView->StartDataIndex();
    // The offset is how far the view has moved past the start of the first cell, in units of
    // cellViewSize. If cell 3 starts at 840 and the scroll position is 910, then (910 - 840) / 280
    // = 0.25, and index 3 with offset 0.25 is stored.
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

// Counterpart of RememberScrollPlace, with the same three tabs. Before anything is stored, index 0
// and offset 0 lead to the start of the list.
void PopupMainShop::JumpToRemembered(E_ShopType tab) {
    switch (tab) {
        case E_ShopType::DIAMONDSHOP: scrollView->JumpToDataIndex(dataIndex_diamond, offset_diamond); break;
        case E_ShopType::DECORATION: scrollView->JumpToDataIndex(dataIndex_deco, offset_deco); break;
        case E_ShopType::DYE: scrollView->JumpToDataIndex(dataIndex_dye, offset_dye); break;
        default: break;
    }
}

bool PopupMainShop::IsSoldOutShown() const {
    return containerSoldOut->IsActiveSelf();
}

bool PopupMainShop::IsWifiOffShown() const {
    return goWifiOff->IsActiveSelf();
}
