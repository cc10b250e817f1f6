#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Owner.h"
#include "engine/streams/Subject.h"
#include "engine/streams/Subscription.h"

class IAncientTempleBaseData;

/// Whether the player may take part in a version: mission level, creature power and the network.
class IAncientTempleCondition {
public:
    virtual ~IAncientTempleCondition() = default;

    /// Watches the record and reports at once, and again when the level or the power comes to suffice.
    virtual void Initialize(std::shared_ptr<IAncientTempleBaseData> data, Callback<bool> onActive) = 0;
    virtual void Release() = 0;
    virtual bool IsBelowRequiredMissionLevel() const = 0;
    virtual bool IsBelowRequiredPower() const = 0;
    /// Level and power, without the network.
    virtual bool CheckCondition() = 0;
};

class AncientTempleBaseCondition final : public IAncientTempleCondition, public Owner {
public:
    void Initialize(std::shared_ptr<IAncientTempleBaseData> data, Callback<bool> onActive) override;
    void Release() override;
    bool IsBelowRequiredMissionLevel() const override;
    bool IsBelowRequiredPower() const override;
    bool CheckCondition() override;
    /// Reports the condition again, as at binding.
    void CheckConditionCallback();

private:
    bool CheckMissionLevel();
    bool CheckCreaturePower();
    void OnMissionLevelChanged();
    void OnCreaturePowerChanged();

    std::shared_ptr<IAncientTempleBaseData> _currentData;
    Callback<bool> _onActiveCallback;
};

/// Looks at the clock once a second: publishes the running version and the one that the lobby's icon follows, offers
/// a coming version's notice at most once a day, and ends the versions that are over. Once nothing is left to come it
/// ends itself.
class AncientTempleScheduler final : public Owner {
public:
    using Record = std::shared_ptr<IAncientTempleBaseData>;

    static constexpr char NoticePopupOpenKey[] = "AncientTemple_Notice_Open_Time";
    /// The stored form of the notice time.
    static constexpr char NoticeTimePattern[] = "MM/dd/yyyy HH:mm:ss";

    AncientTempleScheduler();
    ~AncientTempleScheduler() { Dispose(); }
    AncientTempleScheduler(const AncientTempleScheduler&) = delete;
    AncientTempleScheduler& operator=(const AncientTempleScheduler&) = delete;

    /// The running version, or null; told to a subscriber at once and on every change.
    const Stream<Record>& OnActiveDataChanged() const { return _activeData; }
    /// The version that the lobby's icon follows, or null.
    const Stream<Record>& OnIconChanged() const { return _iconData; }
    /// A new one on every call.
    static std::unique_ptr<IAncientTempleCondition> GetCurrentCondition();
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

    /// Every version, oldest first.
    const std::vector<Record>& DataList();
    /// Each tick's work; public for the tests, which drive it by the clock.
    void RefreshActiveAncientTemple();

private:
    void CheckEventEnd();
    static void ShowNoticePopup(const IAncientTempleBaseData& record);

    ReactiveValue<Record> _activeData;
    ReactiveValue<Record> _iconData;
    SubscriptionBag _disposables;
    std::vector<Record> _dataList;
    bool _isDisposed = false;
};
