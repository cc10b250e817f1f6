#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Signal.h"
#include "base/time/TimeSpan.h"
#include "board/engine/services/GachaCurrency.h"
#include "core/ServiceSlot.h"
#include "core/board/CampEngineModule.h"
#include "engine/streams/Subject.h"
#include "events/temple_gacha/gacha/GachaController.h"
#include "events/temple_gacha/gacha/GachaQuestController.h"
#include "events/temple_gacha/gacha/GachaScheduler.h"
#include "platform/store/PurchaseStore.h"
#include "save/features/MPGachaData.h"

/// The seasonal gacha events. While one runs the module binds its table and the player's record of it, and owns every
/// rule of play: the event currency, the weighted draws step by step, the final prize, the daily videos, the daily
/// quests and the board's speech bubbles about the event. The schedule decides which event runs; the popups ask, the
/// module decides, spends and grants. Each action that grants (a draw, a quest claim, the final prize, a video) saves
/// the game once it has granted all it gives, so that what the screen then shows is on disk; the rest of the record
/// goes out with the next save.
class ModuleGacha final : public CampEngineModule, public GachaCurrency {
public:
    static constexpr std::string_view NoticePopupOpenKey = GachaScheduler::NoticePopupOpenKey;
    static constexpr std::string_view LogHeader = "[ModuleGacha]";
    /// Event currency for one watched video.
    static constexpr int AdsCurrency = 5;

    /// While one lives, the grants made save nothing; the last to end saves once if any was made. A run of draws or
    /// claims made at once is so saved once, after all of it.
    class SaveOnce {
    public:
        explicit SaveOnce(ModuleGacha& gacha) : _gacha(gacha) { ++_gacha._heldSaves; }
        ~SaveOnce();
        SaveOnce(const SaveOnce&) = delete;
        SaveOnce& operator=(const SaveOnce&) = delete;

    private:
        ModuleGacha& _gacha;
    };

    void Construct() override { _state = ServiceSlot<GachaState>::Binding(*this); }
    void Init() override;
    void Release() override;
    void Destroy() override;

    // What the lobby, the popups, the grants and the app events read.
    GachaEventType CurrentGachaType() const { return _currentGachaType; }
    const IGachaBaseData* GetCurrentData() const { return _currentGachaData; }
    const IGachaBaseData* GetIconData() const { return _currentGachaIConData; }
    GachaQuestController* GetGachaQuestController() const { return _gachaQuestController.get(); }
    GachaScheduler* Scheduler() const { return _gachaScheduler.get(); }
    std::shared_ptr<MPGachaData::GachaUserData> GetUserData() const override;
    bool GetActiveState() const override { return _currentGachaData && IsActive.Value(); }
    bool CheckCondition() const;
    bool CheckGachaCurrency() const;
    DateTime GetCurrentNowUtc() const;
    TimeSpan GetCurrentDateTime() const override;
    const IGachaBaseData* CurrentGachaData() const override { return _currentGachaData; }
    /// The event's day, from 1, at most its number of quest days.
    int GetCurrentDay() const;
    int GetGachaRewardAmount(int index) const;
    int GetEarnLimitRewardCount() const;
    bool IsAvailableAds() const;
    bool IsEarnFinalReward();
    std::vector<GachaPackShopRewardSpec> GetPackageReward(
        int pid, const std::vector<GachaPackShopRewardSpec>& defaultSpecs) const;

    // What the popups and the grants do.
    void AddCurrency(int count, const std::string& source) override;
    void UseCurrency();
    /// One draw, granted, counted and saved: the drawn row, or none when nothing could be drawn. `allReceivedReward`
    /// tells whether the draw ended its step.
    std::optional<GachaRewardData> GachaExecute(bool& allReceivedReward, const IGachaFixData* fixData);
    /// A draw as the draw pages make it: the price checked, the draw, then the price taken. None when short of
    /// currency or when nothing could be drawn; then nothing is spent. The prize and the price are saved together.
    std::optional<GachaRewardData> Draw(bool& allReceivedReward, const IGachaFixData* fixData);
    /// The final prize, once, after the last step; saved before this returns.
    void EarnFinalReward();
    /// Whether a day's quest of a type is met and not yet claimed, its day having begun.
    bool CanClaimQuest(int day, GachaQuestType type) const;
    /// Claims it, as the quest page does: marked claimed, its currency paid, the ready quests counted again, and saved.
    bool ClaimQuest(int day, GachaQuestType type);
    /// Restores the day's videos on a new UTC day of the device clock; whether one is left.
    bool CheckAds();
    /// A video was watched to its end: uses one of the day's and pays its currency at once, saved.
    void ShowAds();
    void CheckAttendance();
    void RefreshQuestRewardClaim();
    void SetGachaActive(bool active);

    /// Starts the store purchase of the pack `packId`, keeping the running event for it, so that the pack is given
    /// to this event even when it completes after its end. The store grants the goods by product; the callbacks only
    /// tell the screen.
    void BeginPackPurchase(int packId, Callback<> onSuccess, Callback<PurchaseFailureReason> onFail);
    /// The currency of a bought pack flies to its label: the label shows the balance less `count` until the flight
    /// lands, while the saved balance keeps the grant. A pack's flight reports the take-back and the landing as
    /// currency events; a video's reports nothing more.
    void BeginCurrencyFlight(int count, bool reportFlight);
    void EndCurrencyFlight(int count, bool reportFlight);
    bool GrantPackPurchase(const GachaPackShopSpec& spec) override;
    bool CanGrantPackPurchase(const GachaPackShopSpec& spec) const override;

    Signal<> Refresh;
    ReactiveValue<int> EarnQuestCount{0};
    ReactiveValue<bool> GachaAvailable{false};
    ReactiveValue<bool> IsActive{false};
    ReactiveValue<int> Currency{0};
    ReactiveValue<int> CurrentStep{0};

private:
    void SetEventScheduler();
    void OnGachaIconChanged(const IGachaBaseData* data);
    void OnGachaChanged(const IGachaBaseData* data);
    /// Ends what the camp started; false when it had not started.
    bool ReleaseCamp();
    void UnbindEvent();
    void SetCurrentEventUserData(const IGachaBaseData& table);
    void SetQuestController();
    void ReplaceCondition(const IGachaBaseData* watched);
    void EarnGachaReward(const GachaRewardData& reward);
    bool CheckAllRewardReceived(const GachaRewardData& reward);
    void UpdateCurrency();
    bool CheckEventEnd() const;
    void CheckQuestClearSpeechBubble(int count);
    void CheckAlertLimitSpeechBubble();
    static void ReleaseGachaSpeechBubble();
    void CheckInternetState();
    /// The step's counters, or null.
    const std::vector<int>* StepCounters(int step) const;
    int LimitLeft() const;
    /// Saves what a grant gave, or leaves it to the outermost `SaveOnce` that holds saves now.
    void SaveGrant();

    bool _bInited = false;
    int _heldSaves = 0;
    bool _isSaveOwed = false;
    SubscriptionBag _disposables;
    std::unique_ptr<GachaScheduler> _gachaScheduler;
    std::unique_ptr<GachaQuestController> _gachaQuestController;
    std::unique_ptr<IGachaController> _gachaController;
    std::unique_ptr<IGachaCondition> _gachaCondition;
    const IGachaBaseData* _currentGachaData = nullptr;
    const IGachaBaseData* _currentGachaIConData = nullptr;
    GachaEventType _currentGachaType = GachaEventType::None;
    std::shared_ptr<MPGachaData::GachaUserData> _gachaUserData;
    Subscription _networkCheckDisposable;
    Subscription _questDisposable;

    /// The event and record that a purchase started with.
    struct PendingPurchase {
        std::string pid;
        GachaEventType type;
    };
    std::vector<PendingPurchase> _pendingPurchases;
    /// The event whose record a bought pack goes to, or null, with a line to say so, when there is none.
    const IGachaBaseData* EventForPack(const GachaPackShopSpec& spec) const;

    /// Offers the running gacha to its events from `Construct` to `Destroy`.
    ServiceSlot<GachaState>::Binding _state;
};
