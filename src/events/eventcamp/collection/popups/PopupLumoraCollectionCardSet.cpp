/*
 * Fills the panel that shows one set of the album: its name, its reward and its cards. Open stores
 * the set's ID and the parent's callback, and Refresh then rebuilds the view from the season's
 * preset and the player's saved record. Drawing is not free of side effects: showing a new card
 * clears its mark in that record, which raises an event and a save. The callback runs on opening,
 * after a claim and on closing.
 */
#include "events/eventcamp/collection/popups/PopupLumoraCollectionCardSet.h"

#include <algorithm>

#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "core/events/EventManager.h"
#include "core/utils/DisplayTexts.h"
#include "data/specs/seasons/LumoraCollectionPreset.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "events/eventcamp/collection/ModuleLumoraCollection.h"
#include "events/eventcamp/collection/popups/CardElement.h"
#include "events/eventcamp/collection/popups/LumoraCollectionAlbumSetSlot.h"
#include "save/DataManager.h"
#include "save/features/MPSystemContentsData.h"
#include "ui/icons/ItemNameButton.h"

REGISTER_COMPONENT(PopupLumoraCollectionCardSet);

namespace {

/// "Not found yet: card packs bring new cards."
constexpr int NotFoundCardString = 511441;

}  // namespace

void PopupLumoraCollectionCardSet::Bind() {
    _txtSetName = Require<Label>("setName");
    _cardSlots = Require("cards")->GetComponentsInChildren<CardElement>(Search::All);
    _albumSetSlot = Require<LumoraCollectionAlbumSetSlot>("header");
    _btnClose = Require<Button>("btnBack");
}

void PopupLumoraCollectionCardSet::Open(int albumSetID, Callback<> onRefreshParent) {
    _albumSetID = albumSetID;
    _onRefreshParent = std::move(onRefreshParent);
    // Without the engine the handle is null: the panel still opens, but Refresh leaves its
    // contents as they were.
    _module =
        CampEngine::IsConstructed() ? Handle<ModuleLumoraCollection>(CampEngine::Mod_LumoraCollection()) : nullptr;
    _btnClose->OnClick.Clear();
    _btnClose->OnClick.Add(this, &PopupLumoraCollectionCardSet::Close);
    Object().SetActive(true);
    // The parent is called before Refresh clears the new marks, so whatever it reads here still
    // finds them set.
    _onRefreshParent();
    Refresh();
}

void PopupLumoraCollectionCardSet::Refresh() {
    if (!_module) return;
    // Reset first, so an ID that matches no set cannot leave the previous set's spec behind for
    // OnClickClaimReward to claim.
    _setSpec = nullptr;
    for (const auto& set : LumoraCollectionPreset::AlbumSetSpecs()) {
        if (set->AlbumSetID == _albumSetID) _setSpec = set;
    }
    if (_setSpec) _txtSetName->SetText(Utils::GetLocalString(_setSpec->SetNameStringKey));
    // The header itself gets an empty callback, since its set is already open; only its reward is
    // given a handler.
    _albumSetSlot->SetupWithID(_albumSetID, _module.Get(), {});
    _albumSetSlot->RefreshReward(_albumSetID, _module.Get(), {this, &PopupLumoraCollectionCardSet::OnClickClaimReward});
    RefreshCards();
}

void PopupLumoraCollectionCardSet::RefreshCards() {
    std::vector<std::shared_ptr<const LumoraCollectionCardSpec>> cards;
    for (const auto& card : LumoraCollectionPreset::CardSpecs()) {
        if (card->AlbumSetID == _albumSetID) cards.push_back(card);
    }
    // Slots are filled by position, so this order decides where a card appears. Cards with equal
    // indexes keep the preset's order.
    std::ranges::stable_sort(cards, {}, [](const auto& card) { return card->CardIndex; });
    const auto& contents = Global::DataMgr().SystemContentsUserData();
    const auto record = contents ? contents->lumoraCollection : nullptr;
    bool clearedAny = false;
    // Stops at the shorter list: cards beyond the last slot are not drawn, and their new marks
    // stay set.
    for (size_t i = 0; i < cards.size() && i < _cardSlots.size(); ++i) {
        const int id = cards[i]->CardID;
        const bool collected = record && record->IsCardCollected(id);
        int duplicates = 0;
        bool isNew = false;
        if (collected) {
            // at() throws for an unknown ID, so the entry is read only once IsCardCollected has
            // said yes.
            const auto& state = record->CollectedCards.at(id);
            duplicates = state->DuplicateCount;
            if (state->IsNew) {
                // Clears the mark in the saved record itself, while isNew carries the old value to
                // the slot. The card thus shows as new in this drawing and not in the next.
                state->IsNew = false;
                isNew = true;
                clearedAny = true;
            }
        }
        _cardSlots[i]->SetupCollectionView(id, collected, {}, duplicates, isNew);
        // A card not yet found shows only its back: a tap tells how one comes.
        if (const auto tap = _cardSlots[i]->Object().GetComponent<ItemNameButton>()) {
            tap->SetWords(collected ? cards[i]->CardNameStringKey : NotFoundCardString);
        }
    }
    // Done once after the loop: three new cards give one event and one save, and a redraw that
    // clears no mark gives neither.
    if (clearedAny) {
        EventManager::TriggerSimpleEvent(SimpleEventType::LUMORA_COLLECTION_CARD_ACQUIRED);
        Global::DataMgr().SaveAll(eSaveOrigin::AFTER_REWARD_DATA_HANDLE);
    }
}

// Redraws whether or not the claim went through, so the view follows the stored data and not an
// assumed success.
void PopupLumoraCollectionCardSet::OnClickClaimReward() {
    if (_setSpec && _module) _module->TryClaimSetReward(_setSpec);
    Refresh();
    _onRefreshParent();
}

void PopupLumoraCollectionCardSet::Close() {
    Object().SetActive(false);
    _onRefreshParent();
}
