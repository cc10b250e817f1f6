#pragma once

#include <memory>

struct Raw_ManaStoneChestCycleSpec;
struct Raw_ManaStoneSequenceSpec;
struct Raw_QuestGroupCycleSpec;

/// The quest group that serves one turn of the quest cycle.
struct QuestGroupCycleSpec {
    static std::shared_ptr<QuestGroupCycleSpec> Parse(const Raw_QuestGroupCycleSpec& raw);

    int ID = 0;
    int GroupID = 0;
};

/// The chest that one turn of the chest island's cycle gives.
struct ManaStoneChestCycleSpec {
    static std::shared_ptr<ManaStoneChestCycleSpec> Parse(const Raw_ManaStoneChestCycleSpec& raw);

    int ID = 0;
    int ChestChainID = 0;
};

/// The mana that fills the island's chest at one step.
struct ManaStoneChestSequenceSpec {
    static std::shared_ptr<ManaStoneChestSequenceSpec> Parse(const Raw_ManaStoneSequenceSpec& raw);

    int ID = 0;
    int ReqMana = 0;
};
