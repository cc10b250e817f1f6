#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/EnumNames.h"
#include "base/OrderedMap.h"

/// The parameters that many events share. Each is stored under its own name, by `AppEvtParameters::SetParam`.
NAMED_ENUM(AppEvtParamType, PLAYER_QX_ID, DEVICE_PLATFORM, TIME_STAMP_DAY, PLAYER_DAYS_SINCE_INSTALL,
           PLAYER_LAST_MISSION_CLEARED, MISSION_NUMBER, PLAYER_TOTAL_SPENT_IN_DOLLAR, DID_PLAYER_EVER_PAY,
           IS_FIRST_TIME_PURCHASE, PLAYER_TOTAL_PURCHASE_COUNT, PLAYER_DAYS_SINCE_LAST_PURCHASE,
           PLAYER_DATE_OF_INSTALL);

/// The value of one app-event parameter. `std::monostate` is an absent value.
using AppEventValue = std::variant<std::monostate, std::string, int, std::int64_t, float, double, bool>;

/// The base of every app event: a dictionary of parameters that the event fills and hands, with its name, to
/// `SendAppEvent`. That adds the parameters which every event carries and sends the event on: to the analytics
/// service always, to our own analytics back end when the name is one that it takes, and to the crash reporter when
/// `logFirebaseException` asks for it. Nothing goes anywhere for a player on the design data's blacklist.
///
/// The dictionary is never cleared: an event object that is sent again keeps every key of its earlier sends that this
/// send does not set.
class AppEventBase {
public:
    using Parameters = OrderedMap<std::string, AppEventValue>;

    AppEventBase() = default;
    AppEventBase(const AppEventBase&) = delete;
    AppEventBase& operator=(const AppEventBase&) = delete;
    virtual ~AppEventBase() = default;

    /// Never throws: a failure costs the rest of this send, and is reported to the crash reporter.
    void SendAppEvent(std::string_view eventName, std::optional<float> valueToSum = std::nullopt);
    void SetLogFirebaseException(bool isOn) { logFirebaseException = isOn; }
    bool LogsFirebaseException() const { return logFirebaseException; }

    const Parameters& Params() const { return _params; }

    /// Replaces an earlier value of the key. An enumeration is stored as its name.
    template <typename Value>
    void Set(const std::string& key, const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            _params[key] = std::string(EnumName(value));
        } else if constexpr (std::is_convertible_v<Value, std::string_view> && !std::is_same_v<Value, std::nullptr_t>) {
            _params[key] = std::string(std::string_view(value));
        } else {
            _params[key] = AppEventValue(value);
        }
    }
    /// "YES" or "NO".
    void SetYesNo(const std::string& key, bool value) { Set(key, value ? "YES" : "NO"); }
    /// One of the shared parameters, under its own name.
    void SetParam(AppEvtParamType type);

    /// The social platform's client reports itself ready; most older kinds send nothing until it does.
    static bool IsSocialReady();
    /// A value as the services that take only texts see it: "True", "5", "0.1".
    static std::string Text(const AppEventValue& value);

protected:
    Parameters _params;
    bool logFirebaseException = false;

private:
    void SendAppEventToMergeServer(std::string_view eventName, std::optional<float> valueToSum);
    void SendAppEventToFirebaseLogException(std::string_view eventName);
};

/// An event kind of one name whose `Fill` stores the parameters of one send, and may give the optional value to sum
/// through `SetValueToSum`. Gated kinds send nothing while the social platform's client is not ready:
///
///     struct QuestCleared : AppEvent<QuestCleared> {
///         static constexpr char APPEVENT_NAME[] = "QUEST_CLEARED_10";
///         void Fill(int questID) { Set("QUEST_ID", questID); SetParam(AppEvtParamType::MISSION_NUMBER); }
///     };
template <typename Event, bool IsGated = true>
class AppEvent : public AppEventBase {
public:
    template <typename... Args>
    void MakeAndFlushEvent(Args&&... args) {
        if (IsGated && !IsSocialReady()) return;
        _valueToSum.reset();
        static_cast<Event&>(*this).Fill(std::forward<Args>(args)...);
        SendAppEvent(Event::APPEVENT_NAME, _valueToSum);
    }

protected:
    void SetValueToSum(float value) { _valueToSum = value; }

    /// Sends as `MakeAndFlushEvent` does, but with no crash report for this send when `unreported`.
    template <typename... Args>
    void MakeAndFlushUnreportedIf(bool unreported, Args&&... args) {
        const bool reportsCrash = LogsFirebaseException();
        if (unreported) SetLogFirebaseException(false);
        AppEvent::MakeAndFlushEvent(std::forward<Args>(args)...);
        SetLogFirebaseException(reportsCrash);
    }

private:
    std::optional<float> _valueToSum;
};
