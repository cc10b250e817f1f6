/*
 * Runs the temple popup: a path of boxes opened with keys, a shop of key and item packs, a free
 * daily key, the final reward and a short tutorial. Show takes the current event data from the
 * module, builds or refills the cells, then subscribes to a one-second timer and to the module's
 * currency and refresh streams, which lead back to Redraw. A tap on a cell goes to the module
 * first, and only a successful opening reaches the popup, which shows the reward page. Cells keep
 * a pointer into the event data, so that data must outlive their use. OnHide ends the
 * subscriptions, and the next Show makes them anew.
 */
#include "events/temple_gacha/temple/popups/PopupAncientTemple.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "analytics/AppEventManager.h"
#include "base/Ambient.h"
#include "base/Log.h"
#include "base/text/Format.h"
#include "board/engine/CampEngine.h"
#include "board/icons/IconManager.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/events/EventManager.h"
#include "core/language/LocalizationText.h"
#include "core/sound/SoundManager.h"
#include "core/toasts/ToastMessage.h"
#include "core/utils/DisplayTexts.h"
#include "core/utils/Times.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ObjectSpec.h"
#include "data/specs/strings/ObjectNames.h"
#include "engine/drawing/SpriteLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ExpectedPart.h"
#include "engine/streams/Timers.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "events/temple_gacha/RewardOutOfReach.h"
#include "events/temple_gacha/temple/AncientTempleData.h"
#include "events/temple_gacha/temple/ModuleAncientTemple.h"
#include "events/temple_gacha/temple/popups/AncientTempleFinalReward.h"
#include "events/temple_gacha/temple/popups/AncientTempleRewardPages.h"
#include "save/features/MPAncientTempleData.h"
#include "shop/InAppPurchaser.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(AncientTempleCell);
REGISTER_COMPONENT(AncientTempleShopCell);
REGISTER_COMPONENT(PopupAncientTemple);
REGISTER_COMPONENT(PopupAncientTempleTutorial);

namespace {

// The pattern receives the keys the box needs first and the keys held second.
constexpr int KeysShortId = 511383;
/// "You got: {0}", with what came.
constexpr int YouGotText = 511380;
// Shown for a box on a step beyond the player's, whatever the number of keys held.
constexpr int EarlierChestFirstId = 511384;

// Null until the camp engine is constructed, so callers test the result before using it.
ModuleAncientTemple* Temple() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_AncientTemple() : nullptr;
}

// When no icon is found for the id the image keeps the sprite it had.
void SetIcon(const Handle<Image>& image, int id) {
    if (!image) return;
    if (const auto sprite = IconManager::Instance().TryGetIconImage(id, false)) image->SetSprite(*sprite);
}

/// A cell of a list; a broken template leaves that cell out, with a log line, and the rest of the list works.
template <typename Cell>
Handle<Cell> MakeCell(std::string_view name, SceneObject& list) {
    const Template* source = Template::Find(name);
    if (!source) {
        SRLog::LogErrorFormat("PopupAncientTemple: there is no template named '{}'", name);
        return nullptr;
    }
    try {
        return source->Instantiate(list).GetComponent<Cell>();
    } catch (const ContentError& error) {
        SRLog::LogErrorFormat("PopupAncientTemple: {} cannot be made: {}", name, error.what());
        return nullptr;
    }
}

}  // namespace

// Part names are built from the prefix, so "main" gives "main/cost" and "main/open". Each reward
// type has its own look, and each look up to three state views; those are optional, and DrawBox
// skips the ones not found.
AncientTempleCell::Box AncientTempleCell::BindBox(std::string_view name) {
    const std::string prefix(name);
    Box box{.root = ExpectPart(*this, prefix),
            .cost = ExpectPart<Label>(*this, prefix + "/cost"),
            .open = ExpectPart<Button>(*this, prefix + "/open"),
            .done = ExpectPart(*this, prefix + "/done"),
            .light = ExpectPart(*this, prefix + "/light")};
    for (const AncientRewardType type :
         {AncientRewardType::Mini, AncientRewardType::Normal, AncientRewardType::Big, AncientRewardType::Final}) {
        const std::string look = fmt::format("{}/info/box{}", prefix, EnumName(type));
        BoxLook& found = box.looks[type];
        found.root = Optional<SceneObject>(look);
        for (const BoxState state : {BoxState::Close, BoxState::Open, BoxState::Done}) {
            found.states[state] = Optional<SceneObject>(fmt::format("{}/{}", look, EnumName(state)));
        }
    }
    if (const auto info = Optional<Button>(prefix + "/info")) {
        // Worked out now and captured by value, since the name is only a view and the click comes
        // long after this call.
        const bool isOptional = name == "optional";
        info->OnClick.Add(this, [this, isOptional] { OnClickFinalBoxInfo(isOptional); });
    }
    return box;
}

void AncientTempleCell::Bind() {
    // A step is there for its main box: one that lacks its button is left out of the path.
    Require<Button>("main/open");
    _index = ExpectPart<Label>(*this, "index");
    _column = Optional<SceneObject>("column");
    _columnDone = Optional<SceneObject>("columnDone");
    _main = BindBox("main");
    _optional = BindBox("optional");
    _main.open->OnClick.Add(this, &AncientTempleCell::OnClickReward);
    // The refusal handlers read the data at the time of the tap, because Bind runs before SetData
    // has given the cell any.
    _main.open->OnRefusedClick.Add(this, [this] { SayWhyShut(_data ? &_data->RewardData : nullptr); });
    if (_optional.open) {
        _optional.open->OnClick.Add(this, &AncientTempleCell::OnClickOptional);
        _optional.open->OnRefusedClick.Add(
            this, [this] { SayWhyShut(_data && _data->OptionRewardData ? &*_data->OptionRewardData : nullptr); });
    }
}

// Only the address is kept. The popup calls this on each Show, so the cell points into the event
// data of that visit.
void AncientTempleCell::SetData(const AncientRewardData& data) {
    _data = &data;
    if (_index) _index->SetText(fmt::format("{}", data.Index));
}

// Redraws the whole step for the given number of keys. It needs SetData first and the player's
// record from the module; without either the cell is left as it is.
void AncientTempleCell::CheckButtonInteractable(int currency) {
    const ModuleAncientTemple* temple = Temple();
    if (!_data || !temple || !temple->GetUserData()) return;
    if (_index) _index->SetText(fmt::format("{}", _data->Index));
    const auto [mainClaimed, optionalClaimed] = temple->CheckAlreadyEarned(_data->Index);
    // The record's step is the furthest one reached: with Step at 3, steps 1 to 3 are reached and
    // step 4 is not.
    const bool reached = _data->Index <= temple->GetUserData()->Step;
    DrawBox(_main, &_data->RewardData, mainClaimed, currency, reached);
    // A step may carry optional data whose type is None; that counts as having no optional box,
    // and its part is hidden.
    const bool hasOptional = _data->OptionRewardData && _data->OptionRewardData->RewardType != AncientRewardType::None;
    ShowPart(_optional.root, hasOptional);
    if (hasOptional) DrawBox(_optional, &*_data->OptionRewardData, optionalClaimed, currency, reached);
    // The column follows the main box alone; an optional box still unopened does not hold it back.
    if (_column) _column->SetActive(!mainClaimed);
    if (_columnDone) _columnDone->SetActive(mainClaimed);
}

void AncientTempleCell::DrawBox(const Box& box, const AncientRewardCellData* cell, bool claimed, int currency,
                                bool reached) {
    // A box costing 5 keys is affordable with 5 and not with 4. Without cell data nothing is
    // affordable, the cost reads x0 and no look is shown.
    const bool affordable = cell && currency >= cell->RequiredKeyCount;
    if (box.cost) box.cost->SetText(fmt::format("x{}", cell ? cell->RequiredKeyCount : 0));
    if (box.open) {
        box.open->Object().SetActive(!claimed);
        box.open->SetInteractable(reached && affordable);
    }
    ShowPart(box.done, claimed);
    ShowPart(box.light, reached && affordable && !claimed);
    // Claimed wins over the other tests, so an opened box stays Done however many keys are held.
    // Otherwise the box is Open when it is both reached and affordable, and Close when either is
    // lacking.
    const BoxState state = claimed ? BoxState::Done : reached && affordable ? BoxState::Open : BoxState::Close;
    for (const auto& [type, look] : box.looks) {
        // One look at most is visible, that of the box's own type, and within it only the view of
        // the current state. The rest are switched off explicitly, since the cell may have shown
        // another type or state before.
        const bool shown = cell && type == cell->RewardType;
        if (look.root) look.root->SetActive(shown);
        for (const auto& [lookState, view] : look.states) {
            if (view) view->SetActive(shown && lookState == state);
        }
    }
}

void AncientTempleCell::SayWhyShut(const AncientRewardCellData* box) const {
    const ModuleAncientTemple* temple = Temple();
    if (!_data || !box || !temple || !temple->GetUserData()) return;
    // The order of the path is tested before the keys: a player short of both is told to open the
    // earlier box first, as more keys alone would not open this one.
    if (_data->Index > temple->GetUserData()->Step) {
        ToastMessage::ShowScreenMessage(EarlierChestFirstId);
        return;
    }
    ToastMessage::Show(
        fmt::format(fmt::runtime(Utils::GetLocalString(KeysShortId)), box->RequiredKeyCount, temple->Currency.Value()));
}

// The module decides whether the box opens and is called with true for the main box, false for the
// optional one. On refusal nothing is redrawn and no page appears. On success the cell is redrawn
// with the balance read after the opening, then the popup shows what came.
void AncientTempleCell::OnClickReward() {
    ModuleAncientTemple* temple = Temple();
    if (!_data || !temple || !temple->TryEarnReward(*_data, true)) return;
    CheckButtonInteractable(temple->Currency.Value());
    // The cell holds no link to its popup and finds it among its parents, so it must stay
    // somewhere beneath it.
    if (const auto popup = Object().GetComponentInParents<PopupAncientTemple>()) {
        popup->OnClickRewardButton(_data->RewardData);
    }
}

void AncientTempleCell::OnClickOptional() {
    ModuleAncientTemple* temple = Temple();
    if (!_data || !_data->OptionRewardData || !temple || !temple->TryEarnReward(*_data, false)) return;
    CheckButtonInteractable(temple->Currency.Value());
    if (const auto popup = Object().GetComponentInParents<PopupAncientTemple>()) {
        popup->OnClickRewardButton(*_data->OptionRewardData);
    }
}

void AncientTempleCell::OnClickFinalBoxInfo(bool isOptional) {
    if (!_data) return;
    // The optional box may be absent from the step, in which case there is nothing to show and the
    // tap is ignored.
    const AncientRewardCellData* cell =
        isOptional ? (_data->OptionRewardData ? &*_data->OptionRewardData : nullptr) : &_data->RewardData;
    const auto popup = Object().GetComponentInParents<PopupAncientTemple>();
    if (cell && popup) popup->OnClickGuaranteedInfo(*cell);
}

void AncientTempleShopCell::Bind() {
    _icon = ExpectPart<Image>(*this, "icon");
    _contents = ExpectPart<Label>(*this, "contents");
    _remain = Optional<Label>("remain");
    _buy = ExpectPart<Button>(*this, "buy");
    _price = ExpectPart<Label>(*this, "buy/label");
    _soldOut = ExpectPart(*this, "soldOut");
    // Only the tags present in the layout enter the map, keyed by their percentage.
    for (const int percent : {150, 300, 500}) {
        if (const auto view = Optional<SceneObject>(fmt::format("percent{}", percent))) _percentDict[percent] = view;
    }
    if (_buy) _buy->OnClick.Add(this, &AncientTempleShopCell::OnClickBuy);
}

// Redraw comes first because it switches the cell on or off, and the price routine starts only on
// an active cell. The old routine is stopped before a new one starts, so repeated calls leave at
// most one waiting per cell.
void AncientTempleShopCell::SetData(int index) {
    _index = index;
    Redraw();
    SetValueTag();
    _priceRoutine.Stop();
    if (Object().IsActive()) _priceRoutine = StartRoutine(SetPurchasePrice());
}

// Refreshes icon, contents and stock, not the price or the value tag. An index with no pack behind
// it hides the cell.
void AncientTempleShopCell::Redraw() {
    const ModuleAncientTemple* temple = Temple();
    const AncientTempleShopData* pack = temple ? temple->GetShopData(_index) : nullptr;
    Object().SetActive(pack != nullptr);
    if (!pack) return;
    // The first reward alone picks the icon; the others appear only in the text.
    if (!pack->RewardList.empty()) {
        // A pack of keys shows the key, which is no object and has no icon of its own among them.
        if (pack->RewardList[0] != AncientTempleData::CurrencyID) {
            SetIcon(_icon, pack->RewardList[0]);
        } else if (_icon) {
            if (const Sprite key = Ambient<SpriteLibrary>::Get().Find(KeySprite)) _icon->SetSprite(key);
        }
    }
    if (_contents) _contents->SetText(fmt::to_string(fmt::join(Contents(*pack), "\n")));
    SetPurchaseState();
}

// Gives one entry per reward, such as a name followed by x3. Ids and amounts are paired by
// position up to the shorter list. The cell joins the entries with line breaks, the purchase
// message with commas.
std::vector<std::string> AncientTempleShopCell::Contents(const AncientTempleShopData& pack) {
    std::vector<std::string> contents;
    for (size_t i = 0; i < pack.RewardList.size() && i < pack.RewardAmountList.size(); ++i) {
        // The dearest packs give creatures as well as objects.
        const int id = pack.RewardList[i];
        const std::string name =
            id == AncientTempleData::CurrencyID ? Utils::GetLocalString(641108) : Utils::GetTargetTitle(id);
        contents.push_back(fmt::format("{} x{}", name, pack.RewardAmountList[i]));
    }
    return contents;
}

void AncientTempleShopCell::SayWhatCame() {
    // The keys only count up in the bar and the goods float behind this window: the tap's answer names them all.
    const ModuleAncientTemple* temple = Temple();
    const AncientTempleShopData* pack = temple ? temple->GetShopData(_index) : nullptr;
    if (!pack || pack->RewardList.empty()) return;
    ToastMessage::ShowAnswerOverTheWindow(
        Text::Format(Utils::GetLocalString(YouGotText), fmt::to_string(fmt::join(Contents(*pack), ", "))));
}

void AncientTempleShopCell::SetPurchaseState() {
    const ModuleAncientTemple* temple = Temple();
    if (!temple) return;
    int remain = 0;
    int limit = 0;
    // Both counts are filled in by the call; a pack no longer purchasable swaps its buy button for
    // the sold-out mark.
    const bool purchasable = temple->CheckPurchasable(_index, remain, limit);
    if (_buy) _buy->Object().SetActive(purchasable);
    if (_soldOut) _soldOut->SetActive(!purchasable);
    if (_remain) _remain->SetText(Text::Format(Utils::GetLocalString(AvailableStringId), remain, limit));
}

// Works once per cell, which is enough because the popup gives a cell the same index each time. A
// pack with Percent 300 shows only the 300 tag; a value without a tag shows none.
void AncientTempleShopCell::SetValueTag() {
    if (_isValueTagSet) return;
    _isValueTagSet = true;
    const ModuleAncientTemple* temple = Temple();
    const AncientTempleShopData* pack = temple ? temple->GetShopData(_index) : nullptr;
    for (const auto& [percent, view] : _percentDict) {
        if (view) view->SetActive(pack && pack->Percent == percent);
    }
}

Routine AncientTempleShopCell::SetPurchasePrice() {
    // Shop specs are numbered in a row, so the pack at index 2 has the spec id FirstShopSpecId +
    // 2.
    const auto pid = Global::SpecMgr().GetAncientTemplePid(AncientTempleData::FirstShopSpecId + _index);
    if (!pid) co_return;
    // The store's own price, in the player's currency, once the store has told it.
    while (true) {
        if (const StoreProduct* product = Global::IAPMgr().GetProduct(*pid)) {
            if (_price) _price->SetText(product->localizedPriceString);
            co_return;
        }
        // The product may not be known yet, so the routine looks again each frame and ends once it
        // has written the price. Until then the label keeps its earlier text.
        co_await NextFrame();
    }
}

void AncientTempleShopCell::OnClickBuy() {
    Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_tap_button);
    ModuleAncientTemple* temple = Temple();
    if (!temple) return;
    // The goods come by the store's route for the pack's product; here the cell only redraws.
    temple->PurchasePack(_index, {this, [this](bool success) {
                                      // A failed purchase is answered with a sound only. The stock
                                      // is redrawn either way, and the list of goods is announced
                                      // only on success.
                                      if (!success) {
                                          Global::SoundMgr().Sfx().Play(E_SFX::tovo_sfx_common_feedback_negative);
                                      }
                                      SetPurchaseState();
                                      if (success) SayWhatCame();
                                  }});
}

void PopupAncientTemple::Bind() {
    // The path is what the popup is for; the rest it can do without.
    _mainPage = Require<SceneObject>("mainPage");
    _stepList = Require<SceneObject>("mainPage/steps/scroll/content");
    _timer = ExpectPart<Label>(*this, "timer/time");
    _keys = ExpectPart<Label>(*this, "keys/amount");
    _mainTab = ExpectPart<Toggle>(*this, "tabMain");
    _shopTab = ExpectPart<Toggle>(*this, "tabShop");
    _shopPage = ExpectPart(*this, "shopPage");
    _stepScroll = Optional<ScrollView>("mainPage/steps/scroll");
    _shopList = ExpectPart(*this, "shopPage/packs/scroll/content");
    _boxRedDot = Optional<SceneObject>("redDotMain");
    _boxRedDotCount = Optional<Label>("redDotMain/count");
    _shopRedDot = Optional<SceneObject>("redDotShop");
    _freeKey = ExpectButton(*this, "freeKey", &PopupAncientTemple::OnClickFreeKey);
    _freeKeyLabel = Optional<LocalizationText>("freeKey/label");
    _freeCount = Optional<Label>("freeCount");
    _track = Optional<SceneObject>("mainPage/steps");
    _finalBar = Optional<FinalRewardChecker>("finalBar");
    _finalPage = Optional<AncientTempleFinalRewardPage>("finalRewardPage");
    _rewardPage = Optional<AncientTempleRewardPage>("rewardPage");
    _guaranteedPage = Optional<AncientTempleGuaranteedPage>("guaranteedPage");
    _step = Optional<Label>("step/amount");
    if (!_finalBar || !_finalPage) SRLog::LogErrorFormat("{} no final reward bar or page", LogHeader);
    ExpectButton(*this, "help", &PopupAncientTemple::OnClickHelp);
    if (_mainTab) {
        // A toggle also reports being switched off; only the one switched on picks the page, so a
        // change of tab is handled once.
        _mainTab->OnValueChanged.Add(this, [this](bool on) {
            if (on) ShowMainTab(true);
        });
    }
    if (_shopTab) {
        _shopTab->OnValueChanged.Add(this, [this](bool on) {
            if (on) ShowMainTab(false);
        });
    }
}

void PopupAncientTemple::CorvantaAwake() {
    ReadUnitWords();
    EventManager::AddSimpleEventListner(SimpleEventType::CHANGE_LANGUAGE, this, &PopupAncientTemple::ReadUnitWords);
}

// The countdowns are formatted every second from these cached words, so they are read again when
// the language changes.
void PopupAncientTemple::ReadUnitWords() {
    _day = Utils::GetLocalString(DayId);
    _hour = Utils::GetLocalString(HourId);
    _minute = Utils::GetLocalString(MinuteId);
    _second = Utils::GetLocalString(SecondId);
}

void PopupAncientTemple::Show() {
    AbstractPopup::Show();
    ModuleAncientTemple* temple = Temple();
    // Taken anew on each Show, since the module may hold a different version than last time, or
    // none.
    _eventData = temple ? temple->EventData : nullptr;
    if (temple && temple->IsFirstStart()) {
        AppEventManager::Instance().SendAncientTempleOpenEvent(_eventData ? _eventData->Version() : 0);
        temple->SetEventOpenTime();
    }
    if (_finalBar) _finalBar->Initialize({this, &PopupAncientTemple::OnClickFinalRewardButton});
    // A popup shown again may still have pages open from the last visit, and the path is hidden
    // once the final page has been opened. Both are put back before anything is drawn.
    if (_finalPage) _finalPage->Hide();
    if (_rewardPage) _rewardPage->Hide();
    if (_guaranteedPage) _guaranteedPage->Hide();
    if (_track) _track->SetActive(true);
    BuildCells();
    // An empty list means there was no event data or no path, which is not this failure. The check
    // is for steps that were wanted but all came out as empty handles; a single working one keeps
    // the popup open.
    if (!_steps.empty() && std::ranges::none_of(_steps, [](const auto& step) { return bool(step); })) {
        // Not one step of the path could be made: nothing here can be opened, so the popup does not stay.
        ShowRewardOutOfReach("[PopupAncientTemple] The path's boxes");
        Hide();
        return;
    }
    _jumpToStep.Stop();
    _jumpToStep = StartRoutine(JumpToStep());
    if (_mainTab) _mainTab->SetOn(true);
    // Called directly as well, so the right page shows even if the toggle was already on and
    // reports no change.
    ShowMainTab(true);
    // One set of subscriptions, however often the popup is shown.
    _subscriptions.Clear();
    // The first tick comes at once, so the timer does not show old text for a second.
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_subscriptions, [this] { TickTimer(); });
    if (temple) {
        temple->Currency.Subscribe(_subscriptions, [this](int) { Redraw(); });
        temple->Refresh.Subscribe(_subscriptions, [this] { Redraw(); });
        const auto& record = temple->GetUserData();
        if (record && !record->IsShowTutorial) {
            // The record is marked before the tutorial opens, so it comes up by itself only once;
            // the help button can still open it later.
            record->ShowTutorial();
            PopupManager::Instance().ForceShow<PopupAncientTempleTutorial>(E_Resource::PopupAncientTempleTutorial);
        }
    }
}

// Without this the timers and module streams would go on calling into a hidden popup.
void PopupAncientTemple::OnHide() {
    _subscriptions.Clear();
    _freeCountdown.Clear();
    AbstractPopup::OnHide();
}

void PopupAncientTemple::BuildCells() {
    if (!_eventData) return;
    const auto& path = _eventData->RewardDataDict();
    // Cells are made only while the list is empty and are reused on later visits. A cell that
    // cannot be made still takes its place as an empty handle, so positions in the list keep
    // matching the path and the packs.
    if (_steps.empty()) {
        for (size_t i = 0; i < path.size(); ++i)
            _steps.push_back(MakeCell<AncientTempleCell>("AncientTempleStep", *_stepList));
        for (size_t i = 0; _shopList && i < _eventData->ShopDataList().size(); ++i) {
            _packs.push_back(MakeCell<AncientTempleShopCell>("AncientTempleShopCell", *_shopList));
        }
    }
    // Cells are matched to the path by position in its order, not by the step's key.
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
    ShowPart(_shopPage, !main);
    if (!main) {
        CheckFreeCurrency();
        // Filled again now that the shop page is active: during Show the packs may have been
        // filled while it was hidden, when their price routines do not start.
        for (size_t k = 0; k < _packs.size(); ++k) {
            if (_packs[k]) _packs[k]->SetData(static_cast<int>(k));
        }
        Redraw();
    } else {
        // The free key's countdown is needed only while the shop page is visible; opening the shop
        // starts it again through CheckFreeCurrency.
        _freeCountdown.Clear();
    }
}

// Brings everything that depends on keys or progress up to date. It runs on each change of the
// currency and on each refresh from the module, so it must be fit to run any number of times.
void PopupAncientTemple::Redraw() {
    const ModuleAncientTemple* temple = Temple();
    if (!temple) return;
    const int keys = temple->Currency.Value();
    if (_keys) _keys->SetText(fmt::format("+{}", keys));
    SetOpenStep();
    for (const Handle<AncientTempleCell>& step : _steps) {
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
    if (_shopPage && _shopPage->IsActiveSelf()) {
        const int available = temple->GetAvailableFreeCurrencyCount();
        // The free key is checked again only when its button disagrees with the count, for example
        // still shut with one key available. Otherwise each redraw would restart the countdown.
        if (!_freeKey || (available > 0) != _freeKey->IsInteractable()) CheckFreeCurrency();
    }
    RedrawFinal();
}

void PopupAncientTemple::RedrawFinal() {
    // While the final page is open its bar stays as the tap left it, so that it cannot open the page again.
    if (_finalPage && _finalPage->Object().IsActiveSelf()) return;
    if (_finalBar) _finalBar->CheckFinalReward();
}

Routine PopupAncientTemple::JumpToStep() {
    // Once the list has laid its cells out: the step to open next at the top.
    co_await NextFrame();
    const ModuleAncientTemple* temple = Temple();
    const auto& record = temple ? temple->GetUserData() : nullptr;
    if (!_stepScroll || !record) co_return;
    // Steps count from 1 and cells from 0, so Step 3 is the cell at index 2. A step past the end
    // of the path, or one whose cell could not be made, leaves the list where it is.
    const int index = record->Step - 1;
    if (index < 0 || static_cast<size_t>(index) >= _steps.size() || !_steps[index] || !_steps[0]) co_return;
    // Lower cells have a smaller y: with the first at 0 and the target at -400 the list scrolls by
    // 400. A negative distance is raised to 0.
    const float below = _steps[0]->Object().Position().y - _steps[index]->Object().Position().y;
    _stepScroll->SetScrollPosition(std::max(0.F, below));
}

void PopupAncientTemple::SetOpenStep() {
    if (!_step) return;
    const ModuleAncientTemple* temple = Temple();
    const auto& record = temple ? temple->GetUserData() : nullptr;
    const int total = _eventData ? static_cast<int>(_eventData->RewardDataDict().size()) : 0;
    // Counts the steps already passed, not the open one: Step 3 on a path of 10 reads 2/10.
    _step->SetText(fmt::format("{}/{}", record ? record->Step - 1 : 0, total));
}

void PopupAncientTemple::OnClickRewardButton(const AncientRewardCellData& cellData) {
    if (_rewardPage) _rewardPage->SetData(cellData);
    SetOpenStep();
}

void PopupAncientTemple::OnClickGuaranteedInfo(const AncientRewardCellData& cellData) {
    if (_guaranteedPage) _guaranteedPage->SetData(cellData);
}

void PopupAncientTemple::OnClickFinalRewardButton() {
    if (!_finalPage) return;
    // The page takes the path's place until a relic is claimed, which ends the visit.
    if (_track) _track->SetActive(false);
    // The claimed relic's id is not needed here; the callback only closes the popup.
    _finalPage->ShowPage({this, [this](int) { Hide(); }});
}

// The count is asked again at the tap, because the button may be older than the module's state.
// The check that follows updates the button whether or not a key was given.
void PopupAncientTemple::OnClickFreeKey() {
    ModuleAncientTemple* temple = Temple();
    if (temple && temple->GetAvailableFreeCurrencyCount() > 0) temple->EarnFreeCurrency();
    CheckFreeCurrency();
}

// Resets the daily count when the day has changed, then sets the button, the counter and the
// countdown. It is the one place that sets the time the countdown starts from.
void PopupAncientTemple::CheckFreeCurrency() {
    ModuleAncientTemple* temple = Temple();
    const auto record = temple ? temple->GetUserData() : nullptr;
    if (!temple || !record || !_eventData) {
        // Nothing to count down to.
        _freeStartTime.reset();
        UpdateFreeButtonState(false, 0, 0);
        return;
    }
    const std::optional<std::string>& earned = record->EarnedFreeCurrencyTime;
    // A time that is missing or cannot be parsed becomes the earliest date, so the count is reset
    // and no countdown starts.
    const DateTime claimed = earned ? DateTime::TryParse(*earned).value_or(DateTime::MinValue()) : DateTime::MinValue();
    // Whole UTC days are compared, not 24 hours: a claim at 23:50 is free again at 00:05. The
    // available count is read after this, so it already includes the new day's keys.
    if (ModuleAncientTemple::GetCurrentNowUtc().Date() > claimed.Date()) record->ResetEarnFreeCount();
    const int total = _eventData->MaxDailyFreeCount();
    const int available = temple->GetAvailableFreeCurrencyCount();
    _freeStartTime = claimed;
    UpdateFreeButtonState(available > 0, available, total);
}

// An available key ends the countdown and restores the button's own words; otherwise the countdown
// takes over the label.
void PopupAncientTemple::UpdateFreeButtonState(bool isInteractable, int available, int total) {
    if (_freeKey) _freeKey->SetInteractable(isInteractable);
    if (_shopRedDot) _shopRedDot->SetActive(isInteractable);
    if (isInteractable) {
        _freeCountdown.Clear();
        if (_freeKeyLabel) _freeKeyLabel->SetStringID(FreeStringId);
    } else {
        SetFreeTimeSubscribe();
    }
    if (_freeCount)
        _freeCount->SetText(
            Text::Format(Utils::GetLocalString(AncientTempleShopCell::AvailableStringId), available, total));
}

std::optional<TimeSpan> PopupAncientTemple::GetFreeRemainTimeUtc() const {
    if (!_freeStartTime) return std::nullopt;
    // Measures to the UTC midnight after the claim: claimed at 18:30, with the time now 21:15,
    // leaves 2 hours 45 minutes.
    return _freeStartTime->Date().AddDays(1) - ModuleAncientTemple::GetCurrentNowUtc();
}

void PopupAncientTemple::SetFreeTimeSubscribe() {
    _freeCountdown.Clear();
    // Only towards a midnight still ahead: one already past has been checked, and ticking at once would look again.
    if (const std::optional<TimeSpan> left = GetFreeRemainTimeUtc(); !left || *left <= TimeSpan()) {
        // With no version to give a key the button stays shut; it shows its own words, not a countdown left over.
        if (_freeKeyLabel) _freeKeyLabel->SetStringID(FreeStringId);
        return;
    }
    Streams::Interval(1, FirstTick::AtOnce).Subscribe(_freeCountdown, [this] {
        const std::optional<TimeSpan> left = GetFreeRemainTimeUtc();
        if (!left) return;
        // At midnight the countdown is ended first, and the check then resets the count and
        // decides the button's new state.
        if (*left <= TimeSpan()) {
            _freeCountdown.Clear();
            CheckFreeCurrency();
            return;
        }
        if (!_freeKeyLabel) return;
        _freeKeyLabel->SetStringID(0);
        _freeKeyLabel->SetText(left->Days() >= 1
                                   ? Utils::CountWithUnit(left->Days(), _day)
                                   : Utils::JoinAmounts({Utils::CountWithUnit(left->Hours(), _hour, true),
                                                         Utils::CountWithUnit(left->Minutes(), _minute, true)}));
    });
}

void PopupAncientTemple::OnClickHelp() {
    PopupManager::Instance().ForceShow<PopupAncientTempleTutorial>(E_Resource::PopupAncientTempleTutorial);
}

// True measures to the event's end, false to its start; the result is negative once that moment
// has passed and empty without event data.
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
    // Closes with one second or less to go, so a zero is never shown. The subscriptions are
    // dropped before hiding so that no further tick follows.
    if (*remaining <= TimeSpan::FromSeconds(1)) {
        Log::Info("{} Expired event. Close popup.", LogHeader);
        _subscriptions.Clear();
        Hide();
        return;
    }
    if (_timer) _timer->SetText(FormatTimeLeft(*remaining));
}

// Shows the two largest useful units, or days alone: 2 days 5 hours reads as 2 days, 3:20:15 as 3
// hours 20 minutes, and 0:04:09 as 4 minutes 9 seconds.
std::string PopupAncientTemple::FormatTimeLeft(TimeSpan remaining) const {
    if (remaining.Days() >= 1) return Utils::CountWithUnit(remaining.Days(), _day);
    if (remaining.TotalHours() >= 1) {
        return Utils::JoinAmounts({Utils::CountWithUnit(remaining.Hours(), _hour, true),
                                   Utils::CountWithUnit(remaining.Minutes(), _minute, true)});
    }
    return Utils::JoinAmounts({Utils::CountWithUnit(remaining.Minutes(), _minute, true),
                               Utils::CountWithUnit(remaining.Seconds(), _second, true)});
}

void PopupAncientTempleTutorial::Bind() {
    _page1 = Require<SceneObject>("page1");
    _page2 = Optional<SceneObject>("page2");
    // Each exit button is bound only if the layout has it. The first leads on to page two, the
    // second closes the tutorial.
    if (Optional<Button>("page1/exit")) BindButton("page1/exit", &PopupAncientTempleTutorial::OnClickExitPage1);
    if (Optional<Button>("page2/exit")) BindButton("page2/exit", &PopupAncientTempleTutorial::Hide);
}

void PopupAncientTempleTutorial::Show() {
    AbstractPopup::Show();
    // Starts from the first page each time, since the last visit may have ended on the second.
    ShowPage(1);
}

void PopupAncientTempleTutorial::ShowPage(int pageIndex) {
    _page1->SetActive(pageIndex == 1);
    if (_page2) _page2->SetActive(pageIndex == 2);
}

void PopupAncientTempleTutorial::OnClickExitPage1() {
    // A layout without a second page closes here instead of showing an empty popup.
    if (_page2) {
        ShowPage(2);
    } else {
        Hide();
    }
}
