/*
 * Fills SpecManager's quest and cycle tables from the raw rows and answers lookups in them. Each
 * Init step parses its rows and then marks its table as ready. The Init steps add to what is
 * there, so a reload needs DropQuestTables first, or the cycle rows would be listed twice.
 */
#include <algorithm>

#include "data/raw/RawDataManager.h"
#include "data/specs/SpecManager.h"
#include "data/specs/quests/CycleSpecs.h"
#include "data/specs/quests/QuestSpec.h"

namespace {

template <typename Spec, typename Row>
void AppendRows(SpecList<Spec>& specs, const std::vector<Row>& rows) {
    // Keeps the order of the rows, on which TryGetManaStoneSequenceSpec relies for its last step.
    for (const Row& row : rows) specs.push_back(Spec::Parse(row));
}

template <typename Spec>
std::shared_ptr<Spec> FindByID(const SpecList<Spec>& specs, int id) {
    return FindFirstSpec(specs, [id](const Spec& spec) { return spec.ID == id; });
}

}  // namespace

void SpecManager::InitQuestSpec(const std::vector<Raw_QuestSpec>& raws) {
    for (const Raw_QuestSpec& row : raws) {
        const auto quest = QuestSpec::Parse(row);
        // A quest whose id the table refuses enters no group either.
        if (!_dicQuestSpec.Add(quest->QuestID, quest)) continue;
        for (const int groupID : quest->GroupIDs) {
            // A quest that is switched off still makes its groups known.
            SpecList<QuestSpec>& group = _dicQuestSpecsByGroup[groupID];
            // The search keeps a quest that names one group twice from being listed there twice.
            if (quest->IsActivated && std::ranges::find(group, quest) == group.end()) group.push_back(quest);
        }
    }
    SetReady(ReadyFlag::QuestSpec);
}

void SpecManager::InitQuestGroupCycleSpec() {
    AppendRows(_listQuestGroupCycle, RawDataManager::RawBaseData()->listQuestGroupCycle);
    SetReady(ReadyFlag::QuestGroupCycle);
}

void SpecManager::InitManaChestCycleSpec() {
    AppendRows(_listManaChestCycle, RawDataManager::RawBaseData()->listManaStoneChestCycle);
    SetReady(ReadyFlag::ManaChestCycle);
}

void SpecManager::InitManaSequenceSpec() {
    AppendRows(_listManaStoneSequnce, RawDataManager::RawBaseData()->listManaStoneSequence);
    SetReady(ReadyFlag::ManaSequence);
}

void SpecManager::DropQuestTables() {
    _dicQuestSpec.Clear();
    _dicQuestSpecsByGroup.clear();
    _listQuestGroupCycle.clear();
    _listManaChestCycle.clear();
    _listManaStoneSequnce.clear();
}

std::shared_ptr<QuestSpec> SpecManager::TryGetQuestSpec(int questID) const {
    return _dicQuestSpec.Find(questID);
}

const SpecList<QuestSpec>* SpecManager::TryGetQuestSpecsByGroup(int groupID) const {
    // A known group without an activated quest gives an empty list. The pointer leads into the
    // table, so it must not be kept past DropQuestTables.
    return FindValue(_dicQuestSpecsByGroup, groupID);
}

std::shared_ptr<QuestGroupCycleSpec> SpecManager::TryGetQuestGroupCycleSpec(int id) const {
    return FindByID(_listQuestGroupCycle, id);
}

std::shared_ptr<ManaStoneChestCycleSpec> SpecManager::TryGetManaChestCycleSpec(int id) const {
    return FindByID(_listManaChestCycle, id);
}

std::shared_ptr<ManaStoneChestSequenceSpec> SpecManager::TryGetManaStoneSequenceSpec(int id) const {
    if (auto step = FindByID(_listManaStoneSequnce, id)) return step;
    // An unknown id gets the last row, not the one with the highest ID: with rows 1 to 5, id 9
    // gives step 5. The result is null just when the table is empty.
    return _listManaStoneSequnce.empty() ? nullptr : _listManaStoneSequnce.back();
}
