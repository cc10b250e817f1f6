/*
 * Fills and runs the popup that breaks a mysterious seal for diamonds or a video. `SetOjbect` must
 * come first: it stores the seal, the price and two callbacks, of which one outcome takes effect.
 * Paying or finishing the video drops the fail callback and runs the success one; `RunFail` does
 * the reverse for closing, a shortage and a cancelled or failed video. Because the video's result
 * arrives after the popup is hidden, the callbacks and the content's id live in members until
 * then.
 */
#include "ui/popups/objects/PopupMysteriousSealOpen.h"

#include <algorithm>

#include "analytics/AppEventManager.h"
#include "analytics/VelmoraAnalyticsManagerWrapper.h"
#include "base/text/Parse.h"
#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "board/engine/camps/CampBase.h"
#include "board/engine/lobby/SelectionPanes.h"
#include "board/objects/CampObjectBase.h"
#include "board/objects/consume/containers/DimensionConsume.h"
#include "board/rewards/Wallet.h"
#include "board/world/UIRemainTimer.h"
#include "core/AdPlacement.h"
#include "core/Global.h"
#include "core/PlayerPrefsManager.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "core/language/LocalizationText.h"
#include "core/services/FirebaseWrapper.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Ids.h"
#include "core/utils/Texts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/creatures/CreatureSpec.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "net/NetworkManager.h"
#include "platform_sdk/ads/GoogleMobileAdsManager.h"
#include "save/DataManager.h"
#include "save/camps/MPEventCamp.h"
#include "save/objects/MPCampObject.h"
#include "save/objects/SCampObjectData.h"
#include "save/player/SUserData.h"
#include "ui/popups/PopupAdsBalloon.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupSystemNotice.h"
#include "ui/popups/objects/ObjectIconPanels.h"
#include "ui/popups/objects/ObjectPayment.h"
#include "ui/popups/objects/PopupMysteriousSealSlot.h"

REGISTER_COMPONENT(PopupMysteriousSealOpen);

namespace {

constexpr int NoVideoString = 510145;
/// The text of a creature's level is this plus the level.
constexpr int CreatureLevelStrings = 10000;
constexpr eAdPlacement Placement = eAdPlacement::DIMENSION_CONSUME_ADS;
constexpr char AdCountKey[] = "ads_dimension_count";
constexpr char AdTimeKey[] = "ads_dimension_time";
constexpr char TimeFormat[] = "yyyy-MM-dd HH:mm:ss";

int LevelOf(int id) {
    return Utils::ParseObjectID(id).level;
}

}  // namespace

void PopupMysteriousSealOpen::Bind() {
    _buttonBuy = Require("buttonBuy");
    _buttonAds = Require("buttonAds");
    _textTimer = Require<Label>("timer/time");
    _textPrice = Require<Label>("buttonBuy/row/price");
    _firstDescription = Require<LocalizationText>("firstDescription");
    _secondDescription = Require<LocalizationText>("secondDescription");
    _textItemName = Require<Label>("textItemName");
    for (size_t i = 0; i < _listIconContainer.size(); ++i) {
        _listIconContainer[i] = Require<PopupMysteriousSealSlot>(fmt::format("slot{}", i));
    }
    BindButton("close", &PopupMysteriousSealOpen::OnClose);
    BindButton("buttonBuy", &PopupMysteriousSealOpen::OnBuy);
    BindButton("buttonAds", &PopupMysteriousSealOpen::OnWatchAd);
}

// Refills the popup completely, as one instance may serve several seals. Callbacks left from an
// earlier filling are replaced without being run.
void PopupMysteriousSealOpen::SetOjbect(CampObjectBase& object, DimensionConsume& dc, Callback<> onSuccess,
                                        Callback<> onFail, bool isAd) {
    _hostObject = Handle<CampObjectBase>(object);
    _dimensionConsume = Handle<DimensionConsume>(dc);
    _succesCallback = std::move(onSuccess);
    _failCallback = std::move(onFail);

    for (const auto& slot : _listIconContainer) slot->Object().SetActive(false);
    const auto& record = object.Data();
    // Zero stands for unknown content, when the record or its dimension part is missing. The slots
    // then stay hidden and an error is logged, but price and timer are still shown.
    _containedID = record && record->DimensionData ? record->DimensionData->ContainedID() : 0;
    if (const int slot = ObjectIconPanels::SealSlotFor(object.Size()); slot >= 0 && _containedID != 0) {
        _listIconContainer[slot]->SetContext(_containedID);
    }
    if (_containedID == 0) SRLog::LogErrorFormat("The seal {} has no record of what it holds.", object.ObjectID());

    DrawTimer();
    ShowName(_containedID);

    // `Buy` charges this stored value, so the player pays the price that was on the button even if
    // the seal would now quote another.
    _price = dc.Price();
    _textPrice->SetText(Utils::GetThreeDigitSeperatedString(_price));

    // Exactly one of the two buttons is visible: the video when it was asked for and the seal
    // still allows it, diamonds otherwise.
    const bool adOffered = isAd && dc.IsDimensionRvOptionEnabled();
    _buttonAds->SetActive(adOffered);
    _buttonBuy->SetActive(!adOffered);
    _firstDescription->SetStringID(isAd ? firstADDescriptionStringIndex : firstDescriptionStringIndex);
    _secondDescription->SetStringID(isAd ? secondADDescriptionStringIndex : secondDescriptionStringIndex);
}

// The content is either an object or a creature, told apart by its id. When no spec is found the
// label keeps its earlier text.
void PopupMysteriousSealOpen::ShowName(int containedID) {
    auto& specs = Global::SpecMgr();
    if (Utils::IsObjectID(containedID)) {
        const auto spec = specs.TryGetObjectSpec(containedID);
        if (!spec) return;
        const std::string name = Utils::GetLocalString(spec->StrIdObjName);
        _textItemName->SetText(
            spec->StrIdLevel != 0 ? fmt::format("{} ({})", name, Utils::GetLocalString(spec->StrIdLevel)) : name);
        return;
    }
    const auto creature = specs.TryGetCreatureSpec(containedID);
    if (!creature) return;
    // A creature of level 3 takes its level text from string 10003.
    _textItemName->SetText(fmt::format("{} ({})", Utils::GetLocalString(creature->StrIdName),
                                       Utils::GetLocalString(CreatureLevelStrings + creature->Level)));
}

// Compares identity, not id: another seal of the same kind does not match.
bool PopupMysteriousSealOpen::CheckObject(const CampObjectBase& obj) const {
    return _hostObject && _hostObject.Get() == &obj;
}

// The timer.

void PopupMysteriousSealOpen::DrawTimer() {
    // The same text as the seal's own timer; a seal past its time reads "0s".
    if (_dimensionConsume) {
        _textTimer->SetText(UIRemainTimer::TimerText(std::max(static_cast<int>(_dimensionConsume->RemainSec()), 0)));
    }
}

void PopupMysteriousSealOpen::Update() {
    DrawTimer();
}

// Leaving. The fail callback runs at most once for each filling.

void PopupMysteriousSealOpen::RunFail() {
    // The success callback is dropped first, so a seal that was given up cannot be released
    // afterwards. The fail callback is taken out of its member before it runs, so closing the
    // popup from inside it does not run it again.
    _succesCallback = {};
    std::exchange(_failCallback, {})();
}

void PopupMysteriousSealOpen::OnClose() {
    Hide();
    RunFail();
}

void PopupMysteriousSealOpen::AndroidBackButton() {
    OnClose();
}

// Diamonds.

void PopupMysteriousSealOpen::OnBuy() {
    // An exception from the purchase stops here and is reported instead of reaching the button's
    // caller. The keys are set before `LogException` so that they describe the same report, and
    // each level is tested because the seal or its record may be what was missing.
    try {
        Buy();
    } catch (const std::exception& error) {
        if (_hostObject) {
            FirebaseWrapper::SetCustomKey("hostObject_", _hostObject->Object().Name());
            if (const auto& record = _hostObject->Data()) {
                FirebaseWrapper::SetCustomKey("hostObject_.data", record->ToString());
                if (record->DimensionData) {
                    FirebaseWrapper::SetCustomKey("hostObject_.data.DimensionData",
                                                  std::to_string(record->DimensionData->ContainedID()));
                }
            }
        }
        FirebaseWrapper::LogException(error);
    }
}

void PopupMysteriousSealOpen::Buy() {
    if (_hostObject && !_hostObject->IsHasData() && _hostObject->Campcell()) {
        // A seal that lost its record takes back the saved one that stands on its cell.
        const std::string& name = _hostObject->Object().Name();
        // The id is the part of the scene object's name before the first underscore: "12345_7"
        // gives 12345. Without an underscore the whole name is tried, and a text that is no number
        // gives 0.
        const int objectID = Text::TryParse<int>(name.substr(0, name.find('_'))).value_or(0);
        const CampCell& cell = *_hostObject->Campcell();
        if (const auto& saved = Global::DataMgr().CampObjectData()) {
            for (const auto& record : saved->Datas) {
                // Id and cell must both match, since several saved objects can share an id. The
                // first match is taken and the search ends.
                if (record && record->ObjectID == objectID && record->PosX == cell.PosX() &&
                    record->PosY == cell.PosY()) {
                    _hostObject->Initialize(record);
                    break;
                }
            }
        }
        // No saved record fits, so the seal is removed. This happens before the payment, so no
        // diamonds have been taken.
        if (!_hostObject->IsHasData()) {
            Hide();
            _hostObject->DespawnByDimension();
            FirebaseWrapper::LogException(std::runtime_error("ERROR_PopupMysteriousSealOpen_DataNull"));
            _succesCallback = {};
            _failCallback = {};
            return;
        }
    }

    SUserData& user = *Global::DataMgr().CurUserData();
    if (user.IsEnoughToSpendDiamond(_price)) {
        if (SelectionPanes* const panes = ServiceSlot<SelectionPanes>::Get()) panes->CancelInfo();
        const bool isEvent = CampEngine::CurrentCampType() == eCampType::EVENT;
        // An event camp is reported separately, and the text passed below has to follow the same
        // choice.
        const auto where = isEvent ? DiamondSpent::WHERE::EventMysteriousSeal : DiamondSpent::WHERE::Mysterious;
        Wallet::SpendDiamonds(_price, where, _containedID, isEvent ? "EventMysteriousSeal" : "Mysterious");
        Wallet::TallyEventDiamonds(_price);
        // Emptied before the success callback runs, so that nothing it sets off, such as closing
        // this popup, can still report a failure after the diamonds are spent.
        _failCallback = {};
        std::exchange(_succesCallback, {})();
        Hide();
        return;
    }

    RunFail();
    if (!NetworkManager::Instance().IsNetworkOn()) {
        // It waits behind this popup, which stays until the player closes it.
        PopupManager::Instance()
            .Show<PopupSystemNotice>(E_Resource::PopupSystemNotice)
            ->SetType(E_SYSTEMNOTICE_TYPE::CONNECTION_LOST);
        return;
    }
    ObjectPayment::OpenDiamondShop(Purchases::PurchaseWHERE::MYSTERIOUS);
    Hide();
}

// The daily video.

void PopupMysteriousSealOpen::OnWatchAd() {
    AppEventManager::Instance().SendRvOfferClick(Placement);
    // The four callbacks point at this popup, so it has to outlive its hiding for as long as the
    // video runs.
    GoogleMobileAdsManager::Instance().ShowRewardAds(
        E_ADMobRewardScenario::DIMENSION_CONSUME_ADS, {this, &PopupMysteriousSealOpen::OnAdStart},
        {this, &PopupMysteriousSealOpen::OnAdComplete}, {this, &PopupMysteriousSealOpen::OnAdCancel},
        {this, &PopupMysteriousSealOpen::OnAdFail});
    // A plain `Hide`, not `OnClose`: the latter would run the fail callback and drop the success
    // one before the video has been watched.
    Hide();
}

void PopupMysteriousSealOpen::OnAdStart() {
    AppEventManager::Instance().SendRvStart(Placement);
}

void PopupMysteriousSealOpen::OnAdComplete() {
    auto& events = AppEventManager::Instance();
    events.SendRvComplete(Placement);
    // The daily use is recorded only once the video is complete, so a cancelled or failed one does
    // not use it up. The time is written in UTC, matching the day by which the offer is limited.
    PlayerPrefsManager::SetInt(AdCountKey, 1);
    PlayerPrefsManager::SetString(AdTimeKey, DateTime::UtcNow().ToString(TimeFormat));
    // The seal can be gone or without its record by the time the video ends, and the tests run
    // from the handle inwards so that none reads through a null. The grant is then reported with
    // id 0.
    const bool sealKnown = _hostObject && _hostObject->IsHasData() && _hostObject->Data()->DimensionData;
    const int containedID = sealKnown ? _containedID : 0;
    events.SendRvRewardGrant(Placement, containedID, LevelOf(containedID));
    events.SendRewardAdAppEvent(Placement);
    if (const CampBase* camp = CampEngine::GetCamp()) {
        for (const Handle<CampObjectBase>& object : camp->GetAllCampObjects()) {
            // The video counts for all seals of the camp, so the others lose their video button at
            // once. The seal being opened is skipped, as the success callback below deals with it.
            if (!object || object == _hostObject) continue;
            if (const auto seal = object->GetConsumeBehaviour().As<DimensionConsume>()) seal->HideAdsButton();
        }
    }
    _failCallback = {};
    // The seal is opened last, after the reports and the daily record are written.
    std::exchange(_succesCallback, {})();
}

void PopupMysteriousSealOpen::OnAdCancel() {
    // The seal stays as it was, and its pending time-out may now take effect.
    RunFail();
}

// The player is told by a toast and by the failure popup, and the cause goes into the report as a
// number. `RunFail` comes last; the daily use is not recorded, so the video is not spent.
void PopupMysteriousSealOpen::OnAdFail(E_ADMobFailureCause cause) {
    ToastMessage::ShowScreenMessage(NoVideoString);
    auto& events = AppEventManager::Instance();
    events.SendRvNoFill(Placement, static_cast<int>(cause));
    events.SendErrorNoAdsAvailableAppEvent("DimensionConsume");
    PopupAdsFail::Open(cause);
    RunFail();
}
