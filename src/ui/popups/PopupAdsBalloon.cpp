/*
 * Runs two offers that are paid for with a rewarded video, one for a tapped balloon and one for a
 * new quest, and the notice shown when no video comes. `Open` shows a popup and then fills it; the
 * accepting button starts the video with three outcome handlers and hides the popup without
 * waiting for them. The handlers therefore work on a hidden popup and rely on the object and
 * callback that `SetInfo` stored. A failure opens `PopupAdsFail` with its cause and is reported.
 */
#include "ui/popups/PopupAdsBalloon.h"

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/SingularManager.h"
#include "board/engine/CampEngine.h"
#include "board/extras/floating/FloatingObj.h"
#include "board/objects/behaviours/QuestBehaviour.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "engine/scene/ComponentRegistry.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupAdsBalloon);
REGISTER_COMPONENT(PopupChangeQuest);
REGISTER_COMPONENT(PopupAdsFail);

namespace {

constexpr int BalloonReward = 1203101;
/// The balloon's failure is reported with the place text of the daily store's video, as it always was.
constexpr char BalloonPlace[] = "Daily Store";
constexpr char ChangeQuestPlace[] = "Change Quest";

}  // namespace

void NoteRewardedVideoWatched() {
    PlayerPrefsManager::SetInt(PlayerPrefsManager::IS_SHOW_REWARD_AD, 1);
    AppEventUtil::AddShowRewardAdCount();
}

// The balloon.

void PopupAdsBalloon::Open(Handle<FloatingObj> balloon, Callback<Handle<FloatingObj>> onRewarded) {
    const auto popup = PopupManager::Instance().Show<PopupAdsBalloon>(E_Resource::Popup_Ads_Balloon);
    if (popup) popup->SetInfo(std::move(balloon), std::move(onRewarded));
}

void PopupAdsBalloon::Bind() {
    BindButton("btnClose", &PopupAdsBalloon::OnButtonClose);
    BindButton("btnShowAds", &PopupAdsBalloon::OnButtonShowAds);
}

void PopupAdsBalloon::SetInfo(Handle<FloatingObj> balloon, Callback<Handle<FloatingObj>> callback) {
    _obj = std::move(balloon);
    _callback = std::move(callback);
}

// Closing without a video ends the offer, so the balloon is released here. The Android back button
// takes this path too.
void PopupAdsBalloon::OnButtonClose() {
    LetDrift();
    Hide();
}

void PopupAdsBalloon::OnButtonCancel() {
    Hide();
}

// Leaves the balloon standing, since the video is still to come. The outcome decides: an early
// close or a failure calls `LetDrift`, while a full watch hands the balloon to `_callback`.
void PopupAdsBalloon::OnButtonShowAds() {
    GoogleMobileAdsManager::Instance().ShowRewardAds(
        E_ADMobRewardScenario::DIAMOND_BALLOON, {}, {this, &PopupAdsBalloon::OnComplateRewarded},
        {this, &PopupAdsBalloon::OnCancelRewarded}, {this, &PopupAdsBalloon::OnFailRewarded});
    Hide();
}

void PopupAdsBalloon::OnComplateRewarded() {
    NoteRewardedVideoWatched();
    CampEngine::TryMakeBubbledObjectReward(BalloonReward, eRewardPostion::CAMERA_CENTER);
    _callback(_obj);
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::ADS_DIAMOND_BALLOON);
    Global::SingularMgr().SendSingularEvent(eSingularEventType::Singular_AD_Wakeup);
    // Set back to 0 after a full watch alone; an early close or a failure leaves the count as it
    // was.
    PlayerPrefsManager::SetInt(PlayerPrefsManager::ADS_DIAMOND_COUNT, 0);
}

void PopupAdsBalloon::OnCancelRewarded() {
    SRLog::LogError("[PopupAdsBalloon] The video was closed early");
    LetDrift();
}

void PopupAdsBalloon::OnFailRewarded(E_ADMobFailureCause cause) {
    SRLog::LogErrorFormat("[PopupAdsBalloon] No video: {}", cause);
    PopupAdsFail::Open(cause);
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent(BalloonPlace);
    LetDrift();
}

void PopupAdsBalloon::LetDrift() {
    // The handle may be empty, and then there is nothing to release.
    if (_obj) _obj->OnSelfMoveable();
}

// The new quest.

void PopupChangeQuest::Bind() {
    // Both buttons merely close: the quest stays untouched until a video has been watched, so
    // there is nothing to undo.
    BindButton("btnClose", &PopupChangeQuest::OnButtonClose);
    BindButton("btnCancel", &PopupChangeQuest::OnButtonClose);
    BindButton("btnChangeQuest", &PopupChangeQuest::OnButtonChangeQuest);
}

void PopupChangeQuest::SetInfo(Handle<QuestBehaviour> quest, Callback<> callback) {
    _currentQuestBehaviour = std::move(quest);
    _callback = std::move(callback);
}

void PopupChangeQuest::OnButtonClose() {
    Hide();
}

void PopupChangeQuest::OnButtonChangeQuest() {
    GoogleMobileAdsManager::Instance().ShowRewardAds(
        E_ADMobRewardScenario::CHANGE_QUEST, {}, {this, &PopupChangeQuest::OnComplateRewarded},
        {this, &PopupChangeQuest::OnCancelRewarded}, {this, &PopupChangeQuest::OnFailRewarded});
    Hide();
}

void PopupChangeQuest::OnComplateRewarded() {
    NoteRewardedVideoWatched();
    if (_currentQuestBehaviour) {
        // Reset before `_callback` runs, so that whoever listens finds the quest already changed.
        _currentQuestBehaviour->ResetQuestInfo();
    } else {
        SRLog::LogError("[PopupChangeQuest] No quest to change");
    }
    _callback();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::CHANGE_QUEST);
    Global::SingularMgr().SendSingularEvent(eSingularEventType::Singular_AD_Wakeup);
}

void PopupChangeQuest::OnCancelRewarded() {
    SRLog::LogError("[PopupChangeQuest] The video was closed early");
}

void PopupChangeQuest::OnFailRewarded(E_ADMobFailureCause cause) {
    SRLog::LogErrorFormat("[PopupChangeQuest] No video: {}", cause);
    PopupAdsFail::Open(cause);
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent(ChangeQuestPlace);
}

// The failure notice.

void PopupChangeQuest::Open(Handle<QuestBehaviour> quest, Callback<> onChanged) {
    if (const auto popup = PopupManager::Instance().Show<PopupChangeQuest>(E_Resource::Popup_Ads_ChangeQuest)) {
        popup->SetInfo(std::move(quest), std::move(onChanged));
    }
}

// The cause follows the showing, so `SetCause` has to cope with a notice that is already up as
// well as with one still queued.
void PopupAdsFail::Open(E_ADMobFailureCause cause) {
    if (const auto popup = PopupManager::Instance().Show<PopupAdsFail>(E_Resource::Popup_Ads_Fail)) {
        popup->SetCause(cause);
    }
}

void PopupAdsFail::Bind() {
    BindButton("btnClose", &PopupAdsFail::Hide);
    BindButton("btnOk", &PopupAdsFail::Hide);
    // The panels are optional, so a layout may lack either; `ShowCause` tests them before use.
    _panelInitializeFailed = Optional("panel_initialize_failed");
    _panelAdNotLoaded = Optional("panel_ad_not_loaded");
}

void PopupAdsFail::Show() {
    AbstractPopup::Show();
    // Takes the stored cause and leaves none behind, so it can't leak into a later showing. Given
    // INITIALIZE_FAILED while queued, the notice shows that panel when its turn comes; the next
    // showing, if given no cause, falls back to AD_NOT_LOADED.
    ShowCause(std::exchange(_cause, std::nullopt).value_or(E_ADMobFailureCause::AD_NOT_LOADED));
}

void PopupAdsFail::SetCause(E_ADMobFailureCause cause) {
    // Set ahead of its showing, the cause must outlast the showing's reset.
    if (IsHide()) _cause = cause;
    // For a notice already up, this call alone changes the panels, as `Show` has already run and
    // nothing is stored.
    ShowCause(cause);
}

// Sets both panels each time, so the one from an earlier cause goes off. A cause other than these
// two leaves both off.
void PopupAdsFail::ShowCause(E_ADMobFailureCause cause) {
    if (_panelInitializeFailed) _panelInitializeFailed->SetActive(cause == E_ADMobFailureCause::INITIALIZE_FAILED);
    if (_panelAdNotLoaded) _panelAdNotLoaded->SetActive(cause == E_ADMobFailureCause::AD_NOT_LOADED);
}
