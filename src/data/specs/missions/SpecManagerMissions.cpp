/*
 * Loads the mission tables from the main camp's raw data and answers lookups and draws on them.
 * Each Init method fills one table and then sets its ready flag; the raw data must be loaded by
 * then, as it is used without a check. Designed and bonus missions are grouped from cell rows,
 * templates are grouped and then arranged, and the object pool gets callbacks for what it must
 * know of chains. Lookups give null and draws give an empty result when there is nothing to
 * return.
 */
#include "base/Random.h"
#include "core/ServiceSlot.h"
#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/missions/LevelTemplateObjectPoolSpec.h"
#include "data/specs/missions/LevelTemplateSpec.h"
#include "data/specs/missions/MissionSpec.h"
#include "data/specs/objects/BoardObjectLookup.h"
#include "data/specs/objects/ObjectSpec.h"

namespace {

/// The rows of one mission need not be adjacent.
template <typename Mission, typename Row>
SpecTable<Mission> GroupIntoMissions(const std::vector<Row>& rows) {
    SpecTable<Mission> missions;
    for (const Row& row : rows) {
        // The first row of a mission creates it and later ones find it again, so cells keep the
        // order of their rows even when missions are mixed.
        const std::shared_ptr<Mission> mission = missions.FindOrAdd(row.missionKeyMissionNumber, [&row] {
            auto made = std::make_shared<Mission>();
            made->MissionID = row.missionKeyMissionNumber;
            return made;
        });
        mission->MissionCells.push_back(MissionCellSpec::Parse(row));
    }
    return missions;
}

// Handed to the pool as a callback and so asked anew at each limited draw; the lookup service has
// to be registered by then.
int BoardLevelOf(int chainID) {
    return ServiceSlot<BoardObjectLookup>::Require().GetMaxPossessLevelByChain(chainID);
}

}  // namespace

void SpecManager::InitMissionSpec() {
    _dicMissionSpec = GroupIntoMissions<MissionSpec>(RawDataManager::RawMainCampData()->listMission);
    SetReady(ReadyFlag::MissionSpec);
}

void SpecManager::InitBonusMissionSpec() {
    _dicBonusMissionSpec = GroupIntoMissions<BonusMissionSpec>(RawDataManager::RawMainCampData()->listBonusMission);
    SetReady(ReadyFlag::BonusMissionSpec);
}

void SpecManager::InitLevelTemplateSpec() {
    for (const Raw_LevelTemplateDataSpec& row : RawDataManager::RawMainCampData()->listLevelTemplateDataSpec) {
        // Adds to the templates already in the table, while the mission tables above are replaced
        // whole. Loading again without DropMissionTables would add every cell a second time.
        _dicLevelTemplateSpec
            .FindOrAdd(row.templateID, [&row] { return std::make_shared<LevelTemplateSpec>(row.templateID); })
            ->AddCell(row);
    }
    // Needs its own loop after all rows: a template's rows may be scattered, and arranging sorts
    // clusters that must be complete.
    for (const auto& [id, levelTemplate] : _dicLevelTemplateSpec) levelTemplate->ArrangeClusters();
    SetReady(ReadyFlag::LevelTemplateSpec);
}

void SpecManager::InitLevelTemplateObjectPoolSpec() {
    // The pool never leaves this manager, so it cannot outlive it.
    const auto isOrb = [this](int chainID) {
        const auto chain = TryGetChainSpec(chainID);
        return chain && chain->ChainType == eChainType::LIFE_ESSENCE;
    };
    const auto pool = std::make_shared<LevelTemplateObjectPoolSpec>(
        LevelTemplateObjectPoolSpec::ChainFacts{.boardLevel = BoardLevelOf, .isOrb = isOrb});
    for (const auto& row : RawDataManager::RawMainCampData()->listLevelTemplateObjectPoolSpec) pool->AddValue(row);
    // Stored only once filled, so the draws below see either no pool or a complete one.
    _levelTemplateObjectPoolSpec = pool;
    SetReady(ReadyFlag::LevelTemplateObjectPoolSpec);
}

// Lookups then find nothing and pool draws come back empty until the Init methods run again. Specs
// that callers still hold stay alive through their shared pointers.
void SpecManager::DropMissionTables() {
    _dicMissionSpec.Clear();
    _dicBonusMissionSpec.Clear();
    _dicLevelTemplateSpec.Clear();
    _levelTemplateObjectPoolSpec.reset();
}

bool SpecManager::IsExistMissionSpec(int missionID) const {
    return _dicMissionSpec.Contains(missionID);
}

std::shared_ptr<MissionSpec> SpecManager::TryGetMissionSpec(int missionID) const {
    return _dicMissionSpec.Find(missionID);
}

std::shared_ptr<MissionSpec> SpecManager::TryGetMissionSpec(bool isBonusMission, int missionLevel) const {
    // The two kinds treat high levels differently: bonus missions start over from the first, while
    // a designed mission that does not exist gives null.
    return isBonusMission ? TryGetBonusMissionSpec(missionLevel) : TryGetMissionSpec(missionLevel);
}

std::shared_ptr<BonusMissionSpec> SpecManager::TryGetBonusMissionSpec(int missionID) const {
    const int count = _dicBonusMissionSpec.Count();
    // Also keeps the remainder below from dividing by zero.
    if (count == 0) return nullptr;
    // Bonus missions repeat in a cycle. With 30 of them, 31 becomes 1, 60 becomes 30 and 61
    // becomes 1; subtracting 1 first is what keeps 60 from becoming 0. This relies on the ids
    // running from 1 to the count without gaps.
    return _dicBonusMissionSpec.Find(missionID > count ? (missionID - 1) % count + 1 : missionID);
}

std::shared_ptr<LevelTemplateSpec> SpecManager::TryGetLevelTemplateSpec(int templateID) const {
    return _dicLevelTemplateSpec.Find(templateID);
}

std::shared_ptr<LevelTemplateSpec> SpecManager::TryGetLevelTemplateByTemplateID(int templateID) const {
    return TryGetLevelTemplateSpec(templateID);
}

std::shared_ptr<LevelTemplateSpec> SpecManager::TestGetRandomTemplate() const {
    // The count is checked first so that a pick is never made from an empty list.
    return _dicLevelTemplateSpec.Count() > 0 ? Random::Pick(_dicLevelTemplateSpec.ToList()) : nullptr;
}

std::optional<int> SpecManager::TryPoolObjectID(PoolCategory type) const {
    // A pool that is not loaded gives the same empty result as a category with nothing to draw, so
    // callers cannot tell the two apart. The draws below do the same.
    if (!_levelTemplateObjectPoolSpec) return std::nullopt;
    return _levelTemplateObjectPoolSpec->TryPoolObjectIDAllRandom(type);
}

std::optional<int> SpecManager::TryPoolObjectIDUserPossessApplied(PoolCategory type, int levelOffset) const {
    if (!_levelTemplateObjectPoolSpec) return std::nullopt;
    return _levelTemplateObjectPoolSpec->TryPoolObjectIDUserHasApplied(type, levelOffset);
}

std::optional<PooledChainRange> SpecManager::TryPoolChainUserHasApplied(PoolCategory type, int levelOffset,
                                                                        int chainLength,
                                                                        const std::vector<int>& excludeChains) const {
    if (!_levelTemplateObjectPoolSpec) return std::nullopt;
    return _levelTemplateObjectPoolSpec->TryPoolChainUserHasApplied(type, levelOffset, chainLength, excludeChains);
}

std::optional<int> SpecManager::TryStartClusterObjectIDOrbExcluded() const {
    if (!_levelTemplateObjectPoolSpec) return std::nullopt;
    return _levelTemplateObjectPoolSpec->TryStartClusterObjectIDOrbExcluded();
}

std::optional<int> SpecManager::TryStartClusterObjectIDOrbOnly() const {
    if (!_levelTemplateObjectPoolSpec) return std::nullopt;
    return _levelTemplateObjectPoolSpec->TryStartClusterObjectIDOrbOnly();
}
