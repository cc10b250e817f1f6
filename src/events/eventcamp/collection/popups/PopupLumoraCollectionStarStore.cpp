/*
 * Runs the star store panel and the box slots inside it. The panel reads the star balance from the
 * collection module and passes it to each slot along with a purchase callback. A slot looks its
 * box up in the season's preset, shows price and contents, and reports a click back with its box
 * ID. The panel then asks the module to open the box and, on success, redraws itself before
 * telling its parent.
 */
#include "events/eventcamp/collection/popups/PopupLumoraCollectionStarStore.h"

#include <algorithm>
#include <string>

#include "board/engine/CampEngine.h"
#include "core/utils/DisplayTexts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Properties.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "events/eventcamp/collection/popups/RewardElement.h"

REGISTER_COMPONENT(StarStoreBoxSlot);
REGISTER_COMPONENT(PopupLumoraCollectionStarStore);

namespace {

constexpr int OpenBoxText = 820004;
constexpr int TooFewStarsText = 820005;

// Gives null when the preset has no box with this ID; callers have to check.
std::shared_ptr<const LumoraCollectionStarStoreBoxSpec> FindBox(int boxID) {
    for (const auto& box : LumoraCollectionPreset::StarStoreBoxSpecs()) {
        if (box->BoxID == boxID) return box;
    }
    return nullptr;
}

// Looked up anew for each use, so no pointer to the module is kept; null until the engine is
// constructed.
ModuleLumoraCollection* Module() {
    return CampEngine::IsConstructed() ? &CampEngine::Mod_LumoraCollection() : nullptr;
}

}  // namespace

void StarStoreBoxSlot::Configure(const Properties& properties) {
    properties.Read("boxID", _boxID);
}

void StarStoreBoxSlot::Bind() {
    _txtCost = Require<Label>("cost");
    _txtBtnLabel = Require<Label>("btnPurchase/label");
    _btnPurchase = Require<Button>("btnPurchase");
    _rewardElements = Require("rewards")->GetComponentsInChildren<RewardElement>(Search::All);
    // Added once, at binding. Setup may replace _onPurchase on each redraw without touching the
    // button, because OnPurchase reads the callback at the time of the click.
    _btnPurchase->OnClick.Add(this, &StarStoreBoxSlot::OnPurchase);
}

int StarStoreBoxSlot::Cost() const {
    const auto box = FindBox(_boxID);
    return box ? box->CostStars : 0;
}

void StarStoreBoxSlot::Setup(int balance, Callback<int, int> onPurchase) {
    _onPurchase = std::move(onPurchase);
    Refresh(balance);
}

void StarStoreBoxSlot::Refresh(int balance) {
    const int cost = Cost();
    _txtCost->SetText(std::to_string(cost));
    // The exact price is enough: at a cost of 50, a balance of 50 enables the button, while 49
    // disables it and changes its label.
    const bool affordable = balance >= cost;
    _txtBtnLabel->SetText(Utils::GetLocalString(affordable ? OpenBoxText : TooFewStarsText));
    _btnPurchase->SetInteractable(affordable);
    const auto box = FindBox(_boxID);
    for (size_t i = 0; i < _rewardElements.size(); ++i) {
        // Elements beyond the preview list are hidden: with two IDs and four elements, the last
        // two disappear. A missing box hides them all.
        const bool shown = box && i < box->PreviewObjectIDs.size();
        _rewardElements[i]->SetVisible(shown);
        if (!shown) continue;
        // The two lists may differ in length; an ID without a count of its own is shown as one
        // piece.
        const int count = i < box->PreviewObjectCounts.size() ? box->PreviewObjectCounts[i] : 1;
        _rewardElements[i]->Setup(box->PreviewObjectIDs[i], count);
    }
}

void StarStoreBoxSlot::OnPurchase() {
    _onPurchase(_boxID, Cost());
}

void PopupLumoraCollectionStarStore::Bind() {
    _txtTitle = Require<Label>("title");
    _txtStarBalance = Require<Label>("starBalance/amount");
    _slots = Object().GetComponentsInChildren<StarStoreBoxSlot>(Search::All);
}

void PopupLumoraCollectionStarStore::Open(Callback<> onRefreshParent) {
    _onRefreshParent = std::move(onRefreshParent);
    _txtTitle->SetText(Utils::GetLocalString(StarShopTitleStringKey));
    Object().SetActive(true);
    Refresh();
}

void PopupLumoraCollectionStarStore::Refresh() {
    const ModuleLumoraCollection* module = Module();
    const int balance = module ? module->GetStarBalance() : 0;
    _txtStarBalance->SetText(std::to_string(balance));
    // Each slot gets the new balance, not just the one bought from, since a purchase can make
    // other boxes too dear.
    for (const auto& slot : _slots) slot->Setup(balance, {this, &PopupLumoraCollectionStarStore::OnPurchase});
}

void PopupLumoraCollectionStarStore::Close() {
    Object().SetActive(false);
}

// The price sent by the slot is ignored: the module receives only the box ID. If it refuses,
// neither the panel nor its parent is redrawn.
void PopupLumoraCollectionStarStore::OnPurchase(int boxID, int /*cost*/) {
    ModuleLumoraCollection* module = Module();
    if (!module || !module->OpenStarStoreBox(boxID)) return;
    Refresh();
    _onRefreshParent();
}
