/*
 * Groups the design rows into one container per table, each deriving from BaseDataContainer and
 * holding one vector per kind of row. RawDataManager decodes a stored table into its container and
 * then shares it as a pointer to const, so a reload swaps the whole container and leaves the rows
 * of the old one alone. Six containers carry a fixed TableName, by which they are found; the event
 * container serves many tables and gets its name at run time. Rows refer to each other by id
 * across these lists, and CODEC_FIELDS names the lists for the codec.
 */
#pragma once

#include <string>
#include <vector>

#include "data/raw/BaseDataContainer.h"
#include "data/raw/CreatureCampRows.h"
#include "data/raw/CreatureRows.h"
#include "data/raw/EventRows.h"
#include "data/raw/LandRows.h"
#include "data/raw/ObjectRows.h"
#include "data/raw/ProgressRows.h"
#include "data/raw/StoreRows.h"
#include "data/raw/StringRows.h"

/// The objects, chains, chests, creatures and quests of the main camp.
struct RawBaseDataContainer : BaseDataContainer {
    // LoadShipped and ReloadDownloaded look the table up by this name. The folder sources append
    // ".bytes" to it, giving raw_BaseData.bytes, while the downloads are asked for the bare name.
    static constexpr char TableName[] = "raw_BaseData";

    // Needs no argument, so LoadShipped can make an empty table when no copy is readable.
    RawBaseDataContainer() : BaseDataContainer(TableName) {}

    // A reload replaces this list together with the rest of the table; rows are not merged with
    // those loaded before.
    std::vector<Raw_Blacklist> listBlackListSpec;
    std::vector<Raw_ChainSpec> listObjChain;
    std::vector<Raw_ChestSpec> listChest;
    std::vector<Raw_CreatureChainSpec> listCrtChain;
    std::vector<Raw_CreatureGeneralSpec> listCrtGeneral;
    // Gives only the chest of each turn, through chestType; the mana for the steps is kept apart
    // in listManaStoneSequence.
    std::vector<Raw_ManaStoneChestCycleSpec> listManaStoneChestCycle;
    std::vector<Raw_ManaStoneSequenceSpec> listManaStoneSequence;
    std::vector<Raw_ObjectConsumeSpec> listConsume;
    std::vector<Raw_ObjectCreationPackSpec> listObjCreation;
    std::vector<Raw_EggMergeSpec> listEgg;
    std::vector<Raw_ObjectGeneralSpec> listObjGeneral;
    std::vector<Raw_ObjectGrowSpec> listObjectGrowSpec;
    std::vector<Raw_ObjectHarvestSpec> listHarvest;
    std::vector<Raw_HouseSpec> listHouse;
    std::vector<Raw_NestSpec> listNest;
    std::vector<Raw_ObjectSpawnSpec> listSpawn;
    // Holds the tap rows in spite of its name; the creature camp keeps the same row type in
    // ObjTaps.
    std::vector<Raw_ObjectTapSpec> listCharge;
    std::vector<Raw_ObjectUpgradeSpec> listObjectUpgradeSpec;
    // Tied to listQuest through the group: a row with groupID 7 means the activated quests whose
    // groupIDs text lists 7, such as "3,7".
    std::vector<Raw_QuestGroupCycleSpec> listQuestGroupCycle;
    std::vector<Raw_QuestSpec> listQuest;

    // A new list must be named here as well as declared above, because this is what the codec is
    // told of the container.
    CODEC_FIELDS(listBlackListSpec, listObjChain, listChest, listCrtChain, listCrtGeneral, listManaStoneChestCycle,
                 listManaStoneSequence, listConsume, listObjCreation, listEgg, listObjGeneral, listObjectGrowSpec,
                 listHarvest, listHouse, listNest, listSpawn, listCharge, listObjectUpgradeSpec, listQuestGroupCycle,
                 listQuest)
};

/// The texts.
struct RawStringDataContainer : BaseDataContainer {
    // Read at the start from the shipped content, then again by InitializeMainDataAddressable once
    // there may be a downloaded copy.
    static constexpr char TableName[] = "raw_StringData";

    RawStringDataContainer() : BaseDataContainer(TableName) {}

    // Event tables and the creature camp bring text rows of their own, in listStringTable and
    // StringTables.
    std::vector<Raw_StringTable> listStringTable;

    CODEC_FIELDS(listStringTable)
};

/// The shops and store products.
struct RawIAPDataContainer : BaseDataContainer {
    // The downloaded copy may replace this table while running, so code that keeps the old pointer
    // goes on seeing the old offers.
    static constexpr char TableName[] = "raw_IAPData";

    RawIAPDataContainer() : BaseDataContainer(TableName) {}

    std::vector<Raw_DailyStoreItem> listDailyStoreItem;
    // Refers to listDailyStoreItem by itemID. The weight belongs to the pair of slot and item, so
    // one item can weigh differently in different slots.
    std::vector<Raw_DailyStoreSlotSpec> listDailyStoreSlotSpec;
    std::vector<Raw_DiamondStore> listDiamondStore;
    // With initialprice 10, initialprice_increment 5, middleprice 20 and middleprice_increment 10,
    // the price runs 10, 15, 20, 30.
    std::vector<Raw_EggStore> listEggStore;
    std::vector<Raw_FireflyMagicBox> listFireflyMagicBox;
    std::vector<Raw_ObjectStoreSpec> listObjectStoreSpec;
    std::vector<Raw_PremiumLand> listPremiumLand;
    std::vector<Raw_EasterEventShop> listEasterEventShop;
    std::vector<Raw_StarterPackShop> ListStarterPackShops;
    // Unlike the other Raw_Product rows here, these carry a nested list, reward_data, with the
    // objects and amounts of the pack.
    std::vector<Raw_GachaPackShop> ListGachaPackShops;
    std::vector<Raw_AncientTempleShop> ListAncientTempleShopsShops;
    std::vector<Raw_WeeklyPass> ListWeeklyPassShops;

    CODEC_FIELDS(listDailyStoreItem, listDailyStoreSlotSpec, listDiamondStore, listEggStore, listFireflyMagicBox,
                 listObjectStoreSpec, listPremiumLand, listEasterEventShop, ListStarterPackShops, ListGachaPackShops,
                 ListAncientTempleShopsShops, ListWeeklyPassShops)
};

/// The main camp's land, missions and level templates.
struct RawMainCampDataContainer : BaseDataContainer {
    // Only Initialize loads this table into the manager; InitializeMainDataAddressable leaves it
    // alone.
    static constexpr char TableName[] = "raw_MainCampData";

    RawMainCampDataContainer() : BaseDataContainer(TableName) {}

    std::vector<Raw_BonusMissionData> listBonusMission;
    std::vector<Raw_LandData> listLand;
    std::vector<Raw_LandUnlockData> listLandUnlock;
    std::vector<Raw_LevelTemplateDataSpec> listLevelTemplateDataSpec;
    std::vector<Raw_LevelTemplateObjectPoolSpec> listLevelTemplateObjectPoolSpec;
    std::vector<Raw_MissionData> listMission;

    CODEC_FIELDS(listBonusMission, listLand, listLandUnlock, listLevelTemplateDataSpec, listLevelTemplateObjectPoolSpec,
                 listMission)
};

/// The quests of the diamond pass and its thirteen season tracks. The quests are stored third.
struct RawDiamondPassDataContainer : BaseDataContainer {
    static constexpr char TableName[] = "raw_DiamondPassData";

    RawDiamondPassDataContainer() : BaseDataContainer(TableName) {}

    // The first track has no number in its name; the others end in 2 to 13. A milestone names its
    // quest by sqID, the key of the rows in listSeasonQuestSpec.
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec2;
    // One quest list serves all the tracks, so changing a row here affects each milestone that has
    // its sqID.
    std::vector<Raw_DiamondPassQuestSpec> listSeasonQuestSpec;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec3;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec4;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec5;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec6;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec7;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec8;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec9;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec10;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec11;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec12;
    std::vector<Raw_DiamondPassSeasonMilestoneSpec> listSeasonMilestoneSpec13;

    // Keep the quests between tracks 2 and 3, in step with the stored order, rather than moving
    // them beside the other kinds.
    CODEC_FIELDS(listSeasonMilestoneSpec, listSeasonMilestoneSpec2, listSeasonQuestSpec, listSeasonMilestoneSpec3,
                 listSeasonMilestoneSpec4, listSeasonMilestoneSpec5, listSeasonMilestoneSpec6, listSeasonMilestoneSpec7,
                 listSeasonMilestoneSpec8, listSeasonMilestoneSpec9, listSeasonMilestoneSpec10,
                 listSeasonMilestoneSpec11, listSeasonMilestoneSpec12, listSeasonMilestoneSpec13)
};

/// Everything of one event camp.
struct RawEventDataContainer : BaseDataContainer {
    // Leaves the table without a name of its own choosing; StoreEvent supplies one through
    // SetEventFileName.
    RawEventDataContainer() = default;
    // Lets StoreEvent make an empty placeholder that already bears the name of its sheet.
    explicit RawEventDataContainer(std::string tableName) : BaseDataContainer(std::move(tableName)) {}

    /// Names a table that has no name yet.
    void SetEventFileName(std::string tableName) {
        // A name that is already set wins. An unnamed table stored for EVENT_112_SHEET becomes
        // raw_EventData_112, whatever file it was read from.
        if (FileName().empty()) SetFileName(std::move(tableName));
    }

    std::vector<Raw_ChainSpec> listObjChain;
    std::vector<Raw_ChestSpec> listChest;
    std::vector<Raw_EventIAPSpec> listEventOnetimeOfferSpec;
    std::vector<Raw_EventRewardSpec> listRewardSpec;
    std::vector<Raw_EventSettingSpec> listEventSettingSpec;
    std::vector<Raw_ObjectStoreSpec> listEventStore;
    // Events have land row types of their own, so these rows cannot be passed where the main
    // camp's Raw_LandData is expected.
    std::vector<Raw_EventLandData> listLand;
    std::vector<Raw_EventLandUnlockData> listLandUnlock;
    std::vector<Raw_ObjectConsumeSpec> listConsume;
    std::vector<Raw_ObjectCreationPackSpec> listObjCreation;
    // GetCurrentEventObjectRaws returns a reference to this very list, not a copy.
    std::vector<Raw_ObjectGeneralSpec> listObjGeneral;
    std::vector<Raw_ObjectGrowSpec> listObjectGrowSpec;
    std::vector<Raw_ObjectHarvestSpec> listHarvest;
    std::vector<Raw_ObjectSpawnSpec> listSpawn;
    std::vector<Raw_ObjectTapSpec> listCharge;
    std::vector<Raw_ObjectUpgradeSpec> listObjectUpgradeSpec;
    std::vector<Raw_QuestSpec> listQuest;
    std::vector<Raw_StringTable> listStringTable;

    CODEC_FIELDS(listObjChain, listChest, listEventOnetimeOfferSpec, listRewardSpec, listEventSettingSpec,
                 listEventStore, listLand, listLandUnlock, listConsume, listObjCreation, listObjGeneral,
                 listObjectGrowSpec, listHarvest, listSpawn, listCharge, listObjectUpgradeSpec, listQuest,
                 listStringTable)
};

/// Everything of the creature camp.
struct RawSubCCDataContainer : BaseDataContainer {
    // TypeAssist::ToFileName also returns this name, for CREATURE_SUB_SHEET, so both ways of
    // naming the table agree.
    static constexpr char TableName[] = "raw_CreatureSubData";

    RawSubCCDataContainer() : BaseDataContainer(TableName) {}

    std::vector<Raw_CCSettingSpec> CCSettings;
    std::vector<Raw_ChainSpec> ObjChains;
    std::vector<Raw_ObjectGeneralSpec> ObjGenerals;
    std::vector<Raw_ObjectGrowSpec> ObjGrowSpecs;
    std::vector<Raw_ObjectUpgradeSpec> ObjUpgradeSpecs;
    std::vector<Raw_ChestSpec> Chests;
    std::vector<Raw_CCSilhouetteChestSpec> CCSilhouetteChests;
    std::vector<Raw_ObjectCreationPackSpec> ObjCreationPacks;
    std::vector<Raw_ObjectTapSpec> ObjTaps;
    std::vector<Raw_ObjectHarvestSpec> ObjHarvests;
    std::vector<Raw_ObjectSpawnSpec> ObjSpawns;
    std::vector<Raw_ObjectConsumeSpec> ObjConsumes;
    std::vector<Raw_CCLandData> CCLands;
    std::vector<Raw_CCLandUnlockData> CCLandUnlocks;
    // Deco and dye rows have the same fields, inherited from Raw_CCStoreSpec, but are distinct
    // types, so the two lists cannot be exchanged by mistake.
    std::vector<Raw_CCDecoStoreSpec> CCDecoStores;
    std::vector<Raw_CCDyeStoreSpec> CCDyeStores;
    std::vector<Raw_QuestSpec> Quests;
    std::vector<Raw_StringTable> StringTables;
    std::vector<Raw_CreatureObjectSpec> CreatureObjSpecs;
    std::vector<Raw_CCDioramaSpec> CCDioramaSpecs;

    CODEC_FIELDS(CCSettings, ObjChains, ObjGenerals, ObjGrowSpecs, ObjUpgradeSpecs, Chests, CCSilhouetteChests,
                 ObjCreationPacks, ObjTaps, ObjHarvests, ObjSpawns, ObjConsumes, CCLands, CCLandUnlocks, CCDecoStores,
                 CCDyeStores, Quests, StringTables, CreatureObjSpecs, CCDioramaSpecs)
};
