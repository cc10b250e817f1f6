#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "core/events/QuestType.h"
#include "save/containers/ContainerBase.h"
#include "save/features/InventoryIslandData.h"

struct UserBehaviourDataContainer;

/// The highest quest level completed for one target.
struct QuestProgress {
    int targetID = 0;
    int questLevel = 0;

    CODEC_FIELDS(targetID, questLevel)
};

struct QuestTypeProgress {
    QuestType questType = QuestType::NONE;
    std::vector<QuestProgress> listProgress;

    CODEC_FIELDS(questType, listProgress)
};

/// The chest that the player is filling with mana stones.
struct ChestIslandData {
    static constexpr std::int64_t Never = std::numeric_limits<std::int64_t>::min();

    void Clear() { *this = {}; }
    bool IsEnoughMana(int amount) const { return earnedMana >= amount; }
    /// Gives the mana left. Spends nothing when there is too little.
    int SpendManaToChest(int amount);
    /// Moves on to the next cycle; after the last comes 1 again.
    int GetNextChestCycleID();

    bool activated = false;
    int chestCycleIndex = 0;
    int currentManaReqSequence = 1;
    int currentChestID = 0;
    int reqMana = 0;
    int earnedMana = 0;
    /// When the current chest was chosen, in local ticks.
    std::int64_t dtLastEarnedTime = Never;

    CODEC_FIELDS(activated, chestCycleIndex, currentManaReqSequence, currentChestID, reqMana, earnedMana,
                 dtLastEarnedTime)
};

/// The counters and the progress that outlive single board objects.
struct MPUserBehaviour : ContainerBase, Cloneable<MPUserBehaviour> {
    MPUserBehaviour();

    void Clear() override;
    /// The inventory is not taken over.
    void CopyOldToNew(const UserBehaviourDataContainer& old);

    /// Each hands out the next number, from 1.
    int GetCreatureSeq();
    int GetHouseSeq();

    int GetNextQuestCycleID() const;
    void IncreaseQuestCycle();
    /// Never lowers the level.
    void UpdateQuestProgressLevel(QuestType type, int targetID, int level);
    std::optional<int> TryGetQuestProgressLevel(QuestType type, int targetID) const;

    void EarnedManaStone(int amount);
    void SetNextChest(int objectID, int reqMana, int seqID);

    int seqCreature = 0;
    int seqHouse = 0;
    int heavledLandCount = 0;
    int questCycleIndex = 0;
    std::vector<QuestTypeProgress> listQuestTypeProgress;
    std::shared_ptr<ChestIslandData> chestIsland = std::make_shared<ChestIslandData>();
    std::shared_ptr<InventoryIslandData> InventoryIsland = std::make_shared<InventoryIslandData>();

    CODEC_FIELDS(seqCreature, seqHouse, heavledLandCount, questCycleIndex, listQuestTypeProgress, chestIsland,
                 InventoryIsland)
};
