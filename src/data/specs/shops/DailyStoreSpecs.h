#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "data/specs/CurrencyType.h"
#include "data/specs/SpecTable.h"

struct Raw_DailyStoreItem;
struct Raw_DailyStoreSlotSpec;

/// Something that the daily store may offer. Each purchase raises its price by a step, up to the maximum.
struct DailyStoreItem {
    static std::shared_ptr<DailyStoreItem> Parse(const Raw_DailyStoreItem& row);

    int UID = 0;
    int ObjectID = 0;
    eCurrencyType CurrencyType{};
    int InitialPrice = 0;
    int MaxPrice = 0;
    int IncreasePrice = 0;
    /// An object that must have been discovered, or 0.
    int ConditionObjectID = 0;
};

/// One place in the daily store, and the items that may fill it.
class DailyStoreSlotSpec {
public:
    explicit DailyStoreSlotSpec(int id) : slotID(id) {}

    void AddItem(const Raw_DailyStoreSlotSpec& row);
    /// Draws by weight among its items that exist and that the player may see.
    std::optional<int> TryPickItem(const SpecTable<DailyStoreItem>& items) const;

    int slotID;

private:
    struct ItemProbability {
        int itemID = 0;
        int weight = 0;
    };

    std::vector<ItemProbability> _entries;
};
