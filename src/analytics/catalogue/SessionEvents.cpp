// The events of the application's sessions.

#include <algorithm>
#include <climits>

#include "analytics/AppEventManager.h"
#include "analytics/AppEventUtil.h"
#include "analytics/UserEngagementEvent.h"
#include "analytics/dispatch/AppEvtParameters.h"
#include "board/creatures/ModuleCreatureManager.h"
#include "board/engine/CampEngine.h"
#include "core/Global.h"
#include "save/DataManager.h"
#include "save/player/SUserData.h"

namespace {

constexpr double DayZeroSeconds = 86400;
constexpr int DayZeroStep = 5;

/// Every five seconds of a new player's first session, the time so far.
struct FirstSessionTimeAppEvent : AppEvent<FirstSessionTimeAppEvent> {
    static constexpr char APPEVENT_NAME[] = "FIRST_SESSION_TIME_FUNNEL_5_MIN_10";
    static constexpr int EVERY_CERTAIN_SECONDS = 5;

    void Fill() {
        const int seconds = multiplyer * EVERY_CERTAIN_SECONDS;
        Set("SESSION_TIME_SO_FAR", seconds);
        SetValueToSum(static_cast<float>(seconds));
        ++multiplyer;
    }

    int multiplyer = 1;
};

/// How long the player was away after the first session.
struct SecondSessionStartedEvent : AppEvent<SecondSessionStartedEvent> {
    static constexpr char APPEVENT_NAME[] = "SECOND_SESSION_STARTED";

    void Fill(DateTime previous, DateTime now) {
        const int seconds = static_cast<int>(std::clamp<double>((now - previous).TotalSeconds(), INT_MIN, INT_MAX));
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

    bool MakeAndFlushEvent() {
        if (!IsSocialReady()) return false;
        const auto user = AppEventUtil::RequireUserData();
        if (AppEventUtil::GetElapseSinceSpecificDateInSecondWithPoint(DateTime(user->Newmembertime)) > DayZeroSeconds) {
            return true;
        }
        user->PlayingTime += DayZeroStep;
        Set("PLAY_TIME_SO_FAR_IN_SECOND", user->PlayingTime);
        Set("PLAY_TIME_SO_FAR_IN_MINUTE", user->PlayingTime / 60);
        SendAppEvent(APPEVENT_NAME, static_cast<float>(DayZeroStep));
        return false;
    }
};

int TotalCreaturePower() {
    return CampEngine::Mod_CreatureMgr().Totalpower();
}

/// The start and end of a spell of play.
struct GamePlayStart : AppEvent<GamePlayStart, false> {
    static constexpr char APPEVENT_NAME[] = "game_play_start";

    void Fill(std::string_view source) {
        Set("entry_type", source);
        SetParam(AppEvtParamType::MISSION_NUMBER);
        Set("PLAYER_TOTAL_CREATURE_POWER", TotalCreaturePower());
    }
};

struct GamePlayEnd : AppEvent<GamePlayEnd, false> {
    static constexpr char APPEVENT_NAME[] = "game_play_end";

    void Fill(double seconds, std::string_view reason) {
        UserEngagementEvent::SetPauseState();
        const UserEngagementEvent::PauseState& state = UserEngagementEvent::CurrentPauseState;
        Set("session_duration_sec", seconds);
        Set("exit_reason", reason);
        Set("last_action", state.Action);
        Set("exit_location", state.Location);
        SetParam(AppEvtParamType::MISSION_NUMBER);
        Set("PLAYER_TOTAL_CREATURE_POWER", TotalCreaturePower());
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
