#pragma once

#include <memory>

struct Raw_ObjectConsumeSpec;

/// How much currency, healing, mana or points an object gives when it is used up.
struct ConsumeSpec {
    static std::shared_ptr<ConsumeSpec> Parse(const Raw_ObjectConsumeSpec& raw);

    int ObjectID = 0;
    int Amount = 0;
    /// Into how many parts an orb's healing is split.
    int SplitCount = 0;
};
