#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "analytics/sources/BlackFridayKind.h"
#include "analytics/sources/BlackFridaySale.h"
#include "base/Signal.h"
#include "base/time/DateTime.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "engine/routines/Routine.h"

struct MPBlackFridayData;

/// Decides every second which of the sale's three packages the player may buy.
class BlackFridayConditionController {
public:
    static constexpr int DaySincePurchaseToPackage1 = 60;
    static constexpr int DaySincePurchaseToPackage2 = 15;
    static constexpr int MinMissionLevelToPackage3 = 10;
    static constexpr int MaxMissionLevelToPackage3 = 30;

    BlackFridayConditionController();

    /// Fixes the days since the last purchase once; the module then checks each second.
    void Initialize(std::shared_ptr<MPBlackFridayData> record);
    void Dispose() { _isRunning = false; }
    void CheckPackageCondition();
    bool IsAvailableTime() const;
    bool CheckPackage1() const;
    bool CheckPackage2() const;
    bool CheckPackage3() const;
    bool CheckSinceLastPurchase(int target) const;
    bool CheckPurchase(BlackFridayKind kind) const;
    void CheckPurchasable();

    bool Package(int number) const { return _available[number - 1]; }
    bool IsAvailable() const { return _available[0] || _available[1] || _available[2]; }
    bool IsRunning() const { return _isRunning; }
    /// Raised with the combined flag whenever one of the three changes.
    Signal<bool> OnAvailableChanged;
    /// Raised with the package whose flag changed.
    Signal<BlackFridayKind, bool> OnPackageChanged;

    DateTime StartDate;
    DateTime EndDate;

private:
    void Set(int index, bool value);

    std::shared_ptr<MPBlackFridayData> _record;
    std::array<bool, 3> _available{};
    bool _isRunning = false;
};

/// What each package holds, in order: object id and count.
class BlackFridayRewardController {
public:
    BlackFridayRewardController();
    void EarnPackageReward(BlackFridayKind kind) const;

    std::map<BlackFridayKind, std::vector<std::pair<int, int>>> RewardDictionary;
};

/// The three-day sale of three packages, with its own dates, rules and rewards.
class ModuleBlackFriday final : public CampEngineModule, public BlackFridaySale {
public:
    static constexpr char KeyFirstOpen[] = "BlackFridayFirstOpen";

    void Construct() override { _sale = ServiceSlot<BlackFridaySale>::Binding(*this); }
    void Init() override;
    void Release() override;
    void Destroy() override;

    /// The end of the sale, in UTC.
    DateTime GetBlackFridayEndTime() const override { return _condition.EndDate; }
    // Whether each of the three packages can still be bought.
    bool GetPackageProperty1() const override { return _condition.Package(1); }
    bool GetPackageProperty2() const override { return _condition.Package(2); }
    bool GetPackageProperty3() const override { return _condition.Package(3); }
    BlackFridayConditionController& Condition() { return _condition; }
    const BlackFridayRewardController& Rewards() const { return _rewards; }
    /// The package that the popup showed last.
    BlackFridayKind GetLastViewedKind() const override { return _lastViewedKind; }
    void SetLastViewedKind(BlackFridayKind kind) { _lastViewedKind = kind; }

    /// Whether the offer stands: while any package may be bought.
    bool IsEnable() const { return _isEnable; }
    Signal<bool> OnEnableChanged;
    void SetEnable(bool isEnable);

    /// The package whose store record (of the starter-pack list) this is; `None` for any other.
    static BlackFridayKind KindOfStoreRecord(int record);
    /// Gives the package's goods, then marks it bought.
    void PurchaseStarterPackSuccess(BlackFridayKind kind);

private:
    Routine CheckEverySecond();

    BlackFridayConditionController _condition;
    BlackFridayRewardController _rewards;
    std::shared_ptr<MPBlackFridayData> _record;
    BlackFridayKind _lastViewedKind = BlackFridayKind::None;
    bool _isEnable = false;
    RoutineHandle _check;
    /// Offers the sale to the events from `Construct` to `Destroy`.
    ServiceSlot<BlackFridaySale>::Binding _sale;
};
