/*
 * Copies rows of the quest and chest cycles into small shared objects, one Parse per type. IDs are
 * taken over unchanged, and SpecManager later finds the entries by them.
 */
#include "data/specs/quests/CycleSpecs.h"

#include "data/raw/ProgressRows.h"

std::shared_ptr<QuestGroupCycleSpec> QuestGroupCycleSpec::Parse(const Raw_QuestGroupCycleSpec& raw) {
    auto spec = std::make_shared<QuestGroupCycleSpec>();
    spec->ID = raw.id;
    spec->GroupID = raw.groupID;
    return spec;
}

std::shared_ptr<ManaStoneChestCycleSpec> ManaStoneChestCycleSpec::Parse(const Raw_ManaStoneChestCycleSpec& raw) {
    auto spec = std::make_shared<ManaStoneChestCycleSpec>();
    spec->ID = raw.id;
    // The row's chestType and ChestChainID are the same number.
    spec->ChestChainID = raw.chestType;
    return spec;
}

std::shared_ptr<ManaStoneChestSequenceSpec> ManaStoneChestSequenceSpec::Parse(const Raw_ManaStoneSequenceSpec& raw) {
    auto spec = std::make_shared<ManaStoneChestSequenceSpec>();
    spec->ID = raw.id;
    spec->ReqMana = raw.reqMana;
    return spec;
}
