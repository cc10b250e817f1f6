/*
 * Runs the daily tab: its goods, the daily refresh allowance, purchases and the countdown. The
 * remaining refreshes and the time they were granted are kept in PlayerPrefs, and ShowDailyShop
 * either reads them or grants a new allowance. The tab works on its own copy of the goods, taken
 * from DailyShopManager when a refresh has been requested and shortened by each purchase. After a
 * purchase the list is reloaded first, and then the card that moved into the bought good's place
 * is held back until the flash fades.
 */
#include <algorithm>

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/AttachType.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/events/EventManager.h"
#include "core/utils/Times.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "engine/tweens/Tweens.h"
#include "engine/widgets/FadeGroup.h"
#include "engine/widgets/Label.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"
#include "shop/cells/ShopSoftCurrencySlots.h"
#include "shop/daily/DailyShopManager.h"
#include "shop/popups/PopupMainShop.h"
#include "shop/popups/PopupRefreshDailyStore.h"
#include "ui/popups/PopupManager.h"

namespace {

/// The flash over a bought good holds its look this long, then fades out while the card under it comes in.
constexpr float FlashHoldSeconds = 1.6f;
// The waiting card fades in over the same time, so it is fully visible and usable 1.6 + 0.4 = 2
// seconds after it was held.
constexpr float FlashFadeSeconds = 0.4f;

// Needs a current user, because the result is dereferenced directly.
SUserData& User() {
    return *Global::DataMgr().CurUserData();
}

}  // namespace

// The daily tab.

bool PopupMainShop::IsAdsSlotAvailable() {
    // The engine is tested before its creature manager is asked. Level 10 is enough, but a total
    // power of 3 is not, as it must be above 3.
    return User().Missionlevel >= 10 && CampEngine::IsConstructed() && CampEngine::Mod_CreatureMgr().Totalpower() > 3;
}

void PopupMainShop::ShowDailyShop() {
    currentShopType = E_ShopType::DAILY;
    _bTabShown = true;
    constexpr std::string_view CountKey = "refresh_daily_store";
    constexpr std::string_view TimeKey = "refresh_daily_store_time";
    const std::string stored = PlayerPrefsManager::GetString(PlayerPrefsManager::GetKeyByUID(TimeKey));
    // No stored time means that no allowance was ever granted. Count and time are saved together,
    // so that a later visit reads a matching pair.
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
    // The flag starts out true, so the first visit fills the list. Later visits reuse the copy
    // until DAILYSHOP_REFRESHED sets the flag again.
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

// At most one of the two refresh areas shows: goRefresh while goods remain, goRefreshSoldOut when
// none do. With a count of 0 both are hidden, and a first-play user doesn't get the sold-out one.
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
    // A hidden shop or another tab just keeps the flag; ShowDailyShop picks it up later.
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
    // Matched by slot number, so the same good in another slot stays. This touches only the
    // popup's copy, which is why the manager is told next.
    std::erase_if(dailyShopItemList, [&](const auto& entry) { return entry.first == item.first; });
    DailyShopManager::Instance().SetPurchased(slot.sequence, item.second->UID);
    AppEventManager::Instance().DailyStorePurchasedAnItem(pearlbalancebeforepurchase, item.second->CurrencyType,
                                                          realcost, item.second->UID, slot.sequence, objectspec);
    if (dailyShopItemList.empty()) AppEventManager::Instance().DailyStorePurchasedAll(pearlbalancebeforepurchase);
    containerSoldOut->SetActive(dailyShopItemList.empty());
    showRefreshDailyStore();
    scrollView->ReloadData();
    // Must follow ReloadData, since only then does the next good's card stand at this position.
    HoldUnderFlash(position);
}

void PopupMainShop::HoldUnderFlash(Vec3 position) {
    // There is room for one held card; a quick second purchase shows the earlier one at once.
    LetHeldCardShow();
    for (const Handle<ListCell>& cell : scrollView->ActiveCells()) {
        // If no cell covers the position, as when the last good is gone, nothing is held.
        if (!cell || !cell->GetWidget().WorldRect().Contains(Vec2(position))) continue;
        FadeGroup& fade = cell->Object().GetOrAddComponent<FadeGroup>();
        fade.SetAlpha(0);
        // An invisible card must not be bought by a stray tap.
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
    // Stopped first, or the fade would keep writing its own alpha over the 1 set below.
    _heldTween.Kill();
    if (const Handle<FadeGroup> held = std::exchange(_heldUnderFlash, {})) {
        held->SetAlpha(1);
        held->SetInteractable(true);
    }
}

// Opening the popup spends nothing; the count drops in OnCallbackAdsSuccess.
void PopupMainShop::OnBtnRefreshDailyStore() {
    if (const auto popup =
            PopupManager::Instance().ForceShow<PopupRefreshDailyStore>(E_Resource::Popup_Ads_RefreshTodayShop)) {
        popup->SetInfo({this, &PopupMainShop::OnCallbackAdsSuccess});
    }
}

void PopupMainShop::OnCallbackAdsSuccess() {
    _refreshDailyStoreCount = std::max(0, _refreshDailyStoreCount - 1);
    // Saved before the refresh, because ShowDailyShop reads the count back from PlayerPrefs and
    // would otherwise restore the old one.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID("refresh_daily_store"), _refreshDailyStoreCount);
    DailyShopManager::Instance().RefreshDailyShop();
    goRefresh->SetActive(_refreshDailyStoreCount > 0);
}

void PopupMainShop::Update() {
    if (currentShopType != E_ShopType::DAILY) return;
    const auto left = static_cast<long long>(std::max(0.0, DailyShopManager::Instance().remainSecond));
    // With 3725 seconds left this gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, shown as
    // 01:02:05.
    const std::string text = fmt::format("{:02}:{:02}:{:02}", left / 3600 % 24, left / 60 % 60, left % 60);
    textDailyShopRefreshTimerOn->SetText(text);
    textDailyShopRefreshTimerOff->SetText(text);
}
