#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "engine/streams/Subject.h"
#include "engine/streams/Subscription.h"
#include "events/temple_gacha/gacha/GachaController.h"
#include "events/temple_gacha/gacha/GachaEventData.h"

/// Whether the player may take part in a gacha event.
class IGachaCondition {
public:
    virtual ~IGachaCondition() = default;
    /// Watches `data` and calls `onActive(true)` as soon as the player qualifies, now or later.
    virtual void Initialize(const IGachaBaseData* data, Callback<bool> onActive) = 0;
    virtual void Release() = 0;
    virtual bool IsBelowRequiredMissionLevel() const = 0;
    virtual bool IsBelowRequiredPower() const = 0;
    virtual bool CheckGachaCondition() = 0;
};

/// The entry condition of both gacha events: the mission level, the creature power of the camp shown, and the network.
/// It only ever reports true; the module clears the state itself.
class GachaHalloweenCondition final : public IGachaCondition, public Owner {
public:
    void Initialize(const IGachaBaseData* data, Callback<bool> onActive) override;
    void Release() override;
    bool IsBelowRequiredMissionLevel() const override;
    bool IsBelowRequiredPower() const override;
    bool CheckGachaCondition() override;

private:
    void Check();
    /// Each re-arms its listener: removed first, added again while still below.
    bool ArmMissionLevel();
    bool ArmPower();
    void OnMissionCleared();
    void OnPowerChanged();

    const IGachaBaseData* _currentGachaData = nullptr;
    Callback<bool> _onActiveCallback;
};

/// Looks at the clock each second and publishes the running gacha event and the one the lobby icon follows; offers
/// a coming event's notice at most once a day; marks ended events ended.
class GachaScheduler {
public:
    GachaScheduler();
    ~GachaScheduler() { Dispose(); }
    GachaScheduler(const GachaScheduler&) = delete;
    GachaScheduler& operator=(const GachaScheduler&) = delete;

    static constexpr std::string_view NoticePopupOpenKey = "Gacha_Notice_Open_Time";

    /// A new subscriber is told the present table at once, then each change.
    Stream<const IGachaBaseData*> OnActiveGachaChanged() const { return _activeGacha; }
    Stream<const IGachaBaseData*> OnGachaIconChanged() const { return _gachaIconType; }

    std::unique_ptr<IGachaCondition> GetCurrentCondition() const;
    std::unique_ptr<IGachaController> GetGachaController() const;
    /// The timer stops, and both streams end.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    /// Runs what the timer runs each second.
    void RefreshActiveGacha();

private:
    void SetGachaData();
    void CheckEventEnd();
    static void ShowNoticePopup(const IGachaBaseData& table);

    ReactiveValue<const IGachaBaseData*> _activeGacha{nullptr};
    ReactiveValue<const IGachaBaseData*> _gachaIconType{nullptr};
    SubscriptionBag _disposables;
    /// The compiled tables; they outlive every scheduler, so what it published stays valid.
    std::vector<const GachaEventData*> _gachaDataList;
    bool _isDisposed = false;
};
