/*
 * Loads the shops whose goods are not entered in the price table, and picks the goods for the
 * daily store. The daily store has two tables: items by id, and slots that each gather the rows
 * naming them. TryGetNewItemList joins the two, so both must be loaded before it is called.
 * DropShopTables empties the tables for a fresh load.
 */
#include "core/SRLog.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/shops/DailyStoreSpecs.h"
#include "data/specs/shops/SoftCurrencyShopSpecs.h"

void SpecManager::InitObjectStore() {
    _dicObjectShop.AddRows(RawDataManager::RawIAPData()->listObjectStoreSpec, &ObjectShopSpec::id);
    SetReady(ReadyFlag::ObjectStoreSpec);
}

void SpecManager::InitEggStore() {
    _dicEggShop.AddRows(RawDataManager::RawIAPData()->listEggStore, &EggShopSpec::ObjectID);
    SetReady(ReadyFlag::EggStore);
}

void SpecManager::InitDecoStore(const std::vector<Raw_CCDecoStoreSpec>& raws) {
    _dicDecoShop.AddRows(raws, &DecoShopSpec::ID);
    SetReady(ReadyFlag::DecoStore);
}

void SpecManager::InitDyeStore(const std::vector<Raw_CCDyeStoreSpec>& raws) {
    _dicDyeShop.AddRows(raws, &DyeShopSpec::ID);
    SetReady(ReadyFlag::DyeStore);
}

void SpecManager::InitDailyStoreSlotSpec() {
    const auto table = RawDataManager::RawIAPData();
    // Cleared so that a reload does not report every item as listed twice.
    _dicDailyStoreItem.Clear();
    for (const Raw_DailyStoreItem& row : table->listDailyStoreItem) {
        if (!_dicDailyStoreItem.Add(row.itemID, DailyStoreItem::Parse(row))) {
            SRLog::LogErrorFormat("Daily store item {} is listed twice; the first stays", row.itemID);
        }
    }

    _dicDailyStoreSlotSpec.Clear();
    for (const Raw_DailyStoreSlotSpec& row : table->listDailyStoreSlotSpec) {
        const int slot = row.slotSequence;
        // Rows with the same slotSequence share one slot: three rows for slot 2 create it once and
        // add three items to it.
        _dicDailyStoreSlotSpec.FindOrAdd(slot, [slot] { return std::make_shared<DailyStoreSlotSpec>(slot); })
            ->AddItem(row);
    }
    SetReady(ReadyFlag::DailyStoreSlotSpec);
}

OrderedMap<int, int> SpecManager::TryGetNewItemList() const {
    OrderedMap<int, int> goods;
    for (const auto& [slotID, slot] : _dicDailyStoreSlotSpec) {
        // A slot that finds nothing to offer is left out of the result, so callers cannot count on
        // an entry for every slot.
        if (const auto itemID = slot->TryPickItem(_dicDailyStoreItem)) goods[slotID] = *itemID;
    }
    return goods;
}

void SpecManager::DropShopTables() {
    _dicObjectShop.Clear();
    _dicEggShop.Clear();
    _dicDailyStoreItem.Clear();
    _dicDailyStoreSlotSpec.Clear();
    // Resetting removes the price table itself, not just its entries. Products loaded afterwards
    // record no prices until InitIAPPrice has run again.
    _dicIAPPrice.reset();
    _dicDiamondShop.Clear();
    _dicPremiumLand.Clear();
    _dicFireflyMagicBox.Clear();
}
