/*
 * Runs three fever offers that share one click path: the base gives event fever for a video, the
 * boost does so for one chosen creature, and the sale grants event fever at once. SetInfo picks
 * the picture and stores the callback; for the video offers the button then starts the video and
 * hides the popup, and the ad manager answers through the complete, cancel or fail handler.
 * Subclasses change the outcome by overriding these virtual handlers, while ShowRewardAds stays
 * common.
 */
#include "ui/creatures/PopupFeverTime.h"

#include "analytics/AppEventManager.h"
#include "base/Log.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/sound/SoundManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "ui/lobby/LobbyCamps.h"
#include "ui/popups/PopupAdsBalloon.h"

REGISTER_COMPONENT(PopupFeverTime);
REGISTER_COMPONENT(PopupFeverBoost);
REGISTER_COMPONENT(PopupFeverTimeSale);

namespace {

/// More fever for the event camp, and everyone is shown to have it.
void GiveEventFever(int seconds) {
    // The event data and the lobby camps can each be absent; either is skipped on its own, and the
    // creatures are still told to show the fever.
    if (const auto event = Global::DataMgr().CurUserEventData()) event->SetFeverTime(seconds);
    if (LobbyCamps* const camps = ServiceSlot<LobbyCamps>::Get()) camps->ShowFeverTime();
    CampEngine::Mod_CreatureMgr().ShowAllFeverTime();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::EVENT_FEVER_TIME);
}

/// Without a creature, or one without its record, the icon hides.
void ShowCreatureIconIn(Image& icon, const RoruzeBase* creature) {
    const bool shown = creature && creature->Spec();
    icon.Object().SetActive(shown);
    if (shown) IconManager::Instance().SetIconIntoImage(icon, creature->Spec()->CreatureID);
}

void ShowFirstCreatureIcon(Image& icon) {
    ShowCreatureIconIn(icon, CampEngine::Mod_CreatureMgr().GetFirstCreature().Get());
}

}  // namespace

void PopupFeverTime::Bind() {
    _btnClose = BindButton("close", &PopupFeverTime::Close);
    _btnCancel = BindButton("btnCancel", &PopupFeverTime::Close);
    _btnFeverTime = BindButton("btnFeverTime", &PopupFeverTime::OnButtonFeverTime);
    _imgIcon = Require<Image>("imgIcon");
}

void PopupFeverTime::Close() {
    Global::SoundMgr().PlayTap();
    Hide();
}

void PopupFeverTime::SetInfo(Callback<> callback) {
    ShowFirstCreatureIcon(*_imgIcon);
    _successCallback = std::move(callback);
}

void PopupFeverTime::ShowCreatureIcon(const RoruzeBase* creature) {
    ShowCreatureIconIn(*_imgIcon, creature);
}

void PopupFeverTime::ShowRewardAds(E_ADMobRewardScenario scenario) {
    // The pointers name the base's handlers, but those are virtual, so the call reaches the
    // override: for PopupFeverBoost a finished video lands in its own OnCompleteRewarded.
    GoogleMobileAdsManager::Instance().ShowRewardAds(scenario, {}, {this, &PopupFeverTime::OnCompleteRewarded},
                                                     {this, &PopupFeverTime::OnCancelRewarded},
                                                     {this, &PopupFeverTime::OnFailRewarded});
}

void PopupFeverTime::OnButtonFeverTime() {
    Global::SoundMgr().PlayTap();
    ShowRewardAds(E_ADMobRewardScenario::EVENT_FEVERTIME);
    // Hides without waiting for the video's outcome, so the reward handlers must work while the
    // popup is off screen.
    Hide();
}

void PopupFeverTime::OnCompleteRewarded() {
    NoteRewardedVideoWatched();
    GiveEventFever(RewardedFeverSeconds);
    _successCallback();
}

void PopupFeverTime::OnCancelRewarded() {
    Log::Info("PopupFeverTime::OnCancelRewarded");
}

void PopupFeverTime::OnFailRewarded(E_ADMobFailureCause cause) {
    Log::Info("PopupFeverTime::OnFailRewarded");
    PopupAdsFail::Open(cause);
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent("Event Fever Time");
}

// Takes the place of the base's SetInfo, and fills a _successCallback separate from the base's.
// Just one candidate is tried: with a condition of 5, a highest awake creature of level 7 without
// stamina ends the offer, even if a level 6 one has some left.
void PopupFeverBoost::SetInfo(int levelCondition, Callback<Handle<RoruzeBase>> callback) {
    _target = CampEngine::Mod_CreatureMgr().TryGetHighestLevelAwakeRoruze();
    if (!_target || _target->Level() < levelCondition || _target->GetCurrentStemina() == 0) {
        Hide();
        return;
    }
    ShowCreatureIcon(_target.Get());
    _successCallback = std::move(callback);
}

void PopupFeverBoost::OnButtonFeverTime() {
    // The target was chosen when the popup was set up, so it is tested again at the tap, before a
    // video starts for nobody.
    if (!_target) {
        SRLog::LogError("Fever target is null");
        return;
    }
    Global::SoundMgr().PlayTap();
    ShowRewardAds(E_ADMobRewardScenario::NORMAL_FEVERTIME);
    Hide();
}

void PopupFeverBoost::OnCompleteRewarded() {
    NoteRewardedVideoWatched();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::NORMAL_FEVERTIME);
    // Empties the member before the call, so the callback may itself call SetInfo without its new
    // callback being wiped.
    std::exchange(_successCallback, {})(_target);
}

void PopupFeverBoost::OnCancelRewarded() {
    Log::Info("PopupFeverBoost.OnCancelRewarded");
}

void PopupFeverBoost::OnFailRewarded(E_ADMobFailureCause cause) {
    Log::Info("PopupFeverBoost.OnFailRewarded");
    PopupAdsFail::Open(cause);
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent("Normal Fever Time");
}

// Grants 300 seconds against the video's 180, and calls the callback stored by the inherited
// SetInfo.
void PopupFeverTimeSale::OnButtonFeverTime() {
    Global::SoundMgr().PlayTap();
    GiveEventFever(SaleFeverSeconds);
    _successCallback();
    Hide();
}
