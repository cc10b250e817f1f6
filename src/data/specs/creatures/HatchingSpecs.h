#pragma once

#include <memory>

#include "core/Dice.h"

struct Raw_EggMergeSpec;
struct Raw_NestSpec;

/// The creatures that hatch from merged eggs.
struct EggMergeSpec {
    static std::shared_ptr<EggMergeSpec> Parse(const Raw_EggMergeSpec& raw);

    int ObjectID = 0;
    Dice DiceResult;
};

/// How many eggs a nest holds, and which.
struct NestSpec {
    static std::shared_ptr<NestSpec> Parse(const Raw_NestSpec& raw);

    int ObjectID = 0;
    Dice DiceEggCount;
    Dice DiceEggResult;
};
