/*
 * Builds the record of one object from two raw rows: the chain's row gives what all its levels
 * share, the object's own row gives the rest. Columns with plain number lists go through
 * `ParseNumbers` and become dice in `BonusCountDice` and `ChestContentsDice`; the other dice
 * columns go through `ParseSpecDice`. `ChainSpec` keeps the chain's row as a record of its own. In
 * both types the skin can be replaced later without building a new record.
 */
#include "data/specs/objects/ObjectSpec.h"

#include <fmt/format.h>

#include "base/text/Parse.h"
#include "base/text/Text.h"
#include "core/SRLog.h"
#include "core/utils/Ids.h"
#include "data/raw/ObjectRows.h"
#include "data/specs/SpecDice.h"
#include "data/specs/objects/Classification.h"

namespace {

// Shared by all dice columns of an object, with the id first and the text second. The log line
// shows the row and the text, but not the column.
constexpr fmt::format_string<int, std::string_view> MalformedDice = "[Error] ObjectSpec 확률주사위 구성 실패 {} - {}";

/// Numbers separated by commas; none at all, and a log line, when one of them is no number.
std::vector<int> ParseNumbers(std::string_view text, int objectID) {
    std::vector<int> numbers;
    // An empty column is a valid way to say "none", so it leaves before the split and logs
    // nothing.
    if (text.empty()) return numbers;
    for (const std::string_view piece : Text::SplitViews(text, ",")) {
        const std::optional<int> number = Text::TryParse<int>(piece);
        if (!number) {
            SRLog::LogErrorFormat(MalformedDice, objectID, text);
            // One bad piece throws away the numbers before it as well: "5,x,7" gives an empty
            // list, not 5 alone.
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

Dice BonusCountDice(const Raw_ObjectGeneralSpec& raw) {
    // An empty column becomes the single rate 1 for a count of 0, so a roll always yields no
    // bonus. A malformed column gives a dice without faces instead.
    const std::vector<int> rates =
        OrEmpty(raw.bonusRate).empty() ? std::vector{1} : ParseNumbers(OrEmpty(raw.bonusRate), raw.objID);
    Dice dice;
    // The position in the list is the bonus count: "70,20,10" gives rate 70 to no bonus, 20 to one
    // and 10 to two. Reordering the rates changes their meaning.
    for (int count = 0; const int rate : rates) dice.AddDiceRate({.rate = rate, .value = count++});
    return dice;
}

Dice ChestContentsDice(const Raw_ObjectGeneralSpec& raw) {
    Dice dice;
    for (const int chestID : ParseNumbers(OrEmpty(raw.chestId), raw.objID)) {
        // All contents get the same rate, so "301,302" opens into either with an even chance.
        dice.AddDiceRate({.rate = 1, .value = chestID});
    }
    return dice;
}

}  // namespace

std::shared_ptr<ObjectSpec> ObjectSpec::Parse(const Raw_ChainSpec& rawChain, const Raw_ObjectGeneralSpec& rawObj) {
    auto spec = std::make_shared<ObjectSpec>();
    spec->ChainID = rawChain.chainID;
    spec->TotalChainCount = rawChain.totalChainCount;
    spec->IsShowChainList = rawChain.showChainList;
    spec->StrIdChainName = rawChain.strIdChainName;
    spec->SkinName = OrEmpty(rawChain.skinName);
    spec->ChainType = rawChain.chainType;
    spec->IsUsingCommonRss = rawChain.commonSkin;
    // Checked here, so a number that names no kind becomes `NONE`, with a log line for each object
    // of the chain. `ChainSpec` keeps the bare number.
    spec->ConsumeType = Utils::GetIntToConsumeType(rawChain.consumeType);
    spec->ObjectID = rawObj.objID;
    // The level is worked out from the id, not read from a column, so the id's numbering must fit
    // the chain.
    spec->Level = Utils::GetObjectLevel(rawObj.objID);
    spec->StrIdObjName = rawObj.strIdObjName;
    spec->StrIdObjDesc = rawObj.strIdDesc;
    spec->StrIdLevel = rawObj.strIdObjectLvName;
    spec->Rarity = rawObj.rarity;
    // Unchecked cast: an unknown number stays in the record.
    spec->SizeType = static_cast<eSizeType>(rawObj.sizeType);
    spec->MergeResultObjectID = rawObj.mergeResult;
    spec->DiceMergeResult = ParseSpecDice(OrEmpty(rawObj.mergeRandomResult), MalformedDice, rawObj.objID);
    spec->DiceMergeBonus = BonusCountDice(rawObj);
    spec->DiceMergeBonusResult = ParseSpecDice(OrEmpty(rawObj.bonusResult), MalformedDice, rawObj.objID);
    spec->ChestID = ChestContentsDice(rawObj);
    spec->ExtraRewardObjID = rawObj.extraReward;
    spec->Price = rawObj.sellPrice;
    spec->IsNeedConfirmToSell = rawObj.sellConfirm;
    spec->IsDimensionable = rawObj.dimensionable;
    spec->DimensionPrice = rawObj.dimensionPrice;
    spec->IsHarvestable = rawObj.harvestable;
    spec->IsSpawnable = rawObj.spawnable;
    spec->IsLumora = rawObj.isLumora;
    spec->IsGrowable = rawObj.growable;
    // The raw column behind `IsChargable` is called `farmable`.
    spec->IsChargable = rawObj.farmable;
    return spec;
}

void ObjectSpec::OverwriteSkinData(const Raw_ChainSpec& rawChain) {
    // Writes into the existing record, so pointers that were handed out earlier show the new skin
    // too.
    SkinName = OrEmpty(rawChain.skinName);
}

// The chain's id is not part of the record; it is known only by the key under which the record is
// stored.
std::shared_ptr<ChainSpec> ChainSpec::Parse(const Raw_ChainSpec& raw) {
    auto spec = std::make_shared<ChainSpec>();
    spec->TotalChainCount = raw.totalChainCount;
    spec->ShowChainList = raw.showChainList;
    spec->StrIdChainName = raw.strIdChainName;
    spec->SkinName = OrEmpty(raw.skinName);
    spec->ConsumeType = raw.consumeType;
    spec->CommonSkin = raw.commonSkin;
    spec->ChainType = raw.chainType;
    return spec;
}

void ChainSpec::OverwriteSkinData(const Raw_ChainSpec& raw) {
    SkinName = OrEmpty(raw.skinName);
    CommonSkin = raw.commonSkin;
}
