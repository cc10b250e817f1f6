#pragma once

#include <memory>
#include <string>
#include <vector>

struct Raw_CCDioramaSpec;
struct Raw_CCSilhouetteChestSpec;
struct Raw_CreatureObjectSpec;

/// What an object can do in the creature camp: heal, flip and dye.
struct SubCreatureObjSpec {
    static std::shared_ptr<SubCreatureObjSpec> Parse(const Raw_CreatureObjectSpec& row);

    std::string ToString() const;

    int ObjectID = 0;
    /// The heal that a merge gives when it makes this object.
    int HealPower = 0;
    bool IsFlippable = false;
    /// Hex colours without '#'. Icons show the second.
    std::string DyeColor_0;
    std::string DyeColor_1;
    int DyeDecoration = 0;
    /// 2 or 3 for a square of cells with that side; anything else for one cell.
    int DyeRange = 0;
};

/// The rewards for uncovering a silhouette.
struct SubCreatureSilhouetteChestSpec {
    static std::shared_ptr<SubCreatureSilhouetteChestSpec> Parse(const Raw_CCSilhouetteChestSpec& row);

    int ChestID = 0;
    int StrIdDesc = 0;
    int UnlockCurrencyType = 0;
    int UnlockPrice = 0;
    /// A dice text; every face is a quest.
    std::string RewardQuestIndex;
    /// Whether `Result` is rolled from `MinCount` to `MaxCount` times, rather than every face given once.
    bool IsRandom = false;
    int MinCount = 0;
    int MaxCount = 0;
    /// A dice text of objects and creatures.
    std::string Result;
    /// Each comes in a mysterious seal.
    std::vector<int> DimensionObjectIDs;
};

/// A group of areas, and the objects given for completing them all.
struct SubCreatureCampDioramaSpec {
    static std::shared_ptr<SubCreatureCampDioramaSpec> Parse(const Raw_CCDioramaSpec& row);

    int ID = 0;
    std::vector<int> AreaIDs;
    std::vector<int> Rewards;
};
