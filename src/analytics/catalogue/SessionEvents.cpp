// The events of the application's sessions: the first session, the daily status and the cloud copy.

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/UserEngagementEvent.h"
#include "analytics/catalogue/SharedKeys.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "analytics/sources/DiamondPassState.h"
#include "analytics/sources/FloatingObjectCounts.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "core/ServiceSlot.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

// 24 * 60 * 60 seconds. It is compared with the time since Newmembertime, so the first day is a
// span of 24 hours from that moment, not a calendar day.
constexpr double DayZeroSeconds = 86400;
// Seconds credited for each call of MakeAndFlushEvent. Nothing measures the real time between
// calls, so the caller's interval has to match this number.
constexpr int DayZeroStep = 5;

/// Every five seconds of a new player's first session, the time so far.
struct FirstSessionTimeAppEvent : AppEvent<FirstSessionTimeAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FIRST_SESSION_TIME_FUNNEL_5_MIN_10";
    static constexpr int EVERY_CERTAIN_SECONDS = 5;

    void Fill() {
        // The time is counted in calls, not read from a clock: the first call reports 5, the
        // second 10 and the sixtieth 300. It is correct only if the sends really come every five
        // seconds.
        const int seconds = multiplyer * EVERY_CERTAIN_SECONDS;
        Set("SESSION_TIME_SO_FAR", seconds);
        SetValueToSum(static_cast<float>(seconds));
        ++multiplyer;
    }

    // Starts at 1 so that the first report is 5 and not 0. The count has to survive from one send
    // to the next, which is why this event goes through SendKept.
    int multiplyer = 1;
};

/// How long the player was away after the first session.
struct SecondSessionStartedEvent : AppEvent<SecondSessionStartedEvent> {
    static constexpr char APPEVENT_NAME[] = "SECOND_SESSION_STARTED";

    void Fill(DateTime previous, DateTime now) {
        // Minutes and hours are derived from these whole seconds by integer division, which drops
        // the remainder: 7325 seconds give 122 minutes and 2 hours. The three keys give the same
        // span in different units and are not parts to be added up.
        const int seconds = SharedKeys::WholeSeconds((now - previous).TotalSeconds());
        Set("TIME_PASSED_SINCE_LEFT_IN_SEC", seconds);
        Set("TIME_PASSED_SINCE_LEFT_IN_MIN", seconds / 60);
        Set("TIME_PASSED_SINCE_LEFT_IN_HOUR", seconds / 60 / 60);
        SetValueToSum(static_cast<float>(seconds));
    }
};

/// Five more seconds of the play time of the player's first day. Answers true once that day is over.
class PlayTimeDayZeroAppEvent : public AppEventBase {
public:
    static constexpr char APPEVENT_NAME[] = "PLAY_TIME_DAY0";

    // Does its own checks and sending instead of supplying a Fill, because it also has to answer
    // whether the day is over. False covers both a step that was sent and one that could not be;
    // only the end of the day gives true.
    bool MakeAndFlushEvent() {
        // Comes before any time is added, so a step that falls while the social platform is not
        // ready is left out of PlayingTime and is not made up later.
        if (!IsSocialReady()) return false;
        if (!Global::Registered()) {
            SRLog::LogError("makeAndFlushEvent - Global.Instance");
            return false;
        }
        const DataManager* data = Global::Find<DataManager>();
        const auto user = data ? data->CurUserData() : nullptr;
        // Covers both a missing DataManager and a missing user, since user is null in either case;
        // only the logged text tells them apart.
        if (!user) {
            SRLog::LogError(data ? "makeAndFlushEvent - Global.DataMgr.CurUserData == null"
                                 : "makeAndFlushEvent - Global.DataMgr == null");
            return false;
        }
        // Leaves before PlayingTime is touched, so the total stops growing when the day ends. At
        // exactly 86400 seconds the step still counts; above that it does not.
        if (AppEventUtil::GetElapseSinceSpecificDateInSecondWithPoint(DateTime(user->Newmembertime)) > DayZeroSeconds) {
            return true;
        }
        // Adds to the user data itself, so the running total lives there and not in this event.
        // The keys below already include this step: 55 becomes 60, reported as 60 seconds and 1
        // minute.
        user->PlayingTime += DayZeroStep;
        Set("PLAY_TIME_SO_FAR_IN_SECOND", user->PlayingTime);
        Set("PLAY_TIME_SO_FAR_IN_MINUTE", user->PlayingTime / 60);
        // The value to sum is the step, not the total. Adding up the values of all these events
        // gives the play time; sending the total would count earlier steps again.
        SendAppEvent(APPEVENT_NAME, static_cast<float>(DayZeroStep));
        return false;
    }
};

/// The start and end of a spell of play.
struct GamePlayStart : AppEvent<GamePlayStart, false> {
    static constexpr char APPEVENT_NAME[] = "game_play_start";

    void Fill(std::string_view source) {
        Set("entry_type", source);
        SetParam(AppEvtParamType::MISSION_NUMBER);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

struct GamePlayEnd : AppEvent<GamePlayEnd, false> {
    static constexpr char APPEVENT_NAME[] = "game_play_end";

    void Fill(double seconds, std::string_view reason) {
        // Has to run before the pause state is read, so that the last action and location belong
        // to this end of play. The state is shared and only referenced below, not copied.
        UserEngagementEvent::SetPauseState();
        const UserEngagementEvent::PauseState& state = UserEngagementEvent::CurrentPauseState;
        Set("session_duration_sec", seconds);
        Set("exit_reason", reason);
        Set("last_action", state.Action);
        Set("exit_location", state.Location);
        SetParam(AppEvtParamType::MISSION_NUMBER);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
    }
};

/// The intro cut scene was skipped, after that many milliseconds.
struct IntroCutSceneSkip : AppEvent<IntroCutSceneSkip> {
    static constexpr char APPEVENT_NAME[] = "Tap_intro_skip_button";

    void Fill(float milliseconds) { Set("seconds", milliseconds); }
};

/// A step of the content update or download.
struct LoadingAppEvent : AppEvent<LoadingAppEvent> {
    static constexpr char APPEVENT_NAME[] = "loading_app_event";

    void Fill(std::string_view loadingType, std::int64_t downloadSize, std::string_view errorMessage) {
        Set("Loading_Type", loadingType);
        // -1 stands for "no size" and leaves the key out, whereas a size of 0 is reported. An
        // empty error message is left out in the same way.
        if (downloadSize != -1) Set("Download_Size", downloadSize);
        if (!errorMessage.empty()) Set("Error_Message", errorMessage);
    }
};

/// What the events of the cloud copy carry; the failures also reach the crash reporter.
template <typename Event>
struct CloudSaveEvent : AppEvent<Event> {
    // The four events below inherit this unchanged and differ in name, apart from CloudSaveFailed
    // also setting ReportsCrash. A key added here appears in all four, but not in
    // ErrorCloudSaveFailedEvent, which has its own Fill.
    void Fill() {
        SharedKeys::SetProgress(*this);
        this->Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        this->SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
        this->Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
    }
};

struct CloudSaveConflictFound : CloudSaveEvent<CloudSaveConflictFound> {
    static constexpr char APPEVENT_NAME[] = "CLOUD_SAVE_CONFLICT_FOUND_10";
};

struct CloudSaveEnabledAppEvent : CloudSaveEvent<CloudSaveEnabledAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CLOUD_SAVE_ENABLED_10";
};

struct CloudSaveGameLoaded : CloudSaveEvent<CloudSaveGameLoaded> {
    static constexpr char APPEVENT_NAME[] = "CLOUD_SAVE_GAME_LOADED_10";
};

struct CloudSaveFailed : CloudSaveEvent<CloudSaveFailed> {
    static constexpr char APPEVENT_NAME[] = "CLOUD_SAVE_FAILED";
    static constexpr bool ReportsCrash = true;
};

/// Only the failures that are not the player's network reach the crash reporter.
struct ErrorCloudSaveFailedEvent : AppEvent<ErrorCloudSaveFailedEvent> {
    static constexpr char APPEVENT_NAME[] = "ERROR_CLOUD_SAVE_FAILED_1";
    static constexpr bool ReportsCrash = true;

    void Fill(ErrorCloudSaveFailed::Reason reason, std::string_view debug) {
        SharedKeys::SetProgress(*this);
        Set("REASON_OF_FAIL", ReasonText(reason));
        Set("DEBUG", debug);
        Set("IS_FIRST_SESSION", AppEventUtil::GetStrIsFirstSession());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
    }

    // Hides the inherited function of the same name so that the reason can decide about the crash
    // report on each send. Offline makes the condition true and keeps the event from the crash
    // reporter; FilesizeOver makes it false. The reason is passed a second time because Fill needs
    // it as well.
    void MakeAndFlushEvent(ErrorCloudSaveFailed::Reason reason, std::string_view debug) {
        MakeAndFlushUnreportedIf(reason == ErrorCloudSaveFailed::Reason::Offline, reason, debug);
    }

private:
    static const char* ReasonText(ErrorCloudSaveFailed::Reason reason) {
        switch (reason) {
            case ErrorCloudSaveFailed::Reason::Offline: return "Offline";
            case ErrorCloudSaveFailed::Reason::FilesizeOver: return "Filesize over";
            // Any reason without a case is reported as "ETC", so for those the DEBUG text is what
            // tells them apart.
            default: return "ETC";
        }
    }
};

struct CloudSaveObjectCreatedAppEvent : AppEvent<CloudSaveObjectCreatedAppEvent> {
    static constexpr char APPEVENT_NAME[] = "CLOUD_SAVE_OBJECT_CREATED_10";

    void Fill(int diamonds) {
        SharedKeys::SetProgress(*this);
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", diamonds);
    }
};

/// Once a day: what the player holds and how they have done.
struct DailyPlayerStatus : AppEvent<DailyPlayerStatus> {
    static constexpr char APPEVENT_NAME[] = "DAILY_PLAYER_STATUS_10";

    void Fill(bool eligibleForEvents, int diamonds, int coins, int pearls) {
        for (const AppEvtParamType type :
             {AppEvtParamType::PLAYER_TOTAL_SPENT_IN_DOLLAR, AppEvtParamType::PLAYER_TOTAL_PURCHASE_COUNT,
              AppEvtParamType::PLAYER_DAYS_SINCE_INSTALL, AppEvtParamType::PLAYER_DATE_OF_INSTALL,
              AppEvtParamType::PLAYER_DAYS_SINCE_LAST_PURCHASE, AppEvtParamType::PLAYER_LAST_MISSION_CLEARED}) {
            SetParam(type);
        }
        SetYesNo("DID_PLAYER_EVER_WATCH_REWARD_AD", AppEventManager::Instance().IsShowRewardAd());
        // Read from the user data while filling, unlike the three balances, which are the figures
        // the caller passed in.
        Set("PLAYER_DAYS_SINCE_LAST_SESSION_END", AppEventUtil::RequireUserData()->CalcLastSessionDay());
        Set("PLAYER_AREA_NUMBER_UNLOCKABLE_MAX", AppEventUtil::GetIntUnlockableAreaMaxNumber());
        SetYesNo("PLAYER_ELIGIBLE_FOR_EVENTS", eligibleForEvents);
        Set("PLAYER_TOTAL_CREATURE_POWER", SharedKeys::TotalCreaturePower());
        Set("PLAYER_TOTAL_CREATURE_COUNT", SharedKeys::TotalCreatureCount());
        Set("PLAYER_DIAMOND_BALANCE_BEFORE_EVENT", diamonds);
        Set("PLAYER_COIN_BALANCE_BEFORE_EVENT", coins);
        Set("PLAYER_PEARL_BALANCE_BEFORE_EVENT", pearls);
        const auto& floating = ServiceSlot<FloatingObjectCounts>::Require();
        // Both kinds of bubble count towards one figure: 4 of BUBBLE and 2 of BUBBLE_REWARD are
        // reported as 6.
        Set("PLAYER_COUNT_BUBBLES", floating.CountFloatingObjectType(eFloatingObjType::BUBBLE) +
                                        floating.CountFloatingObjectType(eFloatingObjType::BUBBLE_REWARD));
        Set("IS_DIAMOND_PASS_ACTIVATED", IsDiamondPassActivated());
    }

    /// "YES" while the player holds the premium pass of a running period, "N/A" once the period is over.
    static std::string IsDiamondPassActivated() {
        // Uses Get and a null test where the bubble counts use Require, so a missing pass service
        // yields "No Data" and the rest of the status can still be filled.
        const DiamondPassState* pass = ServiceSlot<DiamondPassState>::Get();
        if (!pass) return "No Data";
        const auto period = pass->CurrentPeriodState();
        if (!period) return "No Data";
        // The end is checked before isPremium, so an expired period gives "N/A" even for a premium
        // holder. A period that ends exactly now still counts as running.
        if (period->end < DateTime::UtcNow()) return "N/A";
        return period->isPremium ? "YES" : "NO";
    }
};

}  // namespace

void AppEventManager::SessioniTimeAppEventEveryFives() {
    SendKept<FirstSessionTimeAppEvent>();
}

void AppEventManager::SendSecondSessionStarted(DateTime previousSessionEnd, DateTime now) {
    SendFresh<SecondSessionStartedEvent>(previousSessionEnd, now);
}

bool AppEventManager::PlayTimeDayZero() {
    // Stays false when the manager is not initialised or the guarded call never reaches the
    // assignment. The caller can therefore take true as a firm end of the day, and false only as a
    // reason to ask again.
    bool isOver = false;
    if (_hasInit) Guarded([&] { isOver = Kept<PlayTimeDayZeroAppEvent>().MakeAndFlushEvent(); });
    return isOver;
}

void AppEventManager::SendEngagementGameStart(std::string_view source) {
    SendFresh<GamePlayStart>(source);
}

void AppEventManager::SendEngagementGameEnd(double totalSec, std::string_view reason) {
    SendFresh<GamePlayEnd>(totalSec, reason);
}

void AppEventManager::SendCloudSaveConflictFound() {
    SendKept<CloudSaveConflictFound>();
}

void AppEventManager::SendCloudSaveEnabledAppEvent() {
    SendKept<CloudSaveEnabledAppEvent>();
}

void AppEventManager::SendCloudSaveGameLoaded() {
    SendKept<CloudSaveGameLoaded>();
}

void AppEventManager::SendCloudSaveFailed() {
    // The leading "::" starts the lookup at global scope, where the event type in the unnamed
    // namespace is found, and passes over any member of the class with the same name.
    SendKept<::CloudSaveFailed>();
}

void AppEventManager::SendErrorCloudSaveFailed(ErrorCloudSaveFailed::Reason reason, std::string_view debug) {
    SendKept<ErrorCloudSaveFailedEvent>(reason, debug);
}

void AppEventManager::SendCloudSaveObjectCreated() {
    // Written out instead of using SendKept because the diamond balance has to be fetched first.
    // As an argument of SendKept it would be evaluated before that function began, even without
    // initialisation; inside the lambda, RequireUserData runs only after this check and under
    // Guarded.
    if (!_hasInit) return;
    Guarded(
        [&] { Kept<CloudSaveObjectCreatedAppEvent>().MakeAndFlushEvent(AppEventUtil::RequireUserData()->Diamond); });
}

void AppEventManager::DailyPlayerStatusAppEvent(bool eligibleForEvents, int diamonds, int coins, int pearls) {
    SendKept<DailyPlayerStatus>(eligibleForEvents, diamonds, coins, pearls);
}

void AppEventManager::SendIntroSkip(float milliseconds) {
    SendFresh<IntroCutSceneSkip>(milliseconds);
}

void AppEventManager::SendLoading(std::string_view loadingType, std::int64_t downloadSize,
                                  std::string_view errorMessage) {
    SendKept<LoadingAppEvent>(loadingType, downloadSize, errorMessage);
}
