#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/ModuleBase.h"
#include "data/specs/SpecReadyFlag.h"
#include "data/specs/SpecRecords.h"
#include "data/specs/SpecTable.h"

class SpecManagerMono : public ModuleMonoBase {};

/// Turns the rows of the design tables into records, and answers every lookup in them.
///
/// The main camp, the creature camp and the events all add to the same tables, where the first record of an id wins.
/// A lookup gives null, nothing or an empty list for what is missing, also before the first build. A record stays valid
/// through a rebuild, though the tables then hold a new one; a reference to a list does not.
class SpecManager : public GlobalModuleBase<SpecManagerMono> {
public:
    using ReadyFlag = SpecReadyFlag;
    using PoolCategory = E_LEVELTEMPLATE_OBJECTPOOL_CATEGORY;

    /// Builds the main camp's records and the creature camp's.
    void Initialize();
    /// Builds them anew from fresh rows. The creature camp's shops, objects, chests and dioramas keep their first
    /// records. The event's records are gone until `ReInitEventData`.
    void ReInitCampSpec();
    /// Every build has run, the event's too.
    bool IsReady() const { return _readyFlag == ReadyFlag::Ready; }

    std::shared_ptr<const Curve> TryGetCurve(CurveType type) const;
    /// A listed user sends no app events.
    bool HasBlacklistKey(int uid) const { return _dicBlacklist.contains(uid); }
    /// Creates an area that the camp does not have. Null for the event camp while no event is built.
    std::shared_ptr<AreaData> GetAreaData(eCampType type, int areaID);
    /// Whether the diamond pass has changed to its second order of seasons.
    static bool CheckAfterRescheduleNow();

    // Objects and chains

    std::shared_ptr<ObjectSpec> TryGetObjectSpec(int objectId) const;
    std::shared_ptr<ObjectSpec> TryGetObjectSpec(int chainID, int level) const;
    /// The id of the first such object.
    std::optional<int> TryGetObjectSpecByChainType(eChainType type, int level) const;
    const SpecList<ObjectSpec>& TryGetObjectChainList(int chainId) const;
    /// The first level of every egg chain.
    const SpecList<ObjectSpec>& GetEggList() const { return _listEggSpecs; }
    std::shared_ptr<ChainSpec> TryGetChainSpec(int chainID) const;
    std::vector<int> GetChainIDs() const;

    std::shared_ptr<HarvestBehaviourSpec> TryGetHarvestBehaviourSpec(int objectId) const;
    std::shared_ptr<ChargeBehaviourSpec> TryGetChargeBehaviourSpec(int objectId) const;
    std::shared_ptr<SpawnBehaviourSpec> TryGetSpawnBehaviourSpec(int objectId) const;
    std::shared_ptr<ObjectGrowSpec> TryGetGrowBehaviourSpec(int objectId) const;
    std::shared_ptr<CreationPackBehaviourSpec> TryGetCreationPackBehaviourSpec(int objectId) const;
    std::shared_ptr<ConsumeSpec> TryGetConsumeSpec(int objectId) const;
    std::shared_ptr<ChestSpec> TryGetChestSpec(int chestId) const;
    std::shared_ptr<ObjectUpgradeSpec> TryGetObjectUpgradeSpec(int objectId) const;
    bool HasObjectUpgradeSpec(int objectId) const;

    // Creatures

    std::shared_ptr<CreatureSpec> TryGetCreatureSpec(int creatureID) const;
    const SpecList<CreatureSpec>& TryGetCreatureChainList(int chainId) const;
    /// Leaves out the chains above 9999.
    std::vector<int> GetCreatureChainIDs() const;
    std::shared_ptr<EggMergeSpec> TryGetEggMergeSpec(int objectId) const;
    std::shared_ptr<HouseSpec> TryGetHouseSpec(int objectId) const;
    std::shared_ptr<NestSpec> TryGetNestSpec(int objectId) const;

    // Missions

    bool IsExistMissionSpec(int missionID) const;
    std::shared_ptr<MissionSpec> TryGetMissionSpec(int missionID) const;
    std::shared_ptr<MissionSpec> TryGetMissionSpec(bool isBonusMission, int missionLevel) const;
    /// After the last bonus mission the first comes again.
    std::shared_ptr<BonusMissionSpec> TryGetBonusMissionSpec(int missionID) const;

    std::shared_ptr<LevelTemplateSpec> TryGetLevelTemplateSpec(int templateID) const;
    std::shared_ptr<LevelTemplateSpec> TryGetLevelTemplateByTemplateID(int templateID) const;
    std::shared_ptr<LevelTemplateSpec> TestGetRandomTemplate() const;
    /// These five are the draws of `LevelTemplateObjectPoolSpec`.
    std::optional<int> TryPoolObjectID(PoolCategory type) const;
    std::optional<int> TryPoolObjectIDUserPossessApplied(PoolCategory type, int levelOffset) const;
    std::optional<PooledChainRange> TryPoolChainUserHasApplied(PoolCategory type, int levelOffset, int chainLength,
                                                               const std::vector<int>& excludeChains) const;
    std::optional<int> TryStartClusterObjectIDOrbExcluded() const;
    std::optional<int> TryStartClusterObjectIDOrbOnly() const;

    // Quests and cycles

    std::shared_ptr<QuestSpec> TryGetQuestSpec(int questID) const;
    /// The group's activated quests, which may be none; null for a group that no quest names.
    const SpecList<QuestSpec>* TryGetQuestSpecsByGroup(int groupID) const;
    std::shared_ptr<QuestGroupCycleSpec> TryGetQuestGroupCycleSpec(int id) const;
    int GetQuestCycleCount() const { return static_cast<int>(_listQuestGroupCycle.size()); }
    std::shared_ptr<ManaStoneChestCycleSpec> TryGetManaChestCycleSpec(int id) const;
    int GetChestCycleCount() const { return static_cast<int>(_listManaChestCycle.size()); }
    /// An unknown id gives the last step.
    std::shared_ptr<ManaStoneChestSequenceSpec> TryGetManaStoneSequenceSpec(int id) const;
    int GetMansSequenceCount() const { return static_cast<int>(_listManaStoneSequnce.size()); }

    // Texts

    /// In the current language, or "UNKNOWN - {id}". Screens go through `Utils::GetLocalString`.
    std::string GetLocalString(int id) const;
    /// Empty for an unknown id.
    std::string GetEnglishString(int id) const;

    // The current event

    /// Selects the event and its skin; `ReInitEventData` then builds them.
    void SetCurrentEvent(const EventInfo& eventInfo);
    void ReInitEventData();
    /// Builds the event again after its table was replaced, leaving the store and the other events alone.
    void ForceIOSUpdate();

    eEventType CurEventType() const { return _curEventType; }
    eEventType CurEventSkinType() const { return _curEventSkinType; }
    eSheetType GetCurrentEventSheetType() const { return _curEventSheet; }
    eSheetType GetCurrentEventSkinSheetType() const { return _curEventSkinSheet; }
    bool IsEventSpecInitialized() const { return _eventCampSpec != nullptr; }
    /// Both log an error when they give null.
    std::shared_ptr<EventCampSpec> GetEventCampSpec() const;
    std::shared_ptr<EventSettingSpec> GetEventSetting() const;
    /// The current event's place among the themes, from 0.
    std::optional<int> TryGetEventIdx() const;
    /// The place of the event, and of the skin, that the player last played; both fall back on `TryGetEventIdx`.
    std::optional<int> TryGetLocalDataEventIdx() const;
    std::optional<int> TryGetLocalDataEventSkinIdx() const;

    /// Each gives null or nothing while no event is built.
    std::shared_ptr<EventOnetimeOfferSpec> TryGetEventOnetimeOfferSpec(int iid) const;
    SpecList<EventOnetimeOfferSpec> TryGetEventOnetimeOfferSpecs() const;
    std::shared_ptr<EventOnetimeOfferSpec> TryGetventOnetimeOfferSpecByPID(std::string_view pid) const;
    std::shared_ptr<ObjectShopSpec> TryGetEventShopSpec(int iid) const;
    SpecList<ObjectShopSpec> TryGetEventShopList() const;

    // The main camp and the creature camp

    std::shared_ptr<::CampSpec> CampSpec() const { return _campSpec; }
    std::shared_ptr<SubCreatureCampSpec> CreatureCampSpec() const { return _creatureCampSpec; }
    void SetCreatureCampSpec(std::shared_ptr<SubCreatureCampSpec> spec) { _creatureCampSpec = std::move(spec); }

    std::shared_ptr<SubCreatureObjSpec> TryGetCreatureObjectSpec(int objectID) const;
    SpecList<SubCreatureObjSpec> TryGetCreatureObjectSpecList() const;
    std::shared_ptr<SubCreatureSilhouetteChestSpec> TryGetCreatureSilhouetteChestSpec(int chestID) const;
    SpecList<SubCreatureSilhouetteChestSpec> TryGetCreatureSilhouetteChestList() const;
    /// The diorama that an area belongs to.
    std::shared_ptr<SubCreatureCampDioramaSpec> TryGetDioramaSpec(int areaID) const;
    int TryGetDioramaAreaCount(int dioramaID) const;

    // What is sold for the game's currencies

    std::shared_ptr<ObjectShopSpec> TryGetObjectShopSpec(int iid) const { return _dicObjectShop.Find(iid); }
    SpecList<ObjectShopSpec> TryGetObjectShopList() const { return _dicObjectShop.ToList(); }
    std::shared_ptr<EggShopSpec> TryGetEggShopSpec(int eggID) const { return _dicEggShop.Find(eggID); }
    SpecList<EggShopSpec> TryGetEggShopList() const { return _dicEggShop.ToList(); }
    std::shared_ptr<DecoShopSpec> TryGetDecoShopSpec(int iid) const { return _dicDecoShop.Find(iid); }
    SpecList<DecoShopSpec> TryGetDecoShopList() const { return _dicDecoShop.ToList(); }
    std::shared_ptr<DyeShopSpec> TryGetDyeShopSpec(int iid) const { return _dicDyeShop.Find(iid); }
    SpecList<DyeShopSpec> TryGetDyeShopList() const { return _dicDyeShop.ToList(); }

    std::shared_ptr<DailyStoreItem> TryGetDailyStoreItem(int itemID) const { return _dicDailyStoreItem.Find(itemID); }
    /// Draws a new day's goods: the item of each slot that has one to offer.
    OrderedMap<int, int> TryGetNewItemList() const;

    // What is sold for money. An `iid` is the game's id of a product, a `pid` the store's.

    /// A product that has a price keeps it, and the attempt is logged.
    void AddIAPPrice(const std::string& pid, const std::string& price);
    std::optional<std::string> TryGetIAPPrice(const std::string& pid) const;

    std::shared_ptr<DiamondShopSpec> TryGetDiamonShopSpec(int iid) const { return _dicDiamondShop.Find(iid); }
    std::shared_ptr<DiamondShopSpec> TryGetDiamonShopSpecByPID(std::string_view pid) const;
    SpecList<DiamondShopSpec> TryGetDiamondShopList() const { return _dicDiamondShop.ToList(); }
    /// All but the subscriptions.
    SpecList<DiamondShopSpec> TryGetNormalDiamondShopList() const;
    SpecList<DiamondShopSpec> TryGetSubscriptionDiamondShopList() const;
    SpecList<DiamondShopSpec> TryGetSubscriptionDiamondShopList_IOS() const;

    std::shared_ptr<PremiumLandSpec> TryGetPremiumLandSpec(int iid) const { return _dicPremiumLand.Find(iid); }
    std::shared_ptr<PremiumLandSpec> TryGetPremiumSpecByPID(std::string_view pid) const;
    SpecList<PremiumLandSpec> TryGetPremiumLandList() const { return _dicPremiumLand.ToList(); }

    std::shared_ptr<FireflyMagicBoxSpec> TryGetFireflyMagicBoxSpec(int iid) const {
        return _dicFireflyMagicBox.Find(iid);
    }
    std::shared_ptr<FireflyMagicBoxSpec> TryGetFireflyMagicBoxSpecByPID(std::string_view pid) const;
    SpecList<FireflyMagicBoxSpec> TryGetFireflyMagicBoxList() const { return _dicFireflyMagicBox.ToList(); }
    /// Draws an offer that suits what the player has bought before.
    std::shared_ptr<FireflyMagicBoxSpec> TryGetRandomFireflyMagicBoxSpec() const;

    std::shared_ptr<EasterEventShopSpec> GetEasterEventSpec(int iid) const { return _dicEasterEvent.Find(iid); }
    std::shared_ptr<StarterPackShopSpec> GetStarterPackSpec(int iid) const { return _dicStarterPackSpec.Find(iid); }
    std::shared_ptr<GachaPackShopSpec> GetGachaPackSpec(int iid) const { return _dicGachaPackSpec.Find(iid); }
    std::shared_ptr<AncientTempleShopSpec> GetAncientTempleSpec(int iid) const {
        return _dicAncientTempleSpec.Find(iid);
    }
    std::shared_ptr<WeeklyPassShopSpec> GetWeeklyPassShopSpec(int iid) const {
        return _dicWeeklyPassShopSpec.Find(iid);
    }
    SpecList<EasterEventShopSpec> TryGetEasterEventList() const { return _dicEasterEvent.ToList(); }
    SpecList<StarterPackShopSpec> TryGetStarterPackList() const { return _dicStarterPackSpec.ToList(); }
    SpecList<GachaPackShopSpec> TryGetGachaPackList() const { return _dicGachaPackSpec.ToList(); }
    SpecList<AncientTempleShopSpec> TryGetAncientTempleList() const { return _dicAncientTempleSpec.ToList(); }
    SpecList<WeeklyPassShopSpec> TryGetWeeklyPassShopList() const { return _dicWeeklyPassShopSpec.ToList(); }
    std::optional<std::string> GetEasterEventPid(int iid) const;
    std::optional<std::string> GetStarterPackPid(int iid) const;
    std::optional<std::string> GetGachaPackPid(int iid) const;
    std::optional<std::string> GetAncientTemplePid(int iid) const;
    std::optional<std::string> GetWeeklyPassShopPid(int iid) const;

    // Passes. All seasons of a pass share one product, so a lookup by `pid` gives the first that was built.

    /// The earliest season that is not over, and is not older than the one that the player last played.
    std::shared_ptr<DiamondPassSpec> TryGetScheduledDiamondPassSpec() const;
    std::shared_ptr<DiamondPassSpec> TryGetScheduledDiamondPassSpec_WithoutCheckUID() const;
    std::shared_ptr<DiamondPassSpec> TryGetDiamondPassSpecByPID(std::string_view pid) const;
    SpecList<DiamondPassSpec> TryGetDiamondPassSpecs() const { return _diamondPasses; }

    std::shared_ptr<WeeklyPassSpec> TryGetScheduledWeeklyPassSpec() const;
    std::shared_ptr<WeeklyPassSpec> TryGetScheduledWeeklyPassSpec_WithoutCheckUID() const;
    std::shared_ptr<WeeklyPassSpec> TryWeeklyPassSpecByPID(std::string_view pid) const;
    SpecList<WeeklyPassSpec> GetWeeklyPassSpecs() const { return _weeklyPasses; }

    // The build steps that take the rows of any camp

    void InitObjectSpec(const std::vector<Raw_ObjectGeneralSpec>& generalRaws,
                        const std::vector<Raw_ChainSpec>& chainRaws);
    void InitChainSpec(const std::vector<Raw_ChainSpec>& raws);
    void InitHarvestBehaviourSpec(const std::vector<Raw_ObjectHarvestSpec>& raws);
    void InitChargeBehaviourSpec(const std::vector<Raw_ObjectTapSpec>& raws);
    void InitSpawnBehaviourSpec(const std::vector<Raw_ObjectSpawnSpec>& raws);
    void InitConsumeSpec(const std::vector<Raw_ObjectConsumeSpec>& raws);
    void InitObjectCreationPackBehaviourSpec(const std::vector<Raw_ObjectCreationPackSpec>& raws);
    void InitChestSpec(const std::vector<Raw_ChestSpec>& raws);
    void InitObjectGrowSpec(const std::vector<Raw_ObjectGrowSpec>& raws);
    void InitObjectUpgradeSpec(const std::vector<Raw_ObjectUpgradeSpec>& raws);
    void InitQuestSpec(const std::vector<Raw_QuestSpec>& raws);
    void InitStringTable(const std::vector<Raw_StringTable>& raws);

private:
    void InitCampSpec();
    /// The steps above from harvests to quests, over the lists that the base table and the event tables name alike.
    template <typename Table>
    void InitBehaviourAndQuestSpecs(const Table& table);
    void SetReady(ReadyFlag flag);
    void InitCurveData();
    void InitBlacklist();

    bool AddObjectSpec(const std::shared_ptr<ObjectSpec>& spec);
    void AddObjectSpecToChain(const std::shared_ptr<ObjectSpec>& spec);
    void DropObjectTables();

    void InitCreatureChainSpec(const std::vector<Raw_CreatureChainSpec>& creatureRaws);
    void InitHouseSpec();
    void InitNestSpec();
    void InitEggMergeSpec();
    void InitCreatureSpec();
    void DropCreatureTables();

    void InitMissionSpec();
    void InitBonusMissionSpec();
    void InitLevelTemplateSpec();
    void InitLevelTemplateObjectPoolSpec();
    void DropMissionTables();

    void InitQuestGroupCycleSpec();
    void InitManaChestCycleSpec();
    void InitManaSequenceSpec();
    void DropQuestTables();

    void AddString(const Raw_StringTable& raw);

    void InitEventSpec();
    void BuildCurrentEvent();
    void SetEventCampSpec(std::shared_ptr<EventCampSpec> spec);
    void CollectAllEventGuideObjs();
    void AddEventGuide(const RawEventDataContainer& table, const Raw_ChainSpec& chain,
                       const Raw_ObjectGeneralSpec& object);
    void OverwriteEventSkinSpec(const RawEventDataContainer& skinRaws);
    void SkinChains(const RawEventDataContainer& skinRaws);
    void SkinTexts(const RawEventDataContainer& skinRaws);
    void SkinQuests(const RawEventDataContainer& skinRaws);
    void SkinCreationPacks(const RawEventDataContainer& skinRaws);
    void AddSkinLure(const RawEventDataContainer& skinRaws);

    /// Reads the main camp's land, which also places the mission island.
    void InitCampLayout();
    void InitSubCreatureCampSpec();
    void InitCreatureObjectSpec(const std::vector<Raw_CreatureObjectSpec>& raws);
    void InitCreatureSilhouetteChestSpec(const std::vector<Raw_CCSilhouetteChestSpec>& raws);
    void InitCreatureCampDioramaSpec(const std::vector<Raw_CCDioramaSpec>& raws);
    /// Releases the areas of the main and creature camps, and forgets both.
    void ReleaseCampLayouts();
    std::shared_ptr<AreaData> GetMainCampAreaData(int areaID);
    std::shared_ptr<AreaData> GetCreatureCampAreaData(int areaID);

    void InitIAPPrice();
    void InitDiamondStore();
    void InitEggStore();
    void InitPremiumLand();
    void InitFireflyMagicBox();
    void InitDailyStoreSlotSpec();
    void InitObjectStore();
    void InitDecoStore(const std::vector<Raw_CCDecoStoreSpec>& raws);
    void InitDyeStore(const std::vector<Raw_CCDyeStoreSpec>& raws);
    void InitEasterEventStore();
    void InitStarterPackSpec();
    void InitGachaPackSpec();
    void InitAncientTempleSpec();
    void InitWeeklyPassShopSpec();
    /// Drops those that a rebuild starts afresh.
    void DropShopTables();

    void InitDiamondPassSpec();
    void InitWeeklyPassSpec();
    void DropPassTables();

    ReadyFlag _readyFlag = ReadyFlag::NONE;
    std::shared_ptr<const CurveDataContainer> _curveDataContainer;
    std::unordered_set<int> _dicBlacklist;

    SpecTable<ChainSpec> _dicChainSpecs;
    SpecTable<ObjectSpec> _dicObjectSpec;
    std::map<std::pair<int, int>, std::shared_ptr<ObjectSpec>> _objectsByChainAndLevel;
    std::map<std::pair<eChainType, int>, int> _objectIDsByTypeAndLevel;
    std::unordered_map<int, SpecList<ObjectSpec>> _dicObjectChainListSpec;
    SpecList<ObjectSpec> _listEggSpecs;
    SpecTable<HarvestBehaviourSpec> _dicHarvestBehaviourSpec;
    SpecTable<ChargeBehaviourSpec> _dicChargeBehaviourSpec;
    SpecTable<SpawnBehaviourSpec> _dicSpawnBehaviourSpec;
    SpecTable<ObjectGrowSpec> _dicObjectGrowSpec;
    SpecTable<CreationPackBehaviourSpec> _dicObjectCreationPackBehaviourSpec;
    SpecTable<ConsumeSpec> _dicConsumeSpec;
    SpecTable<ChestSpec> _dicChestSpec;
    SpecTable<ObjectUpgradeSpec> _dicObjectUpgradeSpec;

    /// The ids of the creature chains.
    OrderedSet<int> _listCreatureChain;
    SpecTable<CreatureSpec> _dicCreatureSpec;
    std::unordered_map<int, SpecList<CreatureSpec>> _dicCreatureChainListSpec;
    SpecTable<EggMergeSpec> _dicEggMergeSpec;
    SpecTable<HouseSpec> _dicHouseSpec;
    SpecTable<NestSpec> _dicNestSpec;

    SpecTable<MissionSpec> _dicMissionSpec;
    SpecTable<BonusMissionSpec> _dicBonusMissionSpec;
    SpecTable<LevelTemplateSpec> _dicLevelTemplateSpec;
    std::shared_ptr<LevelTemplateObjectPoolSpec> _levelTemplateObjectPoolSpec;

    SpecTable<QuestSpec> _dicQuestSpec;
    std::unordered_map<int, SpecList<QuestSpec>> _dicQuestSpecsByGroup;
    SpecList<QuestGroupCycleSpec> _listQuestGroupCycle;
    SpecList<ManaStoneChestCycleSpec> _listManaChestCycle;
    SpecList<ManaStoneChestSequenceSpec> _listManaStoneSequnce;

    SpecTable<StringTable> _dicStringTable;

    eEventType _curEventType{};
    eEventType _curEventSkinType{};
    eSheetType _curEventSheet{};
    eSheetType _curEventSkinSheet{};
    std::shared_ptr<EventCampSpec> _eventCampSpec;

    std::shared_ptr<::CampSpec> _campSpec;
    std::shared_ptr<SubCreatureCampSpec> _creatureCampSpec;
    SpecTable<SubCreatureObjSpec> _dicCreatureObjSpecs;
    SpecTable<SubCreatureSilhouetteChestSpec> _dicSubCreatureSilhouetteChest;
    SpecList<SubCreatureCampDioramaSpec> _dioramaSpecs;

    SpecTable<ObjectShopSpec> _dicObjectShop;
    SpecTable<EggShopSpec> _dicEggShop;
    SpecTable<DecoShopSpec> _dicDecoShop;
    SpecTable<DyeShopSpec> _dicDyeShop;
    SpecTable<DailyStoreItem> _dicDailyStoreItem;
    SpecTable<DailyStoreSlotSpec> _dicDailyStoreSlotSpec;

    /// Price texts by the store's product id. There is no table before the first build.
    std::optional<std::unordered_map<std::string, std::string>> _dicIAPPrice;
    SpecTable<DiamondShopSpec> _dicDiamondShop;
    SpecTable<PremiumLandSpec> _dicPremiumLand;
    SpecTable<FireflyMagicBoxSpec> _dicFireflyMagicBox;
    SpecTable<EasterEventShopSpec> _dicEasterEvent;
    SpecTable<StarterPackShopSpec> _dicStarterPackSpec;
    SpecTable<GachaPackShopSpec> _dicGachaPackSpec;
    SpecTable<AncientTempleShopSpec> _dicAncientTempleSpec;
    SpecTable<WeeklyPassShopSpec> _dicWeeklyPassShopSpec;

    /// Both in the order in which they were built, which is not that of their dates.
    SpecList<DiamondPassSpec> _diamondPasses;
    SpecList<WeeklyPassSpec> _weeklyPasses;
};
