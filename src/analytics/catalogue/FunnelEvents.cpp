// The first-session funnel and the step funnels. Neither waits for the social platform's client.

#include <cmath>
#include <map>
#include <optional>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/FunnelConst.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "base/Ambient.h"
#include "base/TypeName.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "platform_sdk/registry/Manager.h"
#include "platform_sdk/util/TimelineManager.h"
#include "save/DataManager.h"

namespace {

/// "FTUE_FUNNEL_10": the milestones of a new player's first process, each once, with the seconds since the start and
/// since the milestone before.
class FtueFunnelEvent : public AppEventBase {
public:
    static constexpr char APPEVENT_NAME[] = "FTUE_FUNNEL_10";

    void MakeOneTimeEvent(std::string_view step) {
        // emplace reports false for a step already in the map. Returning here, before the elapsed
        // time is read, keeps a repeated step from moving the mark that the next step is measured
        // from.
        if (!_dictCheck.emplace(step, true).second) return;
        // Call this once per event and reuse the result: a second call would measure from the
        // first one and give almost 0.
        const double elapsed = GetElapsedTimeSinceLastStep();
        Set("STEP", step);
        Set("DEVICE_MODEL", Ambient<Device>::Get().model);
        // The cast drops the fraction, so 75.9 seconds is reported as 75.
        Set("TIME_ELAPSED_SINCE_LAUNCH_IN_SECONDS", static_cast<int>(Time::RealNow()));
        Set("TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS", static_cast<int>(SharedKeys::Hundredths(elapsed)));
        SendAppEvent(APPEVENT_NAME, SharedKeys::Hundredths(elapsed));
    }

    void MakeMissionAppeared(int missionID) { MakeMissionStep(missionID, "-0. Mission ", " Appeared", false); }
    void MakeMissionCleared(int missionID) { MakeMissionStep(missionID, "-9. Mission ", " Cleared", true); }
    void MakeIslandGroupOpened(int /*islandGroupUID*/) {}
    void MakeSeasonChangeEvent(int /*seasonCount*/) {}

private:
    // Shared by the appeared and cleared reports. It does not consult _dictCheck, so a repeated
    // mission is built and passed on again, but it moves the same time mark as the one-time steps.
    void MakeMissionStep(int missionID, std::string_view middle, std::string_view end, bool hasDeviceModel) {
        const double elapsed = GetElapsedTimeSinceLastStep();
        // Mission 3 gives "13-0. Mission 03 Appeared" and "13-9. Mission 03 Cleared". The 0 and 9
        // after the dash make the two sort in that order when compared as text.
        Set("STEP", fmt::format("{}{}{:02}{}", missionID + 10, middle, missionID, end));
        if (hasDeviceModel) Set("DEVICE_MODEL", Ambient<Device>::Get().model);
        Set("TIME_ELAPSED_SINCE_LAUNCH_IN_SECONDS", static_cast<int>(Time::RealNow()));
        Set("TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS", static_cast<int>(SharedKeys::Hundredths(elapsed)));
        SendAppEvent(APPEVENT_NAME, SharedKeys::Hundredths(elapsed));
    }

    // Returns the seconds since the previous call and makes now the new mark. Calls at 4.0 and 9.5
    // seconds return 0 and 5.5.
    double GetElapsedTimeSinceLastStep() {
        const double now = Time::RealNow();
        const double elapsed = _previousStepSeconds == 0 ? 0 : now - _previousStepSeconds;
        _previousStepSeconds = now;
        return elapsed;
    }

    // Only the presence of a key matters, as the stored value is always true.
    std::map<std::string, bool, std::less<>> _dictCheck;
    // Zero means that no step has been timed yet, which makes the first step report 0 rather than
    // the whole time since launch.
    double _previousStepSeconds = 0;
};

/// One step funnel: its steps with their labels, the step that opens it, and its event.
template <typename Step>
struct FunnelDescriptor {
    // A reference, so the label table has to outlive the descriptor.
    const FunnelConst::Labels<Step>& StepDict;
    const char* AppEventName;
    // The step with value 1 must have a label, because FillStep looks it up with at(), which
    // throws when the key is absent.
    static constexpr Step FirstStep = static_cast<Step>(1);
};

constexpr char FtueDetailsName[] = "FTUE_FUNNEL_DETAILS";

/// A step funnel's report: the first step opens the funnel, and each later step goes out once, after it, with the
/// seconds since the first step and since the step before. The steps' times are timelines named by their labels.
class TutorialFunnelAppEvent : public AppEventBase {
public:
    template <typename Step>
    void FunnelProcess(Step currentType, const FunnelDescriptor<Step>& descriptor) {
        if (FillStep(currentType, descriptor)) SendAppEvent(descriptor.AppEventName);
    }

    /// What a lesson step would send, with the same bookkeeping; empty where it would send nothing.
    std::optional<Parameters> GetFtueParam(FtueType type) {
        // FillStep records the step even though nothing is sent from here. Asking for a later
        // step's parameters therefore uses it up: the next request for that step, or an attempt to
        // send it, is refused.
        if (!FillStep(type, FunnelDescriptor<FtueType>{FunnelConst::FtueFunnelStep, FtueDetailsName})) {
            return std::nullopt;
        }
        return _params;
    }

    // Integer division drops the remainder, so 1999 milliseconds become 1 second.
    static int ConvertSeconds(int milliSeconds) { return milliSeconds / 1000; }

private:
    /// Records the step and stores its keys; false when it is not to be sent.
    template <typename Step>
    bool FillStep(Step currentType, const FunnelDescriptor<Step>& descriptor) {
        const std::string* label = FindValue(descriptor.StepDict, currentType);
        if (!label) {
            SRLog::LogErrorFormat("[TutorialFunnelAppEvent] Invalid {}: {}", TypeName(typeid(Step)),
                                  static_cast<int>(currentType));
            return false;
        }
        Set("STEP", *label);

        auto* found = Velmora::Manager::Get<Velmora::ITimelineManager>();
        if (!found) throw std::runtime_error("The step funnels have no timelines");
        auto& timelines = *found;
        const std::string& first = descriptor.StepDict.at(descriptor.FirstStep);
        // A later step needs the first step's timeline and must not have one of its own yet. The
        // first step bypasses both tests, so a repeat of it is accepted again.
        if (currentType != descriptor.FirstStep && (!timelines.DoesExist(first) || timelines.DoesExist(*label))) {
            return false;
        }
        // Starting and ending at once turns the timeline into a mark for one moment. This has to
        // follow the DoesExist test above, or the step would find its own new timeline and look
        // already sent.
        timelines.StartTimeline(*label);
        timelines.EndTimeline(*label);
        const int recorded = timelines.GetEndTime(*label);

        // Compared through string_view so that the text decides, not the address of the name.
        const bool isFtue = std::string_view(descriptor.AppEventName) == FtueDetailsName;
        Set(isFtue ? "TIME_ELAPSED_SINCE_LAUNCH_IN_SECONDS" : "TIME_ELAPSED_SINCE_EVENT_START_IN_SECONDS",
            ConvertSeconds(recorded - timelines.GetStartTime(first)));
        // With the first step at 10000 ms, the previous at 25000 and this one at 31500, the event
        // reports 21 seconds since the first step and 6 since the previous. The first step has no
        // predecessor and keeps 0.
        int sincePrevious = 0;
        if (currentType != descriptor.FirstStep) {
            if (const std::string* previous = PreviousLabel(currentType, descriptor)) {
                sincePrevious = ConvertSeconds(recorded - timelines.GetStartTime(*previous));
            }
        }
        Set("TIME_ELAPSED_SINCE_LAST_STEP_IN_SECONDS", sincePrevious);
        return true;
    }

    /// The label of the member just below this one in value, where both have one.
    template <typename Step>
    static const std::string* PreviousLabel(Step current, const FunnelDescriptor<Step>& descriptor) {
        const auto found = descriptor.StepDict.find(current);
        // Both cases must be ruled out before std::prev: the first entry has nothing before it,
        // and a step that was not found has no position. Stepping back goes by entry, so with
        // labels for 1, 2 and 4, step 4 yields the label of 2.
        if (found == descriptor.StepDict.begin() || found == descriptor.StepDict.end()) return nullptr;
        return &std::prev(found)->second;
    }
};

template <typename Step>
void SendStep(Step step, const FunnelConst::Labels<Step>& labels, const char* name) {
    // A new event object for each step is enough, because the funnel's progress lives in the
    // timelines and not in the object.
    TutorialFunnelAppEvent().FunnelProcess(step, FunnelDescriptor<Step>{labels, name});
}

}  // namespace

void AppEventManager::FtueFunnel(std::string_view step) {
    if (!IsFirstSessionGoingOn()) return;
    // The same FtueFunnelEvent has to serve all these calls, since it holds the steps already sent
    // and the time mark. A new one would let a repeated step through and report 0 elapsed seconds.
    Guarded([&] { Kept<FtueFunnelEvent>().MakeOneTimeEvent(step); });
}

void AppEventManager::FTueFunnelMissionAppeared(int missionID) {
    if (!IsFirstSessionGoingOn()) return;
    Guarded([&] { Kept<FtueFunnelEvent>().MakeMissionAppeared(missionID); });
}

void AppEventManager::FTueFunnelMissionCleared(int missionID) {
    if (!IsFirstSessionGoingOn()) return;
    Guarded([&] { Kept<FtueFunnelEvent>().MakeMissionCleared(missionID); });
}

void AppEventManager::FtueFunnelIslandGroupOpened(int islandGroupUID) {
    if (!IsFirstSessionGoingOn()) return;
    Guarded([&] { Kept<FtueFunnelEvent>().MakeIslandGroupOpened(islandGroupUID); });
}

void AppEventManager::FTueFunnelSeasonChanged(int seasonCount) {
    if (!IsFirstSessionGoingOn()) return;
    Guarded([&] { Kept<FtueFunnelEvent>().MakeSeasonChangeEvent(seasonCount); });
}

void AppEventManager::SendTutorialFTUE(FtueType type) {
    const DataManager* data = Global::Find<DataManager>();
    // Without a DataManager the player cannot be known as a first-time one, so nothing is sent. A
    // set _ftueEventTimeCheck also silences this funnel.
    if (!data || !data->IsFirstPlayUser() || _ftueEventTimeCheck) return;
    Guarded([&] { SendStep(type, FunnelConst::FtueFunnelStep, FtueDetailsName); });
}

void AppEventManager::SendTutorialCoin(CoinType type) {
    // This funnel and those below have no first-player test; FillStep alone holds them back,
    // dropping later steps until step 1 is recorded. Their names differ from FtueDetailsName, so
    // their time since the first step goes out under the event-start key.
    Guarded([&] { SendStep(type, FunnelConst::CoinFunnelStep, "COIN_FUNNEL"); });
}

void AppEventManager::SendTutorialMysteriousSeal(MysteriousSealType type) {
    Guarded([&] { SendStep(type, FunnelConst::MysteriousSealFunnelStep, "MYSTERIOUS_SEAL_FUNNEL"); });
}

void AppEventManager::SendTutorialQuestClear(QuestClearType type) {
    Guarded([&] { SendStep(type, FunnelConst::QuestClearFunnelStep, "QUEST_CLEAR_FUNNEL"); });
}

void AppEventManager::SendTutorialCreatureAwake(RoruzeAwakeType type) {
    Guarded([&] { SendStep(type, FunnelConst::RoruzeAwakeFunnelStep, "RORUZE_AWAKE_FUNNEL"); });
}

void AppEventManager::SendTutorialManaStone(ManaStoneType type) {
    Guarded([&] { SendStep(type, FunnelConst::ManaStoneFunnelStep, "MANASTONE_FUNNEL"); });
}
