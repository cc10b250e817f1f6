#pragma once

#include <vector>

#include "base/Handle.h"
#include "base/Owner.h"

class RoruzeBase;

/// The fever boost of the main camp: a few times a day a rewarded video gives one creature full stamina and a while
/// of fever of its own, and puts it back to work if it waited or slept.
class IFeverBoostController {
public:
    virtual ~IFeverBoostController() = default;

    /// The lowest creature level that is offered.
    virtual int LevelCondition() const = 0;
    /// The most side icons beside the fever icon.
    virtual int IconConditionCount() const = 0;
    /// Seconds for which the fever icon stays.
    virtual int ShowFeverIconTime() const = 0;
    virtual void Initialize() = 0;
    virtual void Release() = 0;
    /// Whether the boost may be offered now.
    virtual bool CheckFeverCondition() = 0;
    /// Starts a new day's count.
    virtual void RefreshDayAdCondition() = 0;
    /// Gives the boost, after the video.
    virtual void WatchedRewardAd(const Handle<RoruzeBase>& target) = 0;
};

/// At most three boosts a local day and one for each mission level.
class FeverBoostBoostController final : public IFeverBoostController, public Owner {
public:
    static constexpr const char* TIME_FORMAT = "yyyy-MM-dd HH:mm:ss";
    /// Seconds of the creature's own fever.
    static constexpr int FeverTime = 180;
    static constexpr int MaxAdsPerDay = 3;

    int LevelCondition() const override { return 3; }
    int IconConditionCount() const override { return 3; }
    int ShowFeverIconTime() const override { return 180; }
    void Initialize() override;
    void Release() override;
    bool CheckFeverCondition() override;
    void RefreshDayAdCondition() override;
    void WatchedRewardAd(const Handle<RoruzeBase>& target) override;

    /// `length` distinct numbers in [min, max).
    static std::vector<int> GetRandom(int length, int min, int max);

private:
    static void ActiveCreature(const Handle<RoruzeBase>& target);
    bool IsDayCountLeft();
};
