#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "core/Dice.h"

// How objects produce other objects. Times are in seconds, and a `Limit` of -1 never runs out.

struct Raw_ObjectCreationPackSpec;
struct Raw_ObjectGrowSpec;
struct Raw_ObjectHarvestSpec;
struct Raw_ObjectSpawnSpec;
struct Raw_ObjectTapSpec;

/// What creatures harvest from an object.
struct HarvestBehaviourSpec {
    static std::shared_ptr<HarvestBehaviourSpec> Parse(const Raw_ObjectHarvestSpec& raw);

    int ObjectID = 0;
    /// How many creatures may work on it at once.
    int CurrentHarvestCount = 0;
    int Cooltime = 0;
    float HarvestTime = 0;
    Dice DiceResult;
    int Limit = 0;
};

/// How many charged items a tap releases. With any other value it releases none.
NAMED_ENUM(ChargeSpitType, ONE_BY_ONE, AT_ONCE);

/// The items that an object charges up for a tap to release.
struct ChargeBehaviourSpec {
    static std::shared_ptr<ChargeBehaviourSpec> Parse(const Raw_ObjectTapSpec& raw);

    int ObjectID = 0;
    int MaxChargeCount = 0;
    int MinTime = 0;
    int MaxTime = 0;
    Dice DiceResult;
    int Limit = 0;
    ChargeSpitType SpitType = ChargeSpitType::ONE_BY_ONE;
};

/// What an object drops on free cells by itself.
struct SpawnBehaviourSpec {
    static std::shared_ptr<SpawnBehaviourSpec> Parse(const Raw_ObjectSpawnSpec& raw);

    int ObjectID = 0;
    int MinTime = 0;
    int MaxTime = 0;
    int Limit = 0;
    Dice DiceResult;
};

/// What an object turns into after a time.
struct ObjectGrowSpec {
    static std::shared_ptr<ObjectGrowSpec> Parse(const Raw_ObjectGrowSpec& raw);

    int ObjectID = 0;
    int ResultID = 0;
    float GrowTime = 0;
};

NAMED_ENUM(CreationActionType, TAP, AUTO);
NAMED_ENUM(CreationCategoryType, NORMAL, LUMORA);

/// The fixed set of items that a pack hands out.
struct CreationPackBehaviourSpec {
    static std::shared_ptr<CreationPackBehaviourSpec> Parse(const Raw_ObjectCreationPackSpec& raw);
    /// The row's contents; logs and gives nothing when they are malformed.
    static std::optional<Dice> ParseResult(const Raw_ObjectCreationPackSpec& raw);

    /// Every item, repeated as often as the pack holds it.
    std::vector<int> GetSerializedRewardIDs() const;
    const std::vector<DiceFaceInfo>& GetRates() const { return Result.Faces(); }
    void OverwriteSkinData(Dice dice = {}) { Result = std::move(dice); }

    int ObjectID = 0;
    CreationActionType ActionType = CreationActionType::TAP;
    CreationCategoryType CategoryType = CreationCategoryType::NORMAL;
    /// Never rolled: a face's rate is the count of its item.
    Dice Result;
};
