#pragma once

#include <vector>

#include "base/time/DateTime.h"
#include "core/board/CampEngineModule.h"

/// The offer for new players.
class ModuleStarterPack final : public CampEngineModule {
public:
    // TODO(shop)
    void Construct() override {}
    void Init() override {}
    void Release() override {}
    void Destroy() override {}

    /// Marks the pack bought and gives its goods.
    void PurchaseStarterPackSuccess() {}  // TODO(shop)
    /// The offer's end, on the local clock.
    DateTime GetEndTime() const { return DateTime::MaxValue(); }  // TODO(shop)
    void EndStarterPack() {}                                      // TODO(shop)

    /// The objects of the package, beside its 500 diamonds, and how many of each.
    const std::vector<int> RewardList{1352101, 1610101, 1103101};
    const std::vector<int> RewardCountList{1, 1, 1};
    const std::vector<int>& GetRewardList() const { return RewardList; }
};
