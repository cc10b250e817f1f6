/*
 * Runs the album popup: the season's title and timer, overall progress, the final reward, the grid
 * of sets, and the tabs to the star store. Show binds the module, wires the buttons, draws
 * everything and then starts the timer and the event listening; Hide undoes these. Collection
 * events lead to a full Refresh, while closing a set's page or claiming a set redraws just the
 * slots and the tab dots. The module answers for balances and completion, and the saved record for
 * the collected count and the final claim.
 */
#include "events/eventcamp/collection/popups/PopupLumoraCollection.h"

#include <fmt/format.h>

#include "base/time/DateTime.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/Slider.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "events/eventcamp/collection/popups/LumoraCollectionAlbumSetSlot.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionCardSet.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionStarStore.h"
#include "events/eventcamp/collection/popups/PopupLumoraCollectionTutorial.h"
#include "events/eventcamp/collection/popups/RewardElement.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "ui/popups/PopupManager.h"

REGISTER_COMPONENT(PopupLumoraCollection);

namespace {

// Show adds and StopListening removes from this one list, so an event added here is covered on
// both sides.
constexpr SimpleEventType CollectionEvents[] = {SimpleEventType::LUMORA_COLLECTION_CARD_ACQUIRED,
                                                SimpleEventType::LUMORA_COLLECTION_SET_COMPLETED,
                                                SimpleEventType::LUMORA_COLLECTION_SEASON_RESET};

// Null when the user data or its collection part is missing; readers then take the progress as 0
// and the final reward as unclaimed.
std::shared_ptr<LumoraCollectionUserData> Record() {
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    return contents ? contents->lumoraCollection : nullptr;
}

}  // namespace

void PopupLumoraCollection::Bind() {
    _txtSeasonTitle = Require<Label>("seasonTitle");
    _txtTimerLabel = Require<Label>("timerLabel");
    _txtTimer = Require<Label>("timer/time");
    _txtProgress = Require<Label>("progress/label");
    _progressSlider = Require<Slider>("progress");
    _txtStarBalance = Require<Label>("starBalance/amount");
    _goFinalRewardArea = Require("finalReward");
    _progressContainer = Require("progressContainer");
    _finalProcessText = Require<Label>("progressContainer/label");
    _finalProgressSliderImage = Require<Image>("progressContainer/fill");
    _completeSignObject = Require("completeSign");
    _btnClaimFinalReward = Require<Button>("btnClaimFinal");
    _finalRewardElements = Require("finalRewards")->GetComponentsInChildren<RewardElement>(Search::All);
    _albumSetContainer = Require("albumGrid");
    _btnClose = Require<Button>("close");
    _btnStarStore = Require<Button>("tabStarStore");
    _btnMainCollection = Require<Button>("tabAlbum");
    _btnTutorial = Require<Button>("btnTutorial");
    _starStoreOffImage = Require("tabStarStore/off");
    _mainCollectionOffImage = Require("tabAlbum/off");
    _redDotStarStore = Require("tabStarStore/redDot");
    _redDotMainCollection = Require("tabAlbum/redDot");
    _cardSetPanel = Require<PopupLumoraCollectionCardSet>("cardSet");
    _starStorePanel = Require<PopupLumoraCollectionStarStore>("starStore");
    _collectionMainContentObject = Require("album");
    // ShowAlbumTab switches these together with the "album" content when the tab changes.
    _collectionMainContentDecorObject = {Require("finalReward"), Require("progress"), Require("starBalance")};
}

void PopupLumoraCollection::Show() {
    const auto record = Record();
    if (record && !record->IsTutorialShown()) {
        // Stamped before the tutorial opens, and only in the record in memory; nothing is saved at
        // this point.
        record->LastTutorialShownAtTicks = DateTime::UtcNow().Ticks();
        if (const auto tutorial = PopupManager::Instance().ForceShow<PopupLumoraCollectionTutorial>(
                E_Resource::LumoraCollection_Tutorial)) {
            tutorial->MarkAsAutoShow();
        }
        // Not shown this time: the tutorial opens the album when it closes. What was queued behind it goes on.
        ShowState();
        HideImmediately();
        // Leaves before the module, the buttons, the timer and the listeners are set up, so the
        // hidden popup has none of them running.
        return;
    }
    AbstractPopup::Show();
    // Taken anew at each showing, and null without an engine; the methods that use it test for
    // that first or are called behind such a test.
    _module =
        CampEngine::IsConstructed() ? Handle<ModuleLumoraCollection>(CampEngine::Mod_LumoraCollection()) : nullptr;
    _cardSetPanel->Close();
    _starStorePanel->Close();
    WireButtons();
    Refresh();
    // The popup can be shown again, so an earlier timer is stopped before the new one starts and
    // only one writes the text.
    _timerRoutine.Stop();
    _timerRoutine = StartRoutine(TickTimer());
    // Clears what an earlier showing may have left registered, so that one event brings one
    // Refresh.
    StopListening();
    for (const SimpleEventType type : CollectionEvents) {
        EventManager::AddSimpleEventListner(type, this, &PopupLumoraCollection::Refresh);
    }
    _listening = true;
    ShowAlbumTab(true);
}

// Each button is cleared before its action is added; without that, a second Show would make one
// tap act twice.
void PopupLumoraCollection::WireButtons() {
    const auto bind = [this](const Handle<Button>& button, void (PopupLumoraCollection::*action)()) {
        button->OnClick.Clear();
        button->OnClick.Add(this, action);
    };
    bind(_btnClose, &PopupLumoraCollection::Hide);
    bind(_btnStarStore, &PopupLumoraCollection::OnClickStarStore);
    bind(_btnClaimFinalReward, &PopupLumoraCollection::OnClickClaimFinalReward);
    bind(_btnMainCollection, &PopupLumoraCollection::OnClickMainCollection);
    bind(_btnTutorial, &PopupLumoraCollection::OnClickTutorial);
}

void PopupLumoraCollection::Refresh() {
    if (!_module) return;
    // Without a current season the title keeps its earlier text.
    if (const auto season = LumoraCollectionSeasonSpec::FindCurrent(LumoraCollectionPreset::SeasonSpecs())) {
        _txtSeasonTitle->SetText(Utils::GetLocalString(season->TitleStringKey));
    }
    _txtTimerLabel->SetText(Utils::GetLocalString(TimerLabelStringKey));
    _txtTimer->SetText(_module->GetRemainingTimeString());
    const auto record = Record();
    const int collected = record ? record->ProgressCardsCollected : 0;
    _txtProgress->SetText(fmt::format("{0} / {1}", collected, AlbumCardCount));
    // The cast keeps the fraction: 30 cards of 120 would give 0.25, where whole numbers would give
    // 0. The silent setter moves the slider as a display, not as input from the player.
    _progressSlider->SetValueSilently(static_cast<float>(collected) / AlbumCardCount);
    _txtStarBalance->SetText(std::to_string(_module->GetStarBalance()));
    RefreshFinalReward(collected);
    RefreshSetSlots();
    RefreshTabRedDots();
}

// Incomplete shows the progress, complete and unclaimed shows the claim button, and complete and
// claimed shows the sign. Relies on Refresh having checked the module.
void PopupLumoraCollection::RefreshFinalReward(int collected) {
    const bool complete = _module->IsSeasonCompleted();
    const auto record = Record();
    const bool claimed = record && record->IsSeasonFinalRewardClaimed;
    _goFinalRewardArea->SetActive(true);
    _progressContainer->SetActive(!complete);
    _btnClaimFinalReward->Object().SetActive(complete && !claimed);
    _completeSignObject->SetActive(complete && claimed);
    if (!complete) {
        _finalProcessText->SetText(fmt::format("{0}/{1}", collected, AlbumCardCount));
        _finalProgressSliderImage->SetFillAmount(static_cast<float>(collected) / AlbumCardCount);
    }
    const auto season = _module->SeasonSpec();
    for (size_t i = 0; i < _finalRewardElements.size(); ++i) {
        const bool shown = season && i < season->FinalReward.size();
        _finalRewardElements[i]->SetVisible(shown);
        if (!shown) continue;
        // A reward without a matching count is shown as one piece: two rewards with the single
        // count 5 show 5 and 1. Elements beyond the rewards are hidden.
        const int count = i < season->FinalRewardCount.size() ? season->FinalRewardCount[i] : 1;
        _finalRewardElements[i]->Setup(season->FinalReward[i], count);
    }
}

void PopupLumoraCollection::RefreshSetSlots() {
    if (!_albumSetContainer) return;
    // The slots already in the grid are collected once and kept in child order, which decides the
    // set each one shows.
    if (_albumSetSlots.empty()) {
        for (SceneObject* child : _albumSetContainer->Children()) {
            if (const auto slot = child->GetComponent<LumoraCollectionAlbumSetSlot>()) _albumSetSlots.push_back(slot);
        }
    }
    if (static_cast<int>(_albumSetSlots.size()) >= AlbumSetCount) {
        for (int i = 0; i < AlbumSetCount; ++i) {
            // Set indexes start at 1, list positions at 0, so position 0 shows set 1.
            _albumSetSlots[i]->SetupWithIndex(i + 1, _module.Get(), {this, &PopupLumoraCollection::OnClickAlbumSet},
                                              {this, &PopupLumoraCollection::OnClickClaimSetReward});
        }
        return;
    }
    // Two runs at once would both add slots to the same list, so the earlier one is stopped. The
    // slots it had made stay in the list and the new run carries on from them.
    _slotRoutine.Stop();
    _slotRoutine = StartRoutine(MakeSlots());
}

// Fills the slots that exist, then adds one per frame until there are `AlbumSetCount`, which
// spreads the cost of building them.
Routine PopupLumoraCollection::MakeSlots() {
    for (size_t i = 0; i < _albumSetSlots.size(); ++i) {
        _albumSetSlots[i]->SetupWithIndex(static_cast<int>(i) + 1, _module.Get(),
                                          {this, &PopupLumoraCollection::OnClickAlbumSet},
                                          {this, &PopupLumoraCollection::OnClickClaimSetReward});
    }
    while (static_cast<int>(_albumSetSlots.size()) < AlbumSetCount) {
        co_await NextFrame();
        auto& slot = Template::Get("LumoraCollectionAlbumSetSlot")
                         .Instantiate<LumoraCollectionAlbumSetSlot>(*_albumSetContainer);
        _albumSetSlots.emplace_back(slot);
        // The slot is already in the list, so the size is its index counted from 1: with three
        // slots before it, the new one shows set 4.
        slot.SetupWithIndex(static_cast<int>(_albumSetSlots.size()), _module.Get(),
                            {this, &PopupLumoraCollection::OnClickAlbumSet},
                            {this, &PopupLumoraCollection::OnClickClaimSetReward});
    }
}

// Writes the time at once and then every second. It ends by itself when the popup is hidden, and
// Hide stops it as well.
Routine PopupLumoraCollection::TickTimer() {
    while (!IsHide()) {
        if (_module) _txtTimer->SetText(_module->GetRemainingTimeString());
        co_await Seconds(1);
    }
}

void PopupLumoraCollection::RefreshTabRedDots() {
    if (!_module) return;
    _redDotMainCollection->SetActive(_module->GetNewCardCount() > 0);
    // The store tab's dot also stands for a claimable final reward, so it can be lit when no box
    // is affordable. Together the two dots cover the same three sources as the badge on
    // CollectionButton.
    _redDotStarStore->SetActive(_module->GetPurchasableStarStoreCount() >= 1 || _module->CanClaimFinalReward());
}

// The "off" picture belongs to the tab that is not chosen. The star store panel is not touched
// here: the click handlers open and close it.
void PopupLumoraCollection::ShowAlbumTab(bool album) {
    _mainCollectionOffImage->SetActive(!album);
    _starStoreOffImage->SetActive(album);
    for (const auto& decor : _collectionMainContentDecorObject) decor->SetActive(album);
    _collectionMainContentObject->SetActive(album);
}

void PopupLumoraCollection::OnClickStarStore() {
    ShowAlbumTab(false);
    // The panel is given the dot refresh as its callback, so the tabs can be brought up to date
    // from there.
    _starStorePanel->Open({this, &PopupLumoraCollection::RefreshTabRedDots});
}

void PopupLumoraCollection::OnClickMainCollection() {
    ShowAlbumTab(true);
    _starStorePanel->Close();
    // Slots and dots are redrawn on the way back, since they may have changed while the store was
    // open.
    RefreshSetSlots();
    RefreshTabRedDots();
}

void PopupLumoraCollection::OnClickClaimFinalReward() {
    if (!_module) return;
    _module->ClaimFinalReward();
    Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    // A full refresh, because the claim changes the final reward area as well as the dots.
    Refresh();
}

void PopupLumoraCollection::OnClickTutorial() {
    PopupManager::Instance().ForceShow(E_Resource::LumoraCollection_Tutorial);
}

void PopupLumoraCollection::OnClickAlbumSet(int albumSetID) {
    _cardSetPanel->Open(albumSetID, {this, &PopupLumoraCollection::OnCardSetClosed});
}

// The slot reports only an id while the module wants the set itself, so it is looked up here. An
// id that matches no set claims nothing, and the redraw still follows.
void PopupLumoraCollection::OnClickClaimSetReward(int albumSetID) {
    if (!_module) return;
    for (const auto& set : LumoraCollectionPreset::AlbumSetSpecs()) {
        if (set->AlbumSetID == albumSetID) _module->TryClaimSetReward(set);
    }
    RefreshSetSlots();
    RefreshTabRedDots();
}

// Viewing a set's page can change what counts as new, so the slots and dots are redrawn when it
// closes.
void PopupLumoraCollection::OnCardSetClosed() {
    RefreshSetSlots();
    RefreshTabRedDots();
}

void PopupLumoraCollection::StopListening() {
    // Reading and clearing the flag in one step makes a repeated call harmless, which both Show
    // and Hide rely on.
    if (!std::exchange(_listening, false)) return;
    for (const SimpleEventType type : CollectionEvents) {
        EventManager::RemoveSimpleEventListener(type, this, &PopupLumoraCollection::Refresh);
    }
}

void PopupLumoraCollection::Hide() {
    // Listening ends first, so nothing raised during the closing steps redraws a popup that is
    // going away.
    StopListening();
    // This popup clears the "new" marks on closing rather than on opening, so they can be seen
    // during the visit.
    if (_module) _module->ClearAllNewCardFlags();
    _timerRoutine.Stop();
    // Slots still to be made are left for the next Show, whose Refresh starts the routine again.
    _slotRoutine.Stop();
    AbstractPopup::Hide();
}
