/*
 * Offers to wake sleeping creatures in one of three ways and carries out the one chosen. SetInfo
 * picks the way, switches on its panel and, unless waking is free, sets the first price; Update
 * then keeps that price in step with the naps. The clicks hand the waking to the creature manager:
 * one creature after a video, all of them for free or for diamonds. The UID and the price are kept
 * between calls, because the video's callback and the diamond button use them later.
 */
#include "ui/popups/PopupRoruzeAwake.h"

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "base/text/Format.h"
#include "board/creatures/CreatureHouse.h"
#include "board/creatures/CreatureWakeCostCalculator.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/creatures/RoruzeBase.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/lessons/BoardTutorial.h"
#include "board/icons/IconManager.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "save/DataManager.h"
#include "save/containers/MPKeyValuePair.h"
#include "save/player/SUserData.h"
#include "ui/popups/CurrencyShortage.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"
#include "ui/popups/objects/ObjectPayment.h"

REGISTER_COMPONENT(PopupRoruzeAwake);

namespace {

constexpr char TutorialDone[] = "99";
/// "Your creatures are fast asleep. Wake them up to get back to work?"
constexpr int AllAsleepText = 609901;
/// A video wakes the one pictured, by name; diamonds wake everyone, for less as the naps run down.
constexpr int VideoWakesOneText = 511580;
/// Diamonds wake everyone, for less as the naps run down.
constexpr int DiamondsWakeAllText = 511581;

}  // namespace

void PopupRoruzeAwake::Bind() {
    _imgRoruze = Require<Image>("imgRoruze");
    _textDesc = Require<LocalizationText>("textDesc");
    _adObject = Require("adObject");
    _freeObject = Require("freeObject");
    _diamondObject = Require("diamondObject");
    _textDiamond = Require<Label>("adObject/btnDiamond/row/price");
    _textDiamondOnly = Require<Label>("diamondObject/btnDiamondOnly/row/price");
    BindButton("close", &PopupRoruzeAwake::OnClickClose);
    BindButton("btnAd", &PopupRoruzeAwake::OnClickAD);
    BindButton("btnFree", &PopupRoruzeAwake::OnClickFree);
    BindButton("btnDiamond", &PopupRoruzeAwake::OnClickDiamond);
    BindButton("btnDiamondOnly", &PopupRoruzeAwake::OnClickDiamond);
}

void PopupRoruzeAwake::SetInfo(int uID, bool isActiveAd) {
    // Made on the first SetInfo. Until then Update returns at once, as there is nothing to price.
    if (!_costCalculator) _costCalculator.emplace();
    // Kept for OnAdComplete, which has no other way of knowing which creature the video was for.
    _awakeRoruzeUID = uID;

    const Handle<RoruzeBase> creature = CampEngine::Mod_CreatureMgr().TryGetCreature(uID);
    if (creature && creature->Spec()) {
        // Back to 1 before the mirroring below: a -1 left from an earlier call would be multiplied
        // by -1 again and turn the picture the wrong way round.
        _imgRoruze->Object().SetLocalScale(1);
        IconManager::Instance().SetIconIntoImage(*_imgRoruze, creature->Spec()->CreatureID);
        // Multiplies instead of assigning, so the size that the image has after the icon is set
        // survives and just the horizontal direction flips: a scale of (1, 1) becomes (-1, 1).
        _imgRoruze->Object().SetLocalScale(Vec2(-1, 1) * _imgRoruze->Object().LocalScale());
    } else {
        // A creature that is not found costs the popup its picture and name, no more: the panels
        // and the price are still set up below.
        SRLog::LogErrorFormat("[ Not Found Roruze ] UID : {}", uID);
    }

    const eCreatureWakeWay way = CreatureWakeWay(isActiveAd);
    AppEventManager::Instance().SendRoruzeAwakePopup(way == eCreatureWakeWay::FREE);

    _freeObject->SetActive(way == eCreatureWakeWay::FREE);
    _adObject->SetActive(way == eCreatureWakeWay::AD);
    _diamondObject->SetActive(way == eCreatureWakeWay::DIAMOND);
    // The video wakes one creature and diamonds all, so the words say which.
    if (way == eCreatureWakeWay::AD && creature && creature->Spec()) {
        _textDesc->SetStringID(0);
        _textDesc->SetText(
            Text::Format(Utils::GetLocalString(VideoWakesOneText), Utils::GetLocalString(creature->Spec()->StrIdName)));
    } else {
        _textDesc->SetStringID(way == eCreatureWakeWay::FREE ? AllAsleepText : DiamondsWakeAllText);
    }
    // The free way leaves the price alone. On a fresh popup it stays at -1, which Update and
    // OnClickDiamond both read as no price yet.
    if (way == eCreatureWakeWay::FREE) return;
    _wakeRoruzeCost = _costCalculator->Result();
    ShowPrice();
}

void PopupRoruzeAwake::Update() {
    // The free panel is checked as well as the -1, because a price from an earlier SetInfo may
    // still be stored while that panel shows.
    if (!_costCalculator || _wakeRoruzeCost == -1 || ShownPanel() == Panel::FREE) return;
    // Once nobody sleeps there is nothing to price, and the last price stays until the popup closes.
    if (CampEngine::Mod_CreatureMgr().TryGetSleepCreatureList().empty()) return;
    const int cost = _costCalculator->Result();
    // The labels are rewritten when the number changes, not on each update.
    if (cost == _wakeRoruzeCost) return;
    _wakeRoruzeCost = cost;
    ShowPrice();
}

// Fills the labels of both diamond buttons, the one beside the video and the one alone. Whichever
// panel shows has the right price, and both buttons lead to OnClickDiamond.
void PopupRoruzeAwake::ShowPrice() {
    const std::string price = std::to_string(_wakeRoruzeCost);
    _textDiamond->SetText(price);
    _textDiamondOnly->SetText(price);
}

// Reads the panel from the scene objects themselves, so there is no second record to keep in step
// with SetInfo. DIAMOND_ONLY is what remains when neither of the other two is active.
PopupRoruzeAwake::Panel PopupRoruzeAwake::ShownPanel() const {
    if (_freeObject->IsActiveSelf()) return Panel::FREE;
    return _adObject->IsActiveSelf() ? Panel::AD : Panel::DIAMOND_ONLY;
}

void PopupRoruzeAwake::OnClickClose() {
    Hide();
}

void PopupRoruzeAwake::OnClickAD() {
    if (NetworkManager::Instance().IsNetworkOn()) {
        GoogleMobileAdsManager::Instance().ShowRewardAds(
            E_ADMobRewardScenario::RORUZE_AWAKE, {}, {this, &PopupRoruzeAwake::OnAdComplete},
            {this, &PopupRoruzeAwake::OnAdCancel}, {this, &PopupRoruzeAwake::OnAdFail});
    } else {
        PopupManager::Instance()
            .ForceShow<PopupSystemNotice>(E_Resource::PopupSystemNotice)
            ->SetType(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
    }
    // The popup goes away in both cases, without waiting for the video's outcome. The callbacks
    // are bound to this object, so it and its stored UID have to outlast the hiding.
    Hide();
}

void PopupRoruzeAwake::OnAdComplete() {
    NoteRewardedVideoWatched();
    AppEventManager::Instance().SendRewardAdAppEvent(eAdPlacement::WAKE_UP_CREATURE);
    CampEngine::Mod_CreatureMgr().AwakeByWatchAd(_awakeRoruzeUID);
}

// A video broken off wakes nobody and shows no message; only a failed one tells the player why,
// through PopupAdsFail.
void PopupRoruzeAwake::OnAdCancel() {
    SRLog::LogError("AWAKE_RORUZE::OnCancelRewarded");
}

void PopupRoruzeAwake::OnAdFail(E_ADMobFailureCause cause) {
    SRLog::LogError("AWAKE_RORUZE::OnFailRewarded");
    PopupAdsFail::Open(cause);
    AppEventManager::Instance().SendErrorNoAdsAvailableAppEvent("Wake Up Creature");
}

// Wakes everyone without a price. A save without key-value pairs skips the tutorial mark but not
// the waking.
void PopupRoruzeAwake::OnClickFree() {
    // Written straight into the save: the tutorial manager is not told that its step is done.
    if (const auto& values = Global::DataMgr().KeyValuePair()) {
        values->SetValue(EnumName(eTutorialType::TUTO_19_FREE), TutorialDone);
    }
    auto& events = AppEventManager::Instance();
    events.SendRoruzeAwakeFree();
    events.SendTutorialCreatureAwake(RoruzeAwakeType::Awake);
    CampEngine::Mod_CreatureMgr().WakeAllRoruzeUp(ModuleCreatureManager::WakeEveryone, true);
    Hide();
    const CampBase* camp = CampEngine::GetCamp();
    // The camp may be absent, in which case there is no house either and the missing arrow guide
    // is just logged.
    const Handle<CreatureHouse> house = camp ? camp->TryGetMostSleepHouse() : nullptr;
    if (house) {
        house->HideArrowGuide();
    } else {
        SRLog::LogError("Tutorial all sleep creature - Sleep House not found.");
    }
}

void PopupRoruzeAwake::OnClickDiamond() {
    // Stops a tap that comes before any price was set, so that -1 is never passed on as a cost.
    if (_wakeRoruzeCost == -1) {
        SRLog::LogError("[Popup RoruzeAwake] OnClickDiamond - _wakeRoruzeCost is -1");
        return;
    }
    // Naps that ended while the popup stood open leave its last price on the button and nobody to pay for.
    if (CampEngine::Mod_CreatureMgr().TryGetSleepCreatureList().empty()) {
        Hide();
        return;
    }
    // Passes the price on the button instead of a newly computed one, so the amount asked for is
    // the one the player saw. A refusal is treated as a lack of diamonds: the popup stays open,
    // and the shortage prompt appears if that service is bound.
    if (!CampEngine::Mod_CreatureMgr().TryWakeAllForDiamonds(_wakeRoruzeCost)) {
        if (CurrencyShortage* const shortage = ServiceSlot<CurrencyShortage>::Get())
            shortage->ShowDiamond({this, &PopupRoruzeAwake::OnShortageClosed});
        return;
    }
    Hide();
}

// Called back from the shortage prompt. The popup was not hidden on that path, so the shop opens
// with the wake-up offer still up.
void PopupRoruzeAwake::OnShortageClosed() {
    ObjectPayment::OpenDiamondShop(Purchases::PurchaseWHERE::POPUP_WAKEUP);
}
