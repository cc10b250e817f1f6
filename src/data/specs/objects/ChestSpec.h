#pragma once

#include <memory>

#include "core/Dice.h"
#include "data/specs/CurrencyType.h"

struct Raw_ChestSpec;

/// What a chest costs and holds.
struct ChestSpec {
    static std::shared_ptr<ChestSpec> Parse(const Raw_ChestSpec& raw);

    /// The id of these contents, not of a board object.
    int ObjectID = 0;
    /// An extra line for the unlock popup, or 0.
    int StrIdDesc = 0;
    eCurrencyType UnlockCurrencyType = eCurrencyType::UNKNOWN;
    int UnlockPrice = 0;
    /// From 1 up, opening also makes one mysterious seal around a roll of `DiceDimension`.
    int DimensionCount = 0;
    Dice DiceDimension;
    /// How often `DiceFixed` is rolled.
    int FixedCount = 0;
    Dice DiceFixed;
    /// `DiceResult` is rolled `MinCount` to `MaxCount` times; otherwise each of its faces is given once.
    bool IsRandomChest = false;
    int MinCount = 0;
    int MaxCount = 0;
    Dice DiceResult;
};
