/*
 * Converts raw creature camp rows into records for objects, silhouette chests and dioramas. Number
 * lists are parsed here, once, while the chest's dice texts are kept as text for whoever rolls
 * them.
 */
#include "data/specs/creaturecamp/CreatureCampRecords.h"

#include <fmt/format.h>

#include "base/text/Format.h"
#include "base/text/Text.h"
#include "core/config/GameConst.h"
#include "data/raw/CreatureCampRows.h"
#include "data/specs/SpecNumberList.h"

std::shared_ptr<SubCreatureObjSpec> SubCreatureObjSpec::Parse(const Raw_CreatureObjectSpec& row) {
    auto spec = std::make_shared<SubCreatureObjSpec>();
    spec->ObjectID = row.objID;
    spec->HealPower = row.healPower;
    spec->IsFlippable = row.isFlippable;
    spec->DyeDecoration = row.dyeDecoration;
    spec->DyeRange = row.dyeRange;

    const std::vector<std::string> colors = Text::Split(OrEmpty(row.dyeColor), ',');
    // One or two colours are accepted; an empty text or a longer list gives the default for both.
    const bool isUsable = !OrEmpty(row.dyeColor).empty() && colors.size() <= 2;
    // "A,B" gives A and B. For "A" alone, front and back are the same entry, so both colours are
    // A.
    spec->DyeColor_0 = isUsable ? colors.front() : GameConst::CREATURE_GRID_DEFAULT_COLOR;
    spec->DyeColor_1 = isUsable ? colors.back() : GameConst::CREATURE_GRID_DEFAULT_COLOR;
    return spec;
}

std::string SubCreatureObjSpec::ToString() const {
    return fmt::format(
        "ObjectID : {}, HealPower : {}, IsFlippable : {} \nDyeColor_0 : {}, DyeColor_1 : {}, "
        "DyeDecoration : {} \nDyeRange : {}",
        ObjectID, HealPower, Text::ToString(IsFlippable), DyeColor_0, DyeColor_1, DyeDecoration, DyeRange);
}

std::shared_ptr<SubCreatureSilhouetteChestSpec> SubCreatureSilhouetteChestSpec::Parse(
    const Raw_CCSilhouetteChestSpec& row) {
    auto spec = std::make_shared<SubCreatureSilhouetteChestSpec>();
    spec->ChestID = row.chestID;
    spec->StrIdDesc = row.strIdDesc;
    spec->UnlockCurrencyType = row.unlockCurrencyType;
    spec->UnlockPrice = row.unlockPrice;
    spec->RewardQuestIndex = OrEmpty(row.rewardQuestIndex);
    spec->IsRandom = row.isRandom;
    spec->MinCount = row.minCount;
    spec->MaxCount = row.maxCount;
    // Stays unrolled, as does RewardQuestIndex; MinCount and MaxCount are copied without being
    // checked against each other.
    spec->Result = OrEmpty(row.result);
    spec->DimensionObjectIDs = ParseNumberList(OrEmpty(row.dimensionResult));
    return spec;
}

std::shared_ptr<SubCreatureCampDioramaSpec> SubCreatureCampDioramaSpec::Parse(const Raw_CCDioramaSpec& row) {
    auto spec = std::make_shared<SubCreatureCampDioramaSpec>();
    spec->ID = row.ID;
    // These ids are what SpecManager searches to find the diorama of an area, and their number is
    // the diorama's area count.
    spec->AreaIDs = ParseNumberList(OrEmpty(row.areaSet));
    spec->Rewards = ParseNumberList(OrEmpty(row.rewardContent));
    return spec;
}
