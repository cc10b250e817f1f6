/*
 * Maintains the player's long-lived counters, quest progress and chest mana. Creature, house,
 * quest and chest counters all step through Advance, but the two cycle counters also wrap at the
 * count from the design specs. Quest progress is a two-level list, by quest type and then by
 * target, which grows on the first update and is searched linearly. Mana earned here is stored in
 * the shared chest record, where spending draws on it.
 */
#include "save/player/MPUserBehaviour.h"

#include <algorithm>

#include "base/Maths.h"
#include "base/time/DateTime.h"
#include "core/Global.h"
#include "data/specs/SpecManager.h"
#include "save/containers/StorageKeys.h"

namespace {

// Changes the counter in place and returns the new value, so a sequence that starts at 0 hands out
// 1 first.
int Advance(int& counter) {
    counter = Maths::SaturatingAdd(counter, 1);
    return counter;
}

// The returned reference points into the vector, so it must not be kept across another append to
// the same list.
template <class Entry, class Key>
Entry& FindOrAppend(std::vector<Entry>& entries, Key Entry::* member, Key key) {
    const auto found = std::ranges::find(entries, key, member);
    if (found != entries.end()) return *found;
    Entry& entry = entries.emplace_back();
    entry.*member = key;
    return entry;
}

}  // namespace

int ChestIslandData::SpendManaToChest(int amount) {
    if (IsEnoughMana(amount)) earnedMana = Maths::SaturatingSubtract(earnedMana, amount);
    return earnedMana;
}

int ChestIslandData::GetNextChestCycleID() {
    // The index runs from 1 to the count: with 3 cycles, 3 advances to 4 and wraps to 1.
    if (Advance(chestCycleIndex) > Global::SpecMgr().GetChestCycleCount()) chestCycleIndex = 1;
    return chestCycleIndex;
}

MPUserBehaviour::MPUserBehaviour() : ContainerBase(StorageKeys::USER_BEHAVIOUR_FILENAME) {}

void MPUserBehaviour::Clear() {
    seqCreature = 0;
    seqHouse = 0;
    heavledLandCount = 0;
    questCycleIndex = 0;
    listQuestTypeProgress.clear();
    // Reset in place, so the pointer stays valid and other holders see the cleared values.
    chestIsland->Clear();
    InventoryIsland->Clear();
}

int MPUserBehaviour::GetCreatureSeq() {
    return Advance(seqCreature);
}

int MPUserBehaviour::GetHouseSeq() {
    return Advance(seqHouse);
}

int MPUserBehaviour::GetNextQuestCycleID() const {
    return Maths::SaturatingAdd(questCycleIndex, 1);
}

void MPUserBehaviour::IncreaseQuestCycle() {
    // Stored from 0, handed out from 1: with 3 cycles the index goes 0, 1, 2, 0 and
    // GetNextQuestCycleID gives 1, 2, 3, 1.
    if (Advance(questCycleIndex) >= Global::SpecMgr().GetQuestCycleCount()) questCycleIndex = 0;
}

void MPUserBehaviour::UpdateQuestProgressLevel(QuestType type, int targetID, int level) {
    QuestTypeProgress& kind = FindOrAppend(listQuestTypeProgress, &QuestTypeProgress::questType, type);
    QuestProgress& target = FindOrAppend(kind.listProgress, &QuestProgress::targetID, targetID);
    target.questLevel = std::max(target.questLevel, level);
}

std::optional<int> MPUserBehaviour::TryGetQuestProgressLevel(QuestType type, int targetID) const {
    const auto kind = std::ranges::find(listQuestTypeProgress, type, &QuestTypeProgress::questType);
    if (kind == listQuestTypeProgress.end()) return std::nullopt;
    const auto target = std::ranges::find(kind->listProgress, targetID, &QuestProgress::targetID);
    if (target == kind->listProgress.end()) return std::nullopt;
    return target->questLevel;
}

void MPUserBehaviour::EarnedManaStone(int amount) {
    chestIsland->earnedMana = Maths::SaturatingAdd(chestIsland->earnedMana, amount);
}

// Leaves earnedMana alone, so mana left from the previous chest counts towards this one.
void MPUserBehaviour::SetNextChest(int objectID, int reqMana, int seqID) {
    chestIsland->currentChestID = objectID;
    chestIsland->reqMana = reqMana;
    chestIsland->currentManaReqSequence = seqID;
    chestIsland->dtLastEarnedTime = DateTime::Now().Ticks();
}
