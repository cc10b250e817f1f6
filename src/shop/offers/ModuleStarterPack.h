#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "base/time/DateTime.h"
#include "core/board/CampEngineModule.h"
#include "engine/routines/Routine.h"

class ModuleBlackFriday;
struct MPStarterPackData;

/// The offer for players who have been away from the shop a while: three objects and 500 diamonds for two days, then a
/// rest of thirty, for players at least sixty days in and sixty days past their last payment.
class ModuleStarterPack final : public CampEngineModule {
public:
    static constexpr int AppEventFirstOpen = 0;
    static constexpr int AppEventIconOpen = 1;
    static constexpr std::string_view KeyForceOpen = "StarterPackForceOpen";
    static constexpr std::string_view KeyOpenTimeTick = "StarterPackOpenTimeTick";
    static constexpr int CheckConditionTime = 30;
    static constexpr int MaxDaysSincePayment = 60;
    static constexpr int LimitTime = 2;
    static constexpr int ForceOpen = 1;
    static constexpr int ForceClose = 0;
    static constexpr int Diamonds = 500;

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override { SetEnable(false); }

    void SetEnable(bool isEnable);
    bool IsEnable() const { return _isEnable; }
    /// Raised whenever the offer opens or closes.
    Signal<bool> IsEnableChanged;

    DateTime GetEndTime() const;
    DateTime GetConditionTime() const;
    const std::vector<int>& GetRewardList() const { return RewardList; }
    const std::vector<int>& GetRewardCountList() const { return RewardCountList; }
    void PurchaseStarterPackSuccess();
    void EndStarterPack() { SetEnable(false); }
    void ShowPopup();
    Routine DelayShowStarterPackPopup();

    const std::vector<int> RewardList{1352101, 1610101, 1103101};
    const std::vector<int> RewardCountList{1, 1, 1};

private:
    void SetEndTime();
    static bool CheckShowPopupWhenInit();
    static void SaveCurrentTimeForPopup();
    void OnBlackFridayEnableChanged(bool saleIsOn);
    void EndBlackFridaySubscription();

    bool _isEnable = false;
    std::shared_ptr<MPStarterPackData> _starterPackData;
    /// The sale whose flag the pack follows; both are modules of the same engine, so neither outlives the other.
    ModuleBlackFriday* _blackFridaySubscription = nullptr;
};
