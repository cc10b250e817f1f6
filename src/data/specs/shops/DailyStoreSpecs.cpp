/*
 * Turns raw rows into daily store items and draws one of them for a slot.
 */
#include "data/specs/shops/DailyStoreSpecs.h"

#include "core/Dice.h"
#include "data/raw/StoreRows.h"
#include "data/specs/PlayerRecordFacts.h"

namespace {

bool MayBeOffered(const DailyStoreItem& item) {
    const int condition = item.ConditionObjectID;
    // The player's records are needed only for an item with a condition.
    return condition == 0 || ServiceSlot<PlayerRecordFacts>::Require().IsAlreadyDiscoverd(condition);
}

}  // namespace

std::shared_ptr<DailyStoreItem> DailyStoreItem::Parse(const Raw_DailyStoreItem& row) {
    auto spec = std::make_shared<DailyStoreItem>();
    spec->UID = row.itemID;
    spec->ObjectID = row.objectID;
    spec->CurrencyType = static_cast<eCurrencyType>(row.currencyType);
    spec->InitialPrice = row.priceInitial;
    spec->MaxPrice = row.priceMax;
    spec->IncreasePrice = row.priceIncrease;
    spec->ConditionObjectID = row.showlimitObjectID;
    return spec;
}

void DailyStoreSlotSpec::AddItem(const Raw_DailyStoreSlotSpec& row) {
    _entries.push_back({row.itemID, row.ItemWeight});
}

// Returns the item's `UID`, not its object id. Items left out give their share to the rest: with
// weights 50, 30 and 20 and the last one hidden, the first has 50 of 80.
std::optional<int> DailyStoreSlotSpec::TryPickItem(const SpecTable<DailyStoreItem>& items) const {
    Dice dice;
    for (const auto [itemID, weight] : _entries) {
        const auto item = items.Find(itemID);
        if (item && MayBeOffered(*item)) dice.AddDiceRate({.rate = weight, .value = itemID});
    }
    return dice.TryRollDice();
}
