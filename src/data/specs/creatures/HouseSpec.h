#pragma once

#include <memory>

struct Raw_HouseSpec;

/// How much faster creatures recover in a house.
struct HouseSpec {
    static std::shared_ptr<HouseSpec> Parse(const Raw_HouseSpec& raw);

    int ObjectID = 0;
    /// A sleeper's recovery speed is multiplied by 1 + this.
    float BonusStat = 0;
};
