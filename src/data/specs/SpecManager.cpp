/*
 * Runs the build of the design records and answers a few lookups over them. A build reads the raw
 * tables through RawDataManager, fills the record tables step by step and then sets a ready bit. A
 * rebuild first empties what it is to refill, then takes the same path.
 */
#include "data/specs/SpecManager.h"

#include "base/time/DateTime.h"
#include "core/SRLog.h"
#include "core/board/CampType.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/curves/CurveDataContainer.h"
#include "data/specs/events/EventCampSpec.h"

void SpecManager::Initialize() {
    InitCampSpec();
    InitSubCreatureCampSpec();
}

// Tables filled through Add keep the first record of an id, so the old records must go before
// Initialize, or fresh rows would lose to them.
void SpecManager::ReInitCampSpec() {
    ReleaseCampLayouts();
    DropObjectTables();
    DropCreatureTables();
    DropMissionTables();
    DropQuestTables();
    DropShopTables();
    DropPassTables();
    _dicStringTable.Clear();
    _dicBlacklist.clear();
    Initialize();
}

template <typename Table>
void SpecManager::InitBehaviourAndQuestSpecs(const Table& table) {
    InitHarvestBehaviourSpec(table.listHarvest);
    InitChargeBehaviourSpec(table.listCharge);
    InitSpawnBehaviourSpec(table.listSpawn);
    InitConsumeSpec(table.listConsume);
    InitObjectCreationPackBehaviourSpec(table.listObjCreation);
    InitChestSpec(table.listChest);
    InitObjectGrowSpec(table.listObjectGrowSpec);
    InitObjectUpgradeSpec(table.listObjectUpgradeSpec);
    InitQuestSpec(table.listQuest);
}

// The template is defined in this source file, so a call with event rows from another one links
// through this instantiation.
template void SpecManager::InitBehaviourAndQuestSpecs(const RawEventDataContainer& table);

void SpecManager::InitCampSpec() {
    // First, because missions are placed against the island that the layout finds.
    InitCampLayout();
    InitCurveData();

    const auto base = RawDataManager::RawBaseData();
    InitObjectSpec(base->listObjGeneral, base->listObjChain);
    InitChainSpec(base->listObjChain);
    InitCreatureChainSpec(base->listCrtChain);
    InitBehaviourAndQuestSpecs(*base);
    InitStringTable(RawDataManager::RawStringData()->listStringTable);
    InitHouseSpec();
    InitNestSpec();
    InitEggMergeSpec();
    InitCreatureSpec();
    InitMissionSpec();
    InitQuestGroupCycleSpec();
    InitManaChestCycleSpec();
    InitManaSequenceSpec();

    // Whatever is sold for money enters its price into this table; the first price of a product stays.
    InitIAPPrice();
    InitDiamondStore();
    InitEggStore();
    InitPremiumLand();
    InitFireflyMagicBox();
    InitBonusMissionSpec();
    InitDailyStoreSlotSpec();
    InitLevelTemplateSpec();
    InitLevelTemplateObjectPoolSpec();
    InitObjectStore();
    InitBlacklist();
    InitDiamondPassSpec();
    InitWeeklyPassSpec();
    InitEasterEventStore();
    InitStarterPackSpec();
    InitGachaPackSpec();
    InitAncientTempleSpec();
    InitWeeklyPassShopSpec();
    SetReady(ReadyFlag::CampSpec);
}

// Merges the bits as 64-bit integers, and one already set stays: flag 4 joined to 1 gives 5.
// IsReady asks for equality with Ready.
void SpecManager::SetReady(ReadyFlag flag) {
    _readyFlag = static_cast<ReadyFlag>(static_cast<std::uint64_t>(_readyFlag) | static_cast<std::uint64_t>(flag));
}

// A failed load is logged and the build goes on; TryGetCurve then gives null for every type.
void SpecManager::InitCurveData() {
    _curveDataContainer = CurveDataContainer::Load("DataContainer/CurveDataContainer");
    if (!_curveDataContainer) SRLog::LogError("[GameDataManager] 커브 데이터 읽기 실패 ");
}

std::shared_ptr<const Curve> SpecManager::TryGetCurve(CurveType type) const {
    return _curveDataContainer ? _curveDataContainer->Find(type) : nullptr;
}

void SpecManager::InitBlacklist() {
    for (const Raw_Blacklist& row : RawDataManager::RawBaseData()->listBlackListSpec) _dicBlacklist.insert(row.uid);
    SetReady(ReadyFlag::Blacklist);
}

// A value outside the three camps matches no case and reaches the log below the switch. A missing
// event camp gives null without a log entry here.
std::shared_ptr<AreaData> SpecManager::GetAreaData(eCampType type, int areaID) {
    switch (type) {
        case eCampType::MAIN: return GetMainCampAreaData(areaID);
        case eCampType::EVENT: return _eventCampSpec ? _eventCampSpec->GetAreaData(areaID) : nullptr;
        case eCampType::SUB_CREATURE: return GetCreatureCampAreaData(areaID);
    }
    SRLog::LogErrorFormat("선언되지 않은 타입 {}, areaID : {} 입니다.", type, areaID);
    return nullptr;
}

// Compares with the UTC clock, so the change does not depend on the player's time zone; the
// boundary moment itself already counts as after.
bool SpecManager::CheckAfterRescheduleNow() {
    static const DateTime Reschedule(2026, 1, 15);
    return DateTime::UtcNow() >= Reschedule;
}
