#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "analytics/sources/AncientTempleAcquisitionSource.h"
#include "base/time/DateTime.h"
#include "board/engine/services/TempleCurrency.h"
#include "board/engine/services/TemplePackGrant.h"
#include "core/board/CampEngineModule.h"
#include "engine/routines/Routine.h"
#include "engine/streams/Subject.h"
#include "engine/streams/Subscription.h"

class AncientTempleScheduler;
class CampObjectBase;
class IAncientTempleBaseData;
class IAncientTempleCondition;
struct AncientFinalRewardData;
struct AncientRewardCellData;
struct AncientRewardData;
struct AncientTempleShopData;
struct AncientTempleUserData;
struct QuestEvent;

/// The ancient temple: a version runs for a week on the built-in schedule. Keys come from mission clears, one free key
/// a day, mail, support and packs; they open the boxes of a path of thirty steps. Final objects taken from the board
/// count towards a relic chosen at the end of each of two sessions. When a version is over its objects turn into
/// ordinary ones.
///
/// The module binds the running version and the player's progress in it, and owns every rule; the screens read it and
/// redraw on `Refresh`. It never saves by itself.
class ModuleAncientTemple final : public CampEngineModule, public TempleCurrency, public TemplePackGrant {
public:
    static constexpr char LogHeader[] = "[ModuleAncientTemple]";
    /// The end warning shows this long before the end.
    static constexpr double EndWarningHours = 48;

    void Construct() override {}
    void Init() override;
    void Release() override;
    void Destroy() override;

    /// The temple's only clock: the server's time.
    static DateTime GetCurrentNowUtc();
    /// A version is bound and the player may take part.
    bool GetActiveState() const override;
    bool CheckCondition() const;
    const std::shared_ptr<AncientTempleUserData>& GetUserData() const { return _userData; }
    bool IsFirstStart() const;
    void SetEventOpenTime();
    TimeSpan GetElapsedTime() const;

    const AncientRewardData* GetAncientRewardData(int index) const;
    const AncientFinalRewardData* GetFinalRewardData() const;

    void AddCurrency(int amount, AncientTempleAcquisitionSource acquisitionSource) override;
    void UseCurrency(int amount);
    /// Opens the main or the optional box of a step when the keys suffice, and saves it. The screens see to the step
    /// and repeats.
    bool TryEarnReward(const AncientRewardData& data, bool isMainReward);
    std::pair<bool, bool> CheckAlreadyEarned(int rewardDataIndex) const;
    /// How many boxes of the current step the keys open now: 0, 1 or 2.
    int GetOpenableBoxCount() const;

    int GetAvailableFreeCurrencyCount() const;
    bool HasAvailableFreeCurrency() const;
    void EarnFreeCurrency();

    /// A final object taken from the board.
    void AddFinalObject(const CampObjectBase& earnObject);
    /// The session's count has reached what its final reward needs.
    bool CanEarnFinalReward() const;
    /// Adds the relic and moves to the next session; false, with nothing taken, when there is no relic to add it to.
    bool EarnedFinalReward(int relicId);
    bool CheckPurchaseCreature(int index) const;
    void SetPurchaseCreature(int index);
    static int GetCreaturePrice(const AncientFinalRewardData& rewardData, int index);

    const AncientTempleShopData* GetShopData(int index) const;
    bool CheckPurchasable(int shopIndex, int& remainCount, int& limitCount) const;
    /// Buys pack `index` of the shop. The goods come by `GrantPurchasedPack`, from the store, whether the purchase
    /// completes now or at a later start; `onDone` only tells the screen.
    void PurchasePack(int index, Callback<bool> onDone);
    bool GrantPurchasedPack(const std::string& productId) override;
    bool CanGrantPurchasedPack(const std::string& productId) const override;
    /// Gives pack `index` of the bound version and counts its purchase.
    void PurchaseSuccess(int index);

    /// Fired after every change that the screens draw.
    Subject<> Refresh;
    ReactiveValue<bool> IsActive{false};
    ReactiveValue<int> Currency{0};
    /// The running version, or null.
    std::shared_ptr<IAncientTempleBaseData> EventData;
    /// The version that the lobby's icon follows: the running one, or a coming one inside its icon window.
    std::shared_ptr<IAncientTempleBaseData> EventIconData;

    /// For the tests and the driver, which move the clock: the scheduler's tick.
    AncientTempleScheduler* Scheduler() const { return _scheduler.get(); }

private:
    /// A pack's version and progress, kept from the start of its purchase so that a late completion still finds them.
    struct PendingPurchase {
        int index = 0;
        std::shared_ptr<IAncientTempleBaseData> data;
        std::shared_ptr<AncientTempleUserData> record;
    };

    void SetEventScheduler();
    void DisposeScheduler();
    void OnEventDataChanged(const std::shared_ptr<IAncientTempleBaseData>& data);
    void OnIconDataChanged(const std::shared_ptr<IAncientTempleBaseData>& data);
    void BindCondition(const std::shared_ptr<IAncientTempleBaseData>& data);
    void ReleaseCondition();
    void SetCurrentEventUserData(const IAncientTempleBaseData& record);
    void SetEventActive(bool active);
    void CheckShowEndingWarning();
    bool CheckEventEnd() const;
    void OnClearMission(const QuestEvent& event);
    void OnNetworkRefresh();
    void EarnReward(const AncientRewardData& data, bool isMainReward);
    void SetRewardBoxIndex(int index);
    bool CheckUseCurrency(const AncientRewardCellData* cell) const;
    /// The version and record that a bought pack is given from, and the pack's place in the shop; nulls, with a line to
    /// say so, when there is none.
    std::pair<std::shared_ptr<IAncientTempleBaseData>, std::shared_ptr<AncientTempleUserData>> VersionForPack(
        const std::string& productId, int& index) const;
    /// The version and progress that a pack left open at the store by an earlier start is paid from.
    std::pair<std::shared_ptr<IAncientTempleBaseData>, std::shared_ptr<AncientTempleUserData>> VersionThatSoldOpenPack(
        int index) const;
    void GrantPack(const IAncientTempleBaseData& data, const std::shared_ptr<AncientTempleUserData>& record, int index);
    Routine ShowTempleAfterFinalPoint();

    std::unique_ptr<AncientTempleScheduler> _scheduler;
    SubscriptionBag _disposables;
    Subscription _networkRefresh;
    std::unique_ptr<IAncientTempleCondition> _conditionController;
    std::shared_ptr<AncientTempleUserData> _userData;
    /// While a pack is given: the progress that its keys go to.
    std::shared_ptr<AncientTempleUserData> _packRecord;
    std::optional<PendingPurchase> _pendingPurchase;
    RoutineHandle _finalPointEffect;
};
