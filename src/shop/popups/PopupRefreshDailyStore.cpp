/*
 * Offers a rewarded advertisement in exchange for a refresh of the daily store. The popup hides as
 * soon as it has asked for the advertisement, and the result arrives later in one of three
 * handlers bound to this object. Only the rewarded handler runs the callback given through
 * SetInfo.
 */
#include "shop/popups/PopupRefreshDailyStore.h"

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupRefreshDailyStore);

void PopupRefreshDailyStore::CorvantaAwake() {
    BindButton("close", &PopupRefreshDailyStore::OnButtonClose);
    BindButton("btnCancel", &PopupRefreshDailyStore::OnButtonCancel);
    BindButton("btnRefreshDailyStore", &PopupRefreshDailyStore::OnButtonRefreshDailyStore);
}

void PopupRefreshDailyStore::OnButtonClose() {
    Global::SoundMgr().PlayTap();
    Hide();
}

void PopupRefreshDailyStore::OnButtonCancel() {
    Global::SoundMgr().PlayTap();
    Hide();
}

void PopupRefreshDailyStore::OnButtonRefreshDailyStore() {
    Global::SoundMgr().PlayTap();
    GoogleMobileAdsManager::Instance().ShowRewardAds(
        E_ADMobRewardScenario::REFRESH_DAILY_STORE, {}, {this, &PopupRefreshDailyStore::OnComplateRewarded},
        {this, &PopupRefreshDailyStore::OnCancelRewarded}, {this, &PopupRefreshDailyStore::OnFailRewarded});
    // Hides without waiting for the result, so the handlers below must not rely on the popup being
    // visible.
    Hide();
}

void PopupRefreshDailyStore::OnComplateRewarded() {
    // The per-user flag and the advertisement count are updated before the callback, so code run
    // by it already sees the new values. The callback is kept afterwards, not cleared.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::GetKeyByUID("is_show_reward_ad"), 1);
    AppEventUtil::AddShowRewardAdCount();
    if (_callback) _callback();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::REFRESH_DAILY_STORE);
}

// A cancelled advertisement earns nothing: the callback is not run.
void PopupRefreshDailyStore::OnCancelRewarded() {
    SRLog::LogError("PopupRefreshTodayShop::OnCancelRewarded");
}

void PopupRefreshDailyStore::OnFailRewarded(E_ADMobFailureCause cause) {
    SRLog::LogError("PopupRefreshTodayShop::OnFailRewarded");
    // Show may give no popup, hence the test; the analytics event is sent either way.
    if (const auto popup = PopupManager::Instance().Show<PopupAdsFail>(E_Resource::Popup_Ads_Fail)) {
        popup->SetCause(cause);
    }
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent("Daily Store");
}
