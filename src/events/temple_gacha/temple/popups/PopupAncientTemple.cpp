#include "events/temple_gacha/temple/popups/PopupAncientTemple.h"

#include <fmt/format.h>

#include "analytics/AppEventManager.h"
#include "base/Log.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/streams/Timers.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "save/features/MPAncientTempleData.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(AncientTempleStepCell);
REGISTER_COMPONENT(AncientTempleShopCell);
REGISTER_COMPONENT(PopupAncientTemple);
REGISTER_COMPONENT(PopupAncientTempleTutorial);

namespace {

constexpr int RelicChoices = 3;

ModuleAncientTemple* Temple() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_AncientTemple() : nullptr;
}

void SetIcon(const Handle<Image>& image, int id) {
    if (!image) return;
    if (const auto sprite = IconManager::Instance().TryGetIconImage(id, false)) image->SetSprite(*sprite);
}

}  // namespace

AncientTempleStepCell::Box AncientTempleStepCell::BindBox(std::string_view name) const {
    const std::string prefix(name);
    return {.root = Require<SceneObject>(prefix),
            .cost = Require<Label>(prefix + "/cost"),
            .open = Require<Button>(prefix + "/open"),
            .done = Require<SceneObject>(prefix + "/done"),
            .light = Require<SceneObject>(prefix + "/light")};
}

void AncientTempleStepCell::Bind() {
    _index = Require<Label>("index");
    _main = BindBox("main");
    _optional = BindBox("optional");
    _main.open->OnClick.Add(this, &AncientTempleStepCell::OnClickReward);
    _optional.open->OnClick.Add(this, &AncientTempleStepCell::OnClickOptional);
}

void AncientTempleStepCell::SetData(const AncientRewardData& data) {
    _data = &data;
    _index->SetText(fmt::format("{}", data.Index));
}

void AncientTempleStepCell::CheckButtonInteractable(int currency) {
    const ModuleAncientTemple* temple = Temple();
    if (!_data || !temple || !temple->GetUserData()) return;
    const auto [mainClaimed, optionalClaimed] = temple->CheckAlreadyEarned(_data->Index);
    const bool reached = _data->Index <= temple->GetUserData()->Step;
    DrawBox(_main, &_data->RewardData, mainClaimed, currency, reached);
    const bool hasOptional = _data->OptionRewardData && _data->OptionRewardData->RewardType != AncientRewardType::None;
    _optional.root->SetActive(hasOptional);
    if (hasOptional) DrawBox(_optional, &*_data->OptionRewardData, optionalClaimed, currency, reached);
}

void AncientTempleStepCell::DrawBox(const Box& box, const AncientRewardCellData* cell, bool claimed, int currency,
                                    bool reached) {
    const bool affordable = cell && currency >= cell->RequiredKeyCount;
    box.cost->SetText(fmt::format("x{}", cell ? cell->RequiredKeyCount : 0));
    box.open->Object().SetActive(!claimed);
    box.open->SetInteractable(reached && affordable);
    box.done->SetActive(claimed);
    box.light->SetActive(reached && affordable && !claimed);
}

void AncientTempleStepCell::OnClickReward() {
    ModuleAncientTemple* temple = Temple();
    if (_data && temple && temple->TryEarnReward(*_data, true)) CheckButtonInteractable(temple->Currency.Value());
}

void AncientTempleStepCell::OnClickOptional() {
    ModuleAncientTemple* temple = Temple();
    if (_data && temple && temple->TryEarnReward(*_data, false)) CheckButtonInteractable(temple->Currency.Value());
}

void AncientTempleShopCell::Bind() {
    _icon = Require<Image>("icon");
    _contents = Require<Label>("contents");
    _percent = Require<Label>("percent/count");
    _buy = Require<Button>("buy");
    _price = Require<Label>("buy/label");
    _soldOut = Require<SceneObject>("soldOut");
    _buy->OnClick.Add(this, &AncientTempleShopCell::OnClickBuy);
}

void AncientTempleShopCell::SetData(int index) {
    _index = index;
    Redraw();
}

void AncientTempleShopCell::Redraw() {
    const ModuleAncientTemple* temple = Temple();
    const AncientTempleShopData* pack = temple ? temple->GetShopData(_index) : nullptr;
    Object().SetActive(pack != nullptr);
    if (!pack) return;
    std::string contents;
    for (size_t i = 0; i < pack->RewardList.size() && i < pack->RewardAmountList.size(); ++i) {
        if (i == 0)
            SetIcon(_icon, pack->RewardList[i] == AncientTempleData::CurrencyID ? pack->RewardList.back()
                                                                                : pack->RewardList[i]);
        const int id = pack->RewardList[i];
        const auto spec = Global::SpecMgr().TryGetObjectSpec(id);
        const std::string name = id == AncientTempleData::CurrencyID ? Utils::GetLocalString(641108)
                                 : spec                              ? Utils::GetLocalString(spec->StrIdObjName)
                                                                     : std::to_string(id);
        contents += fmt::format("{}{} x{}", contents.empty() ? "" : "\n", name, pack->RewardAmountList[i]);
    }
    _contents->SetText(contents);
    _percent->SetText(fmt::format("{}%", pack->Percent));
    const auto pid = Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + _index);
    const StoreProduct* product = pid ? Global::IAPMgr().GetProduct(*pid) : nullptr;
    _price->SetText(product ? product->localizedPriceString : fmt::format("${:.2f}", pack->Price));
    int remain = 0;
    int limit = 0;
    const bool purchasable = temple->CheckPurchasable(_index, remain, limit);
    _buy->Object().SetActive(purchasable);
    _soldOut->SetActive(!purchasable);
}

void AncientTempleShopCell::OnClickBuy() {
    if (ModuleAncientTemple* temple = Temple()) temple->PurchasePack(_index, {this, [this](bool) { Redraw(); }});
}

void PopupAncientTemple::Bind() {
    _timer = Require<Label>("timer/time");
    _keys = Require<Label>("keys/amount");
    _mainTab = Require<Toggle>("tabMain");
    _shopTab = Require<Toggle>("tabShop");
    _mainPage = Require<SceneObject>("mainPage");
    _shopPage = Require<SceneObject>("shopPage");
    _stepList = Require<SceneObject>("mainPage/steps/scroll/content");
    _shopList = Require<SceneObject>("shopPage/packs/scroll/content");
    _boxRedDot = Optional<SceneObject>("redDotMain");
    _boxRedDotCount = Optional<Label>("redDotMain/count");
    _shopRedDot = Optional<SceneObject>("redDotShop");
    _freeKey = BindButton("freeKey", &PopupAncientTemple::OnClickFreeKey);
    _finalCount = Require<Label>("finalCount");
    for (int i = 0; i < RelicChoices; ++i) {
        _relics.push_back(Require<Button>(fmt::format("relic{}", i)));
        _relics.back()->OnClick.Add(this, [this, i] { OnClickRelic(i); });
    }
    BindButton("help", &PopupAncientTemple::OnClickHelp);
    _mainTab->OnValueChanged.Add(this, [this](bool on) {
        if (on) ShowMainTab(true);
    });
    _shopTab->OnValueChanged.Add(this, [this](bool on) {
        if (on) ShowMainTab(false);
    });
}

void PopupAncientTemple::CorvantaAwake() {
    _day = Utils::GetLocalString(DayId);
    _hour = Utils::GetLocalString(HourId);
    _minute = Utils::GetLocalString(MinuteId);
    _second = Utils::GetLocalString(SecondId);
}

void PopupAncientTemple::Show() {
    AbstractPopup::Show();
    ModuleAncientTemple* temple = Temple();
    _eventData = temple ? temple->EventData : nullptr;
    if (temple && temple->IsFirstStart()) {
        AppEventManager::Instance().SendAncientTempleOpenEvent(_eventData ? _eventData->Version() : 0);
        temple->SetEventOpenTime();
    }
    BuildCells();
    _mainTab->SetOn(true);
    ShowMainTab(true);
    // One set of subscriptions, however often the popup is shown.
    _subscriptions.Clear();
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_subscriptions, [this] { TickTimer(); });
    if (temple) {
        temple->Currency.Subscribe(_subscriptions, [this](int) { Redraw(); });
        temple->Refresh.Subscribe(_subscriptions, [this] { Redraw(); });
        const auto& record = temple->GetUserData();
        if (record && !record->IsShowTutorial) {
            record->ShowTutorial();
            PopupManager::Instance().ForceShow<PopupAncientTempleTutorial>(E_Resource::PopupAncientTempleTutorial);
        }
    }
}

void PopupAncientTemple::OnHide() {
    _subscriptions.Clear();
    AbstractPopup::OnHide();
}

void PopupAncientTemple::BuildCells() {
    if (!_eventData) return;
    const auto& path = _eventData->RewardDataDict();
    if (_steps.empty()) {
        for (size_t i = 0; i < path.size(); ++i) {
            SceneObject& cell = Template::Get("AncientTempleStep").Instantiate(*_stepList);
            _steps.push_back(cell.GetComponent<AncientTempleStepCell>());
        }
        for (size_t i = 0; i < _eventData->ShopDataList().size(); ++i) {
            SceneObject& cell = Template::Get("AncientTempleShopCell").Instantiate(*_shopList);
            _packs.push_back(cell.GetComponent<AncientTempleShopCell>());
        }
    }
    size_t i = 0;
    for (const auto& [index, data] : path) {
        if (i < _steps.size() && _steps[i]) _steps[i]->SetData(data);
        ++i;
    }
    for (size_t k = 0; k < _packs.size(); ++k) {
        if (_packs[k]) _packs[k]->SetData(static_cast<int>(k));
    }
    Redraw();
}

void PopupAncientTemple::ShowMainTab(bool main) {
    _mainPage->SetActive(main);
    _shopPage->SetActive(!main);
    if (!main) {
        // A new day brings a new free key.
        ModuleAncientTemple* temple = Temple();
        const auto record = temple ? temple->GetUserData() : nullptr;
        if (record && temple->HasAvailableFreeCurrency() && temple->GetAvailableFreeCurrencyCount() <= 0) {
            record->ResetEarnFreeCount();
        }
        Redraw();
    }
}

void PopupAncientTemple::Redraw() {
    const ModuleAncientTemple* temple = Temple();
    if (!temple) return;
    const int keys = temple->Currency.Value();
    _keys->SetText(fmt::format("{}", keys));
    for (const Handle<AncientTempleStepCell>& step : _steps) {
        if (step) step->CheckButtonInteractable(keys);
    }
    for (const Handle<AncientTempleShopCell>& pack : _packs) {
        if (pack) pack->Redraw();
    }
    const int openable = temple->GetOpenableBoxCount();
    if (_boxRedDot) _boxRedDot->SetActive(openable > 0);
    if (_boxRedDotCount) _boxRedDotCount->SetText(fmt::format("{}", openable));
    const bool freeKey = temple->HasAvailableFreeCurrency();
    if (_shopRedDot) _shopRedDot->SetActive(freeKey);
    _freeKey->SetInteractable(freeKey && temple->GetAvailableFreeCurrencyCount() > 0);
    RedrawFinal();
}

void PopupAncientTemple::RedrawFinal() {
    const ModuleAncientTemple* temple = Temple();
    const AncientFinalRewardData* final = temple ? temple->GetFinalRewardData() : nullptr;
    if (!final) {
        _finalCount->SetText({});
        for (const Handle<Button>& relic : _relics) relic->Object().SetActive(false);
        return;
    }
    const int count = temple->GetUserData()->GetFinalObjectCount();
    // The count shown stops at the need: objects beyond it already count for the next session.
    _finalCount->SetText(
        fmt::format("{} / {}", std::min(count, final->RequiredObjectCount), final->RequiredObjectCount));
    const bool claimable = temple->CanEarnFinalReward();
    for (size_t i = 0; i < _relics.size(); ++i) {
        const bool has = i < final->RewardIdList.size();
        _relics[i]->Object().SetActive(has);
        if (!has) continue;
        SetIcon(_relics[i]->Object().FindDescendant("icon")->GetComponent<Image>(), final->RewardIdList[i]);
        _relics[i]->SetInteractable(claimable);
    }
}

void PopupAncientTemple::OnClickRelic(int choice) {
    ModuleAncientTemple* temple = Temple();
    const AncientFinalRewardData* final = temple ? temple->GetFinalRewardData() : nullptr;
    if (!final || !temple->CanEarnFinalReward() || static_cast<size_t>(choice) >= final->RewardIdList.size()) return;
    AppEventManager::Instance().SendAncientTempleClickFinalReward(
        temple->GetUserData()->Session, static_cast<int>(temple->GetElapsedTime().TotalSeconds()));
    temple->EarnedFinalReward(final->RewardIdList[choice]);
}

void PopupAncientTemple::OnClickFreeKey() {
    ModuleAncientTemple* temple = Temple();
    if (temple && temple->GetAvailableFreeCurrencyCount() > 0) temple->EarnFreeCurrency();
}

void PopupAncientTemple::OnClickHelp() {
    PopupManager::Instance().ForceShow<PopupAncientTempleTutorial>(E_Resource::PopupAncientTempleTutorial);
}

std::optional<TimeSpan> PopupAncientTemple::GetRemainTimeUtc(bool isStart) const {
    if (!_eventData) return std::nullopt;
    const DateTime now = ModuleAncientTemple::GetCurrentNowUtc();
    return (isStart ? _eventData->UtcEndTime() : _eventData->UtcStartTime()) - now;
}

void PopupAncientTemple::TickTimer() {
    const std::optional<TimeSpan> remaining = GetRemainTimeUtc(true);
    if (!remaining) {
        SRLog::LogErrorFormat("{} Failed to get remain time", LogHeader);
        return;
    }
    if (*remaining <= TimeSpan::FromSeconds(1)) {
        Log::Info("{} Expired event. Close popup.", LogHeader);
        _subscriptions.Clear();
        Hide();
        return;
    }
    _timer->SetText(FormatTimeLeft(*remaining));
}

std::string PopupAncientTemple::FormatTimeLeft(TimeSpan remaining) const {
    if (remaining.Days() >= 1) return fmt::format("{} {}", remaining.Days(), _day);
    if (remaining.TotalHours() >= 1)
        return fmt::format("{}{} {}{}", remaining.Hours(), _hour, remaining.Minutes(), _minute);
    return fmt::format("{}{} {}{}", remaining.Minutes(), _minute, remaining.Seconds(), _second);
}

void PopupAncientTempleTutorial::Bind() {
    _page1 = Require<SceneObject>("page1");
    _page2 = Optional<SceneObject>("page2");
    if (Optional<Button>("page1/exit")) BindButton("page1/exit", &PopupAncientTempleTutorial::OnClickExitPage1);
    if (Optional<Button>("page2/exit")) BindButton("page2/exit", &PopupAncientTempleTutorial::Hide);
}

void PopupAncientTempleTutorial::Show() {
    AbstractPopup::Show();
    ShowPage(1);
}

void PopupAncientTempleTutorial::ShowPage(int pageIndex) {
    _page1->SetActive(pageIndex == 1);
    if (_page2) _page2->SetActive(pageIndex == 2);
}

void PopupAncientTempleTutorial::OnClickExitPage1() {
    if (_page2) {
        ShowPage(2);
    } else {
        Hide();
    }
}
