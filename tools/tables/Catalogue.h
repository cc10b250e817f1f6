#pragma once

#include <set>

#include "data/raw/RawContainers.h"
#include "tables/Assets.h"
#include "tables/Index.h"

namespace Tables {

/// Everything that a row can refer to. Building it reports the repeated keys of all lists.
struct Catalogue {
    Catalogue(const std::vector<Table>& tables, const Assets& assets, Problems& problems);

    /// Whether the id is an object, a creature or a card pack that the table can count on.
    bool HasThing(int id, const Table& from) const;

    const Assets& assets;
    Index<Raw_ChainSpec> chains;
    Index<Raw_ObjectGeneralSpec> objects;
    Index<Raw_CreatureChainSpec> creatureChains;
    Index<Raw_CreatureGeneralSpec> creatures;
    Index<Raw_StringTable> strings;
    Index<Raw_ChestSpec> chests;
    Index<Raw_QuestSpec> quests;
    Index<Raw_DiamondPassQuestSpec> passQuests;
    Index<Raw_DailyStoreItem> dailyItems;
    Index<Raw_CCSilhouetteChestSpec> silhouetteChests;
    Index<Raw_EggMergeSpec> eggs;
    Index<Raw_ObjectHarvestSpec> harvests;
    Index<Raw_ObjectTapSpec> taps;
    Index<Raw_ObjectSpawnSpec> spawns;
    Index<Raw_ObjectGrowSpec> growths;
    Index<Raw_ObjectConsumeSpec> consumes;
    Index<Raw_ObjectCreationPackSpec> packs;
    Index<Raw_ObjectUpgradeSpec> upgrades;
    /// The guide objects of every event, which the game knows even while another event runs.
    std::set<int> guides;
};

/// An id is a leading digit for its kind, then the chain, then two digits for the level.
int ChainOf(int id);
int LevelOf(int id);

}  // namespace Tables
