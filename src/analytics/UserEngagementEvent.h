#pragma once

#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "base/time/DateTime.h"
#include "core/ProcessState.h"
#include "engine/routines/Routine.h"

NAMED_ENUM(EngagementActionType, None, Merge, Ad_Watch, Chest_Open, Shop_Open, IAP_Purchase, Discovery_New,
           Discovery_Lumora, Currency_Claim, Mail_Open, Currency_Spend, MissionIsland_Summon);

/// What the player did and saw last when the application paused, or when a spell of play ended.
struct EngagementPauseState {
    /// The first day of the calendar before any pause; UTC.
    DateTime PauseTime;
    EngagementActionType Action = EngagementActionType::None;
    std::string Location;
};

/// Reports how a spell of play starts and ends, with what the player did last and where.
class UserEngagementEvent {
public:
    using PauseState = EngagementPauseState;

    /// What the player did last; the features set it as it happens.
    static inline ProcessValue<EngagementActionType> ParameterAction;
    /// The name of the popup that was shown last.
    static inline ProcessValue<std::string> ParameterLocation;
    static inline ProcessValue<PauseState> CurrentPauseState;

    /// Notes now, the last action and the last location.
    static void SetPauseState();
};

/// Cuts the player's time into spells of play and reports the start and end of each: a spell starts when the lobby
/// first shows and again when the player comes back, and ends after five minutes without a touch or when the
/// application returns from a pause of at least five minutes. The lobby owns it.
class UserEngagementController : public Owner {
public:
    static constexpr int MaxPauseDurationInSec = 300;

    /// Each time the lobby shows; only the first starts the measurement.
    void Initialize();
    void AppPause();
    /// When the application comes back from a pause that the lobby saw.
    void Resume();

private:
    void SendStartEvent(std::string_view source);
    void SendEndEvent(double seconds, std::string_view reason);
    bool CheckEndTime(double& seconds) const;
    void StartIdleDetection();
    Routine DetectIdle();
    void OnTouch();
    void UserIdle();

    bool _isTracking = false;
    bool _isWaitingForTouch = false;
    /// Ends the running idle detection.
    Owner _idleSubscription;
    /// On the game's clock, which stands still in the background.
    double _lastSignalAt = 0;
    DateTime _startTime;
    DateTime _lastInputTime;
};
