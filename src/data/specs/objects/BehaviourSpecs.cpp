/*
 * Turns raw table rows on harvesting, tapping, spawning, growing and creation packs into shared
 * spec records. Each `Parse` copies the plain columns one for one; where the row has a result
 * text, that text is read into a `Dice`, with a log message and the row's id handed along. Growing
 * leads to a single id, so it needs no dice. A creation pack borrows `Dice` as a plain list of
 * items with counts, which `GetSerializedRewardIDs` writes out in full.
 */
#include "data/specs/objects/BehaviourSpecs.h"

#include "data/raw/ObjectRows.h"
#include "data/specs/SpecDice.h"

std::shared_ptr<HarvestBehaviourSpec> HarvestBehaviourSpec::Parse(const Raw_ObjectHarvestSpec& raw) {
    auto spec = std::make_shared<HarvestBehaviourSpec>();
    spec->ObjectID = raw.objID;
    spec->CurrentHarvestCount = raw.concurrentHarvestCnt;
    spec->Cooltime = raw.cooltime;
    spec->HarvestTime = raw.harvestTime;
    spec->Limit = raw.harvestLimit;
    spec->DiceResult =
        ParseSpecDice(OrEmpty(raw.result), "[Error] HarvestBehaviourSpec 확률주사위 구성 실패 {} - {}", raw.objID);
    return spec;
}

std::shared_ptr<ChargeBehaviourSpec> ChargeBehaviourSpec::Parse(const Raw_ObjectTapSpec& raw) {
    auto spec = std::make_shared<ChargeBehaviourSpec>();
    spec->ObjectID = raw.objID;
    spec->MaxChargeCount = raw.maxChargeCount;
    spec->MinTime = raw.minTime;
    spec->MaxTime = raw.maxTime;
    spec->Limit = raw.tapLimit;
    // The cast is unchecked: a number outside the enum is kept and then equals neither
    // `ONE_BY_ONE` nor `AT_ONCE`.
    spec->SpitType = static_cast<ChargeSpitType>(raw.spitType);
    spec->DiceResult =
        ParseSpecDice(OrEmpty(raw.result), "[Error] ChargeBehaviourSpec의 확률주사위 구성 실패 {} - {}", raw.objID);
    return spec;
}

std::shared_ptr<SpawnBehaviourSpec> SpawnBehaviourSpec::Parse(const Raw_ObjectSpawnSpec& raw) {
    auto spec = std::make_shared<SpawnBehaviourSpec>();
    spec->ObjectID = raw.objID;
    spec->MinTime = raw.minTime;
    spec->MaxTime = raw.maxTime;
    spec->Limit = raw.spawnLimit;
    spec->DiceResult =
        ParseSpecDice(OrEmpty(raw.result), "[Error] SpawnBehaviourSpec 확률주사위 구성 실패 {} - {}", raw.objID);
    return spec;
}

std::shared_ptr<ObjectGrowSpec> ObjectGrowSpec::Parse(const Raw_ObjectGrowSpec& raw) {
    auto spec = std::make_shared<ObjectGrowSpec>();
    spec->ObjectID = raw.objectID;
    spec->ResultID = raw.resultID;
    spec->GrowTime = static_cast<float>(raw.growTime);
    return spec;
}

std::shared_ptr<CreationPackBehaviourSpec> CreationPackBehaviourSpec::Parse(const Raw_ObjectCreationPackSpec& raw) {
    auto spec = std::make_shared<CreationPackBehaviourSpec>();
    spec->ObjectID = raw.objectID;
    spec->ActionType = static_cast<CreationActionType>(raw.interation);
    spec->CategoryType = static_cast<CreationCategoryType>(raw.category);
    // Malformed contents become a default `Dice`, so the record is still made and the pack can
    // still be found by its id.
    spec->Result = ParseResult(raw).value_or(Dice());
    return spec;
}

std::optional<Dice> CreationPackBehaviourSpec::ParseResult(const Raw_ObjectCreationPackSpec& raw) {
    // Passes the optional on untouched, so a direct caller can tell malformed contents from a
    // readable row, a difference that `Parse` drops.
    return TryParseSpecDice(OrEmpty(raw.result), "[Error] CreationPackBehaviourSpec 생성팩 결과물 구성 실패 {} - {}",
                            raw.objectID);
}

// Copies of one item stand next to each other, in the order of the faces: item 101 with rate 2 and
// item 205 with rate 1 give 101, 101, 205. A face with a rate of 0 or less adds nothing.
std::vector<int> CreationPackBehaviourSpec::GetSerializedRewardIDs() const {
    std::vector<int> items;
    for (const DiceFaceInfo& face : Result.Faces()) {
        for (int i = 0; i < face.rate; ++i) items.push_back(face.value);
    }
    return items;
}
