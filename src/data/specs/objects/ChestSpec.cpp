/*
 * Turns a raw chest row into a `ChestSpec` with its price, its counts and three separate dice.
 * Nothing is rolled here, and the counts are copied without a check.
 */
#include "data/specs/objects/ChestSpec.h"

#include "data/raw/ObjectRows.h"
#include "data/specs/SpecDice.h"

std::shared_ptr<ChestSpec> ChestSpec::Parse(const Raw_ChestSpec& raw) {
    auto spec = std::make_shared<ChestSpec>();
    spec->ObjectID = raw.chestID;
    spec->StrIdDesc = raw.strIdDesc;
    // Unchecked cast: a number that names no currency is kept as it is.
    spec->UnlockCurrencyType = static_cast<eCurrencyType>(raw.unlockCurrencyType);
    spec->UnlockPrice = raw.unlockPrice;
    spec->DimensionCount = raw.dimensionCount;
    spec->FixedCount = raw.fixedCount;
    spec->IsRandomChest = raw.isRandom;
    spec->MinCount = raw.minCount;
    spec->MaxCount = raw.maxCount;
    // Each of the three dice has its own message, so a log line tells which column is malformed.
    spec->DiceDimension = ParseSpecDice(OrEmpty(raw.dimensionResult),
                                        "[Error] ChestSpec 차원의 항아리 확률주사위 구성 실패 {} - {}", raw.chestID);
    spec->DiceFixed = ParseSpecDice(OrEmpty(raw.fixedResult),
                                    "[Error] ChestSpec 고정 보상 확률주사위 구성 실패 {} - {}", raw.chestID);
    spec->DiceResult =
        ParseSpecDice(OrEmpty(raw.result), "[Error] ChestSpec 랜듬 보상 확률주사위 구성 실패 {} - {}", raw.chestID);
    return spec;
}
